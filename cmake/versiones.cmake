# Las versiones del programa salen de CHANGELOG, el registro de versiones en
# el formato de Debian. De él se escriben las notas de versión de los
# metadatos AppStream (CRONAVEL_VERSIONES) y la fecha de la última versión
# (CRONAVEL_FECHA, AAAA-MM-DD), que lleva también la página de manual.
#
# El texto se recorre línea a línea con string(FIND), sin pasar por listas de
# CMake, que partirían las líneas por sus puntos y comas.

set(MESES Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# Texto de una nota como contenido XML.
function(escapar_xml variable)
  set(texto "${${variable}}")
  string(REPLACE "&" "&amp;" texto "${texto}")
  string(REPLACE "<" "&lt;" texto "${texto}")
  string(REPLACE ">" "&gt;" texto "${texto}")
  set(${variable} "${texto}" PARENT_SCOPE)
endfunction()

file(READ ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG resto)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG)
set(CRONAVEL_VERSIONES "")
set(CRONAVEL_FECHA "")
set(version "")
set(notas "")
set(nota "")
while(NOT resto STREQUAL "")
  string(FIND "${resto}" "\n" salto)
  if(salto EQUAL -1)
    set(linea "${resto}")
    set(resto "")
  else()
    string(SUBSTRING "${resto}" 0 ${salto} linea)
    math(EXPR siguiente "${salto} + 1")
    string(SUBSTRING "${resto}" ${siguiente} -1 resto)
  endif()

  if(linea MATCHES "^cronavel \\(([^)]+)\\)")
    set(version "${CMAKE_MATCH_1}")
    set(notas "")
    set(nota "")
  elseif(linea MATCHES "^  \\* (.*)$" OR linea MATCHES "^ -- ")
    # Empieza una nota o acaba la versión: la nota anterior está entera.
    if(NOT nota STREQUAL "")
      escapar_xml(nota)
      string(APPEND notas "          <li>${nota}</li>\n")
    endif()
    set(nota "")
    if(linea MATCHES "^  \\* (.*)$")
      set(nota "${CMAKE_MATCH_1}")
    elseif(linea MATCHES "^ -- .+  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      set(dia "${CMAKE_MATCH_1}")
      list(FIND MESES "${CMAKE_MATCH_2}" mes)
      set(anio "${CMAKE_MATCH_3}")
      if(mes EQUAL -1)
        message(FATAL_ERROR "CHANGELOG: mes desconocido en «${linea}»")
      endif()
      math(EXPR mes "${mes} + 1")
      if(mes LESS 10)
        set(mes "0${mes}")
      endif()
      if(dia LESS 10)
        set(dia "0${dia}")
      endif()
      if(CRONAVEL_FECHA STREQUAL "")
        set(CRONAVEL_FECHA "${anio}-${mes}-${dia}")
        if(NOT version STREQUAL PROJECT_VERSION)
          message(FATAL_ERROR "CHANGELOG empieza por la versión ${version} y el "
                              "programa es la ${PROJECT_VERSION}")
        endif()
      endif()
      string(APPEND CRONAVEL_VERSIONES
             "    <release version=\"${version}\" date=\"${anio}-${mes}-${dia}\">\n"
             "      <description>\n        <ul>\n${notas}        </ul>\n"
             "      </description>\n    </release>\n")
    else()
      message(FATAL_ERROR "CHANGELOG: línea de firma sin fecha: «${linea}»")
    endif()
  elseif(linea MATCHES "^    (.*)$")
    string(APPEND nota " ${CMAKE_MATCH_1}")
  endif()
endwhile()
if(CRONAVEL_FECHA STREQUAL "")
  message(FATAL_ERROR "CHANGELOG no tiene ninguna versión firmada")
endif()
