# Instalación como programa de escritorio: el ejecutable, la entrada del menú
# de aplicaciones, el icono en el tema hicolor, los metadatos AppStream, la
# página de manual en inglés y en castellano, y en la carpeta de
# documentación la licencia y el registro de versiones.

include(GNUInstallDirs)

# Identificador del programa para el escritorio, en la forma de nombre de
# dominio al revés y en minúsculas: nombra la entrada, el icono y los
# metadatos, y el programa se anuncia con él para que su ventana lleve el
# icono del menú.
set(CRONAVEL_ID "io.github.cronavel.cronavel" CACHE STRING "Identificador de escritorio")
set(CRONAVEL_WEB "https://github.com/cronavel/cronavel" CACHE STRING "Página del proyecto")
set(CRONAVEL_CAPTURAS "${CRONAVEL_WEB}/raw/main/docs" CACHE STRING "Dirección de las capturas")
set(CRONAVEL_CONTACTO "Equipo de Cronavel <cronavel@users.noreply.github.com>"
    CACHE STRING "Responsable del paquete y contacto del proyecto")

include(cmake/versiones.cmake)

target_compile_definitions(cronavel PRIVATE CRONAVEL_ID="${CRONAVEL_ID}")

set(ESCRITORIO ${CMAKE_CURRENT_BINARY_DIR}/escritorio)
configure_file(escritorio/cronavel.desktop.in ${ESCRITORIO}/${CRONAVEL_ID}.desktop @ONLY)
configure_file(escritorio/cronavel.metainfo.xml.in ${ESCRITORIO}/${CRONAVEL_ID}.metainfo.xml @ONLY)
configure_file(escritorio/copyright.in ${ESCRITORIO}/copyright @ONLY)
configure_file(escritorio/cronavel.1.in ${ESCRITORIO}/man/cronavel.1 @ONLY)
configure_file(escritorio/cronavel.es.1.in ${ESCRITORIO}/man/es/cronavel.1 @ONLY)
configure_file(CHANGELOG ${ESCRITORIO}/changelog COPYONLY)

# Páginas de manual y registro de versiones comprimidos como los quiere
# Debian: gzip -9 y sin nombre ni fecha dentro, para que cada compilación dé
# los mismos bytes.
find_program(GZIP gzip REQUIRED)
set(COMPRIMIDOS)
foreach(fichero man/cronavel.1 man/es/cronavel.1 changelog)
  add_custom_command(OUTPUT ${ESCRITORIO}/${fichero}.gz
                     COMMAND ${GZIP} -9 -n -k -f ${ESCRITORIO}/${fichero}
                     DEPENDS ${ESCRITORIO}/${fichero} VERBATIM)
  list(APPEND COMPRIMIDOS ${ESCRITORIO}/${fichero}.gz)
endforeach()
add_custom_target(documentacion ALL DEPENDS ${COMPRIMIDOS})

install(TARGETS cronavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ESCRITORIO}/${CRONAVEL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ESCRITORIO}/${CRONAVEL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(ICONOS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES escritorio/cronavel.svg DESTINATION ${ICONOS}/scalable/apps RENAME ${CRONAVEL_ID}.svg)
# Las PNG salen del SVG (rsvg-convert -w N -h N cronavel.svg -o cronavel-N.png)
# para los menús que no leen SVG; 48 es el tamaño que todo tema debe tener.
foreach(lado 48 64 128 256)
  install(FILES escritorio/cronavel-${lado}.png
          DESTINATION ${ICONOS}/${lado}x${lado}/apps RENAME ${CRONAVEL_ID}.png)
endforeach()
install(FILES ${ESCRITORIO}/man/cronavel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ESCRITORIO}/man/es/cronavel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
# La carpeta de documentación se llama como el paquete, en minúsculas.
set(DOCUMENTOS ${CMAKE_INSTALL_DATADIR}/doc/cronavel)
install(FILES ${ESCRITORIO}/copyright ${ESCRITORIO}/changelog.gz DESTINATION ${DOCUMENTOS})
