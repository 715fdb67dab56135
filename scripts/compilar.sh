#!/usr/bin/env bash
# Configura y compila Cronavel.
# Uso: compilar.sh CARPETA TIPO [OPCIONES DE CMAKE...]
#   CARPETA  carpeta de compilación, relativa a la raíz del proyecto
#   TIPO     Release o Debug
set -euo pipefail

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
carpeta=${1:?uso: compilar.sh CARPETA TIPO [OPCIONES DE CMAKE...]}
tipo=${2:?uso: compilar.sh CARPETA TIPO [OPCIONES DE CMAKE...]}
shift 2

cmake -S "$raiz" -B "$raiz/$carpeta" -DCMAKE_BUILD_TYPE="$tipo" "$@"
cmake --build "$raiz/$carpeta" -j2
