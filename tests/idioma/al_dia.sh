#!/usr/bin/env bash
# La traducción inglesa está al día con el código: lupdate, pasado sobre una
# copia, no añade textos nuevos ni quita los que ya no están, y ningún texto
# queda sin traducir.
# Uso: al_dia.sh LUPDATE RAIZ FICHERO_TS [OPCIONES DE LUPDATE...]
set -euo pipefail

lupdate=$1
raiz=$2
ts=$3
shift 3

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
copia=$temporal/$(basename "$ts")
cp "$ts" "$copia"
"$lupdate" -silent -I "$raiz/src" "$raiz/src/ui" "$@" -ts "$copia"

if ! diff -u "$ts" "$copia"; then
    echo "La traducción no está al día con el código: cmake --build CARPETA --target update_translations," >&2
    echo "y traducir en $ts los textos que queden sin traducir." >&2
    exit 1
fi
if grep -n 'type="unfinished"' "$ts"; then
    echo "Quedan textos sin traducir en $ts." >&2
    exit 1
fi
echo "La traducción está al día: $(grep -c '<message>' "$ts") textos."
