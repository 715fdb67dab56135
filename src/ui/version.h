#pragma once
// Versión del programa, tomada de la del proyecto al compilar.

#include <QString>

namespace cronavel {

// "Versión " y las tres partes en decimal: "Versión 1.2.2".
inline QString textoVersion() {
    return QStringLiteral("Versión %1.%2.%3")
        .arg(CRONAVEL_VERSION_MAYOR)
        .arg(CRONAVEL_VERSION_MENOR)
        .arg(CRONAVEL_VERSION_REVISION);
}

}  // namespace cronavel
