#!/usr/bin/env bash
# Instala con `cmake --install` en una raíz de prueba (DESTDIR), comprueba que
# todo cae donde el escritorio lo busca y arranca el programa instalado: la
# prueba de humo contesta "Sí" con Alt+S, así que también ve que Qt sigue
# hablando castellano desde allí.
set -euo pipefail

compilacion=${1:?uso: instalacion.sh CARPETA_DE_COMPILACION IDENTIFICADOR}
id=${2:?uso: instalacion.sh CARPETA_DE_COMPILACION IDENTIFICADOR}
carpeta=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$carpeta/arbol.sh"

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

DESTDIR=$raiz cmake --install "$compilacion" --prefix /usr >"$raiz.log" 2>&1 ||
    { cat "$raiz.log" >&2; rm -f "$raiz.log"; fallar "cmake --install falló"; }
rm -f "$raiz.log"
comprobar_arbol "$raiz" "$id"
bash "$carpeta/../smoke/arranque.sh" "$raiz/usr/bin/cronavel"
echo "La instalación tiene todos sus ficheros y el programa instalado arranca en castellano."
