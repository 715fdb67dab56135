#!/usr/bin/env bash
# Instala lo que falte, compila y pasa todas las pruebas dos veces: primero
# con AddressSanitizer y UndefinedBehaviorSanitizer, después en una
# compilación Release normal. Lo último que escribe es el resumen de CTest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/instalar.sh

# Las ventanas se prueban sin pantalla; la prueba de humo levanta su propio
# servidor X virtual.
export QT_QPA_PLATFORM=offscreen

# CTest escribe tras su resumen el tiempo total y una línea en blanco; se
# omiten para que el resumen sea la última línea.
pasar_pruebas() {
    ctest --test-dir "$1" --output-on-failure -j2 2>&1 |
        awk '/^Total Test time/ { next }
             /^$/ { blancas++; next }
             { for (; blancas > 0; blancas--) print ""; print; fflush() }'
}

# LeakSanitizer queda activo: las pruebas sin pantalla no dejan fugas. La
# prueba de humo descarta por su cuenta la de libdbus, que no es nuestra.
export UBSAN_OPTIONS=print_stacktrace=1
bash scripts/compilar.sh build-sanitizers Debug -DCRONAVEL_SANITIZE=ON -DCRONAVEL_BENCH=OFF
pasar_pruebas build-sanitizers
unset UBSAN_OPTIONS

bash scripts/compilar.sh build-pruebas Release
pasar_pruebas build-pruebas
