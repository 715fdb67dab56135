#!/usr/bin/env bash
# Instala con apt-get los paquetes de Debian que falten. Usa sudo únicamente
# cuando no se ejecuta como root.
# Uso: instalar.sh programa|pruebas
#   programa  lo que hace falta para compilar y ejecutar Cronavel
#   pruebas   además, lo que piden las pruebas, las medidas, el fuzzing, la
#             comprobación del formato y el entorno es_ES.UTF-8
set -euo pipefail

uso="uso: instalar.sh programa|pruebas"
programa=(qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n cmake g++ make pkgconf
          libgraphviz-dev fonts-liberation2)
pruebas=(libgtest-dev libbenchmark-dev xvfb xauth xdotool clang libclang-rt-14-dev
         clang-format locales poppler-utils desktop-file-utils appstream dpkg-dev file tidy
         lintian man-db x11-utils)

case ${1:-} in
    programa) paquetes=("${programa[@]}") ;;
    pruebas) paquetes=("${programa[@]}" "${pruebas[@]}") ;;
    *)
        echo "$uso" >&2
        exit 2
        ;;
esac

como_root=()
if [[ $(id -u) -ne 0 ]]; then
    como_root=(sudo)
fi

faltan=()
for paquete in "${paquetes[@]}"; do
    estado=$(dpkg-query -W -f='${db:Status-Status}' "$paquete" 2>/dev/null || true)
    [[ $estado == installed ]] || faltan+=("$paquete")
done
if [[ ${#faltan[@]} -gt 0 ]]; then
    echo "Instalando: ${faltan[*]}"
    "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
        --no-install-recommends "${faltan[@]}"
fi

# Las pruebas pasan una segunda vez con la coma como separador decimal del
# sistema. Se genera desde /etc/locale.gen para que locale-gen la conserve.
if [[ $1 == pruebas ]] && ! locale -a | grep -qx 'es_ES\.utf8'; then
    echo "Generando la configuración regional es_ES.UTF-8"
    if grep -q '^# *es_ES\.UTF-8 UTF-8' /etc/locale.gen; then
        "${como_root[@]}" sed -i 's/^# *es_ES\.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
    elif ! grep -q '^es_ES\.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'es_ES.UTF-8 UTF-8' | "${como_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${como_root[@]}" locale-gen
fi
