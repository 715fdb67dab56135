#!/usr/bin/env bash
# Construye el .deb con CPack, lo desempaqueta en una raíz de prueba y
# comprueba sus ficheros y sus dependencias (las de las bibliotecas enlazadas
# más las que el programa carga sin enlazarlas), y que lintian no tiene
# errores ni avisos que darle.
set -euo pipefail

compilacion=${1:?uso: paquete.sh CARPETA_DE_COMPILACION IDENTIFICADOR}
id=${2:?uso: paquete.sh CARPETA_DE_COMPILACION IDENTIFICADOR}
source "$(dirname "${BASH_SOURCE[0]}")/arbol.sh"

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

cpack --config "$compilacion/CPackConfig.cmake" -B "$temporal/paquete" >"$temporal/cpack.log" 2>&1 ||
    { cat "$temporal/cpack.log" >&2; fallar "cpack falló"; }
paquetes=("$temporal"/paquete/cronavel_*.deb)
[[ -f ${paquetes[0]} ]] || fallar "cpack no dejó ningún cronavel_*.deb"
deb=${paquetes[0]}

dpkg-deb -x "$deb" "$temporal/raiz"
comprobar_arbol "$temporal/raiz" "$id"

depende=$(dpkg-deb -f "$deb" Depends)
# Un nombre por línea, sin versiones.
nombres=$(tr ',|' '\n\n' <<<"$depende" | sed 's/(.*)//; s/ //g')
for paquete in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
               qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 libgvc6 libcgraph6; do
    grep -qxF "$paquete" <<<"$nombres" || fallar "el paquete no depende de $paquete: $depende"
done

# Las etiquetas de información de lintian no cuentan; los errores y los
# avisos, sí.
if ! etiquetas=$(lintian --fail-on error,warning "$deb" 2>&1); then
    echo "$etiquetas" >&2
    fallar "lintian tiene errores o avisos para el paquete"
fi
echo "El paquete $(basename "$deb") tiene sus ficheros, pasa lintian y depende de: $depende"
