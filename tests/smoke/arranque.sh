#!/usr/bin/env bash
# Prueba de humo: arranca el programa de verdad en un servidor X virtual, sin
# gestor de ventanas, despide la presentación con una tecla, pulsa Esc en la
# ventana principal ("&Salir"), contesta Sí a "¿Realmente desea salir?" y
# comprueba que el programa termina con estado 0. Comprueba también la clase
# de la ventana, que la entrada del escritorio nombra (StartupWMClass).
set -euo pipefail

programa=${1:?uso: arranque.sh RUTA_DE_CRONAVEL}
espera=30  # segundos como mucho en cada paso

temporal=$(mktemp -d)
pid_x=""
pid_programa=""
limpiar() {
    for pid in $pid_programa $pid_x; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$temporal"
}
trap limpiar EXIT

fallar() {
    echo "FALLO: $*" >&2
    if [[ -s $temporal/programa.log ]]; then
        echo "--- salida del programa ---" >&2
        cat "$temporal/programa.log" >&2
    fi
    exit 1
}

# Xvfb elige una pantalla libre y escribe su número cuando ya acepta clientes.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temporal/pantalla" 2>"$temporal/xvfb.log" &
pid_x=$!
for _ in $(seq $((espera * 10))); do
    [[ -s $temporal/pantalla ]] && break
    kill -0 "$pid_x" 2>/dev/null || fallar "Xvfb no arrancó: $(cat "$temporal/xvfb.log")"
    sleep 0.1
done
[[ -s $temporal/pantalla ]] || fallar "Xvfb no dio su pantalla a tiempo"
DISPLAY=":$(head -n1 "$temporal/pantalla")"
export DISPLAY

# Una ventana visible cuyo nombre case con el patrón; falla si no aparece a tiempo.
ventana() {
    local encontradas
    encontradas=$(timeout "$espera" xdotool search --sync --onlyvisible --name "$1") || return 1
    echo "${encontradas%%$'\n'*}"
}

# Sin gestor de ventanas nadie da el foco: se da a mano antes de cada tecla.
pulsar() {
    timeout "$espera" xdotool windowfocus --sync "$1" && xdotool key --clearmodifiers "$2"
}

# Compilado con AddressSanitizer, el programa real pasa por libdbus, que
# deja memoria sin liberar al salir.
carpeta=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$carpeta/fugas_ajenas.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$programa" >"$temporal/programa.log" 2>&1 </dev/null &
pid_programa=$!

# El patrón no nombra la "á": xdotool compara bytes, no caracteres.
presentacion=$(ventana '^Pr.*cticas de Cronavel$') || fallar "no apareció la presentación"
[[ -n $presentacion ]] || fallar "no apareció la presentación"
pulsar "$presentacion" space || fallar "no se pudo pulsar una tecla en la presentación"

principal=$(ventana '^Cronavel$') || fallar "no apareció la ventana principal"
[[ -n $principal ]] || fallar "no apareció la ventana principal"
# El lanzador del escritorio reconoce así sus ventanas como suyas.
clase=$(xprop -id "$principal" WM_CLASS) || fallar "no se pudo leer la clase de la ventana"
[[ $clase == 'WM_CLASS(STRING) = "cronavel", '* ]] ||
    fallar "la clase de la ventana principal no es cronavel: $clase"
pulsar "$principal" Escape || fallar "no se pudo pulsar Esc en la ventana principal"

salir=$(ventana '^Salir$') || fallar "no apareció la pregunta de salida"
[[ -n $salir ]] || fallar "no apareció la pregunta de salida"
pulsar "$salir" alt+s || fallar "no se pudo contestar Sí"

# Un hijo que ya terminó queda como zombi hasta que bash recoge su estado.
vivo() {
    local estado
    read -r _ _ estado _ 2>/dev/null <"/proc/$1/stat" || return 1
    [[ $estado != Z ]]
}
for _ in $(seq $((espera * 10))); do
    vivo "$pid_programa" || break
    sleep 0.1
done
vivo "$pid_programa" && fallar "el programa no terminó tras contestar Sí"
estado=0
wait "$pid_programa" || estado=$?
pid_programa=""
[[ $estado -eq 0 ]] || fallar "el programa no terminó bien tras contestar Sí (estado $estado)"
echo "El programa arrancó, mostró la presentación y la ventana principal y salió con estado 0."
