#!/usr/bin/env bash
# Instala lo que falte, compila el programa y lo arranca.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/instalar.sh
bash scripts/compilar.sh build-programa Release -DCRONAVEL_TESTS=OFF -DCRONAVEL_BENCH=OFF
exec ./build-programa/cronavel
