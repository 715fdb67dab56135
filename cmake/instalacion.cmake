# Instalación como programa de escritorio: el ejecutable, la entrada del menú
# de aplicaciones, el icono en el tema hicolor y los metadatos AppStream.

include(GNUInstallDirs)

# Identificador del programa para el escritorio: nombra la entrada, el icono y
# los metadatos, y el programa se anuncia con él para que su ventana lleve el
# icono del menú.
set(CRONAVEL_ID "io.github.cronavel.Cronavel" CACHE STRING "Identificador de escritorio")
set(CRONAVEL_WEB "https://github.com/cronavel/cronavel" CACHE STRING "Página del proyecto")
set(CRONAVEL_CAPTURAS "${CRONAVEL_WEB}/raw/main/docs" CACHE STRING "Dirección de las capturas")

target_compile_definitions(cronavel PRIVATE CRONAVEL_ID="${CRONAVEL_ID}")

set(ESCRITORIO ${CMAKE_CURRENT_BINARY_DIR}/escritorio)
configure_file(escritorio/cronavel.desktop.in ${ESCRITORIO}/${CRONAVEL_ID}.desktop @ONLY)
configure_file(escritorio/cronavel.metainfo.xml.in ${ESCRITORIO}/${CRONAVEL_ID}.metainfo.xml @ONLY)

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
