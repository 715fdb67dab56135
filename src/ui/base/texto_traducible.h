#pragma once
// Un texto fijo del programa guardado en una constante. Se traduce cada vez
// que se usa como QString, no al crearse la constante: las constantes existen
// antes de que se instale la traducción.

#include <QCoreApplication>
#include <QString>

namespace cronavel {

struct TextoTraducible {
    // El contexto y el texto, marcados con QT_TRANSLATE_NOOP para lupdate.
    const char* contexto;
    const char* texto;

    operator QString() const { return QCoreApplication::translate(contexto, texto); }
};

}  // namespace cronavel
