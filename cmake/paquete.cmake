# Paquete .deb con CPack: las dependencias salen de las bibliotecas enlazadas
# (dpkg-shlibdeps), más lo que el programa carga sin enlazarlo.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cronavel)
set(CPACK_PACKAGE_VENDOR "Equipo de Cronavel")
set(CPACK_PACKAGE_CONTACT "${CRONAVEL_CONTACTO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "herramienta docente de secuenciación de tareas en máquinas")
set(CPACK_PACKAGE_DESCRIPTION
    "Resuelve ocho problemas clásicos de secuenciación de tareas en una, dos o\n\
tres máquinas con la regla constructiva de cada uno, y muestra el resultado\n\
como tabla de trabajos y como diagrama de Gantt.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CRONAVEL_WEB})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sin el complemento de plataforma de Qt no se abre ninguna ventana; las
# traducciones ponen en castellano los diálogos de Qt, y las letras Liberation
# sustituyen a las de las ventanas.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
include(CPack)
