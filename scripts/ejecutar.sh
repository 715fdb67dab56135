#!/usr/bin/env bash
# Instala lo que falte para compilar y ejecutar el programa (nada de lo que
# piden las pruebas), lo compila y lo arranca.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/instalar.sh programa
bash scripts/compilar.sh build-programa Release -DCRONAVEL_TESTS=OFF
exec ./build-programa/cronavel
