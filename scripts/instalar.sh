#!/usr/bin/env bash
# Instala con apt-get los paquetes de Debian que Cronavel necesita para
# compilarse, probarse y verse en castellano. Solo actúa si falta alguno, y
# usa sudo únicamente cuando no se ejecuta como root.
set -euo pipefail

paquetes=(qt6-base-dev qt6-translations-l10n cmake g++ make libgtest-dev libbenchmark-dev
          fonts-liberation2 xvfb xauth xdotool poppler-utils desktop-file-utils appstream
          dpkg-dev file)

faltan=()
for paquete in "${paquetes[@]}"; do
    estado=$(dpkg-query -W -f='${db:Status-Status}' "$paquete" 2>/dev/null || true)
    [[ $estado == installed ]] || faltan+=("$paquete")
done
if [[ ${#faltan[@]} -eq 0 ]]; then
    exit 0
fi

echo "Instalando: ${faltan[*]}"
como_root=()
if [[ $(id -u) -ne 0 ]]; then
    como_root=(sudo)
fi
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
