#!/usr/bin/env bash
# Instala lo que falte, comprueba el formato y pasa todas las pruebas: el
# fuzzing de los lectores de ficheros en una compilación con clang, la serie
# completa con AddressSanitizer y UndefinedBehaviorSanitizer, y la serie en una
# compilación Release dos veces, la segunda con el sistema en castellano
# (es_ES.UTF-8, coma decimal). Los avisos del compilador son errores. Lo
# último que escribe es el resumen de CTest, y acaba con error si algo falla.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/instalar.sh pruebas

# El formato del proyecto (.clang-format), sin tocar ningún fichero.
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror

# Las ventanas se prueban sin pantalla; la prueba de humo levanta su propio
# servidor X virtual.
export QT_QPA_PLATFORM=offscreen

# CTest escribe tras su resumen el tiempo total y una línea en blanco; se
# omiten para que el resumen sea la última línea. Con pipefail, la tubería
# acaba con el estado de ctest y no con el de awk, y set -e detiene aquí el
# guion si alguna prueba falla.
pasar_pruebas() {
    ctest --test-dir "$1" --output-on-failure -j2 2>&1 |
        awk '/^Total Test time/ { next }
             /^$/ { blancas++; next }
             { for (; blancas > 0; blancas--) print ""; print; fflush() }'
}

# Cada objetivo de fuzzing corre unos segundos; cualquier fallo es un error.
bash scripts/compilar.sh build-fuzz RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCRONAVEL_FUZZ=ON -DCRONAVEL_WERROR=ON
pasar_pruebas build-fuzz

# LeakSanitizer queda activo: las pruebas sin pantalla no dejan fugas. La
# prueba de humo descarta por su cuenta la de libdbus, que no es nuestra.
export UBSAN_OPTIONS=print_stacktrace=1
bash scripts/compilar.sh build-sanitizers Debug -DCRONAVEL_SANITIZE=ON -DCRONAVEL_WERROR=ON
pasar_pruebas build-sanitizers
unset UBSAN_OPTIONS

bash scripts/compilar.sh build-pruebas Release -DCRONAVEL_BENCH=ON -DCRONAVEL_WERROR=ON
pasar_pruebas build-pruebas
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 pasar_pruebas build-pruebas
