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
        "usr/share/man/man1/cronavel.1.gz"
        "usr/share/man/es/man1/cronavel.1.gz"
        "usr/share/doc/cronavel/copyright"
        "usr/share/doc/cronavel/changelog.gz"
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
    # La clase de la ventana del programa (la comprueba la prueba de humo).
    grep -qx "StartupWMClass=cronavel" "$entrada" || fallar "la entrada no nombra la clase cronavel"
    # Los validadores avisan de algunas cosas sin fallar: no deben decir nada.
    local dice
    dice=$(desktop-file-validate "$entrada" 2>&1) && [[ -z $dice ]] ||
        fallar "desktop-file-validate no acepta la entrada:"$'\n'"$dice"
    dice=$(appstreamcli validate --pedantic --strict --no-net \
        "$raiz/usr/share/metainfo/$id.metainfo.xml" 2>&1) && ! grep -q '^[A-Z]: ' <<<"$dice" ||
        fallar "appstreamcli no acepta los metadatos:"$'\n'"$dice"
    appstreamcli validate-tree --no-net "$raiz/usr" ||
        fallar "la entrada, el icono y los metadatos no casan entre sí"

    # Páginas de manual y registro de versiones comprimidos al máximo y sin
    # fecha dentro, como los quiere Debian; el manual se lee sin avisos.
    for comprimido in usr/share/man/man1/cronavel.1.gz usr/share/man/es/man1/cronavel.1.gz \
                      usr/share/doc/cronavel/changelog.gz; do
        file -b "$raiz/$comprimido" | grep -q "max compression" ||
            fallar "$comprimido no está comprimido con gzip -9"
        file -b "$raiz/$comprimido" | grep -q ", last modified" &&
            fallar "$comprimido lleva fecha dentro"
    done
    for pagina in usr/share/man/man1/cronavel.1.gz usr/share/man/es/man1/cronavel.1.gz; do
        dice=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$raiz/$pagina" 2>&1 >/dev/null)
        [[ -z $dice ]] || fallar "$pagina tiene errores:"$'\n'"$dice"
    done
    grep -q "^License: GPL-3+$" "$raiz/usr/share/doc/cronavel/copyright" ||
        fallar "el fichero copyright no da la licencia del programa"
}
