# Comprobaciones comunes a la instalación y al paquete; se lee con `source`.

fallar() {
    echo "FALLO: $*" >&2
    exit 1
}

# Los ficheros que el escritorio busca en una raíz instalada con prefijo /usr,
# y que la entrada, el icono y los metadatos casan entre sí.
comprobar_arbol() {
    local raiz=$1 id=$2
    local esperados=(
        "usr/bin/cronavel"
        "usr/share/applications/$id.desktop"
        "usr/share/metainfo/$id.metainfo.xml"
        "usr/share/icons/hicolor/scalable/apps/$id.svg"
    )
    for lado in 48 64 128 256; do
        esperados+=("usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
    done
    local instalados
    instalados=$(cd "$raiz" && find . -type f -printf '%P\n' | sort)
    [[ $instalados == "$(printf '%s\n' "${esperados[@]}" | sort)" ]] ||
        fallar "la instalación no tiene justo los ficheros esperados:"$'\n'"$instalados"
    [[ -x $raiz/usr/bin/cronavel ]] || fallar "usr/bin/cronavel no es ejecutable"
    for lado in 48 64 128 256; do
        file -b "$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png" |
            grep -q "PNG image data, $lado x $lado" || fallar "el icono de $lado no mide $lado x $lado"
    done

    local entrada=$raiz/usr/share/applications/$id.desktop
    grep -qx "Icon=$id" "$entrada" || fallar "la entrada no nombra el icono $id"
    grep -qx "Exec=cronavel" "$entrada" || fallar "la entrada no arranca cronavel"
    desktop-file-validate "$entrada" || fallar "la entrada de escritorio no es válida"
    appstreamcli validate --no-net "$raiz/usr/share/metainfo/$id.metainfo.xml" ||
        fallar "los metadatos AppStream no son válidos"
    appstreamcli validate-tree --no-net "$raiz/usr" ||
        fallar "la entrada, el icono y los metadatos no casan entre sí"
}
