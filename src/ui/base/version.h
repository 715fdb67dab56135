#pragma once
// Versión del programa, tomada de la del proyecto al compilar.

#include <QCoreApplication>
#include <QString>

namespace cronavel {

// Las tres partes de la versión en decimal: "1.2.2".
inline QString numeroVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(CRONAVEL_VERSION_MAYOR)
        .arg(CRONAVEL_VERSION_MENOR)
        .arg(CRONAVEL_VERSION_REVISION);
}

// "Versión " y el número: "Versión 1.2.2".
inline QString textoVersion() {
    return QCoreApplication::translate("Version", "Versión %1").arg(numeroVersion());
}

}  // namespace cronavel
