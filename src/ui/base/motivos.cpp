/*
 * Translates the Spanish rejection messages written by the core into the user's language. Each
 * template in kPlantillas becomes an anchored regular expression in which %1 matches an integer
 * that may be negative. The first template the whole message matches is translated in its own
 * context, and the captured number is put back in its place. A message that matches no template
 * comes back unchanged.
 */
#include "ui/base/motivos.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace cronavel {

namespace {

// The context is stored beside the text so that translate() looks up the same key that
// QT_TRANSLATE_NOOP marked for lupdate.
struct Plantilla {
    const char* contexto;
    const char* texto;
};

// Con el contexto de la ventana que los mostraba cuando ella comprobaba sus
// cajas, para que conserven su traducción.
constexpr Plantilla kPlantillas[] = {
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal",
                       "Debe introducir un número de trabajos a generar")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal", "Debe introducir un valor para TF")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal", "Debe introducir un valor para RDD")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal", "Debe introducir un valor para la semilla")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal",
                       "La semilla debe ser un número entero entre -32768 y 32767.")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal", "Introduzca un valor para N")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP(
         "cronavel::Form_principal",
         "Para introducir los datos a mano, N debe ser un número entero entre 1 y %1.")},
    {"cronavel::Form_principal",
     QT_TRANSLATE_NOOP("cronavel::Form_principal",
                       "El número de cadenas debe ser un número entero entre 1 y %1.")},
    {"cronavel::Form_introducir",
     QT_TRANSLATE_NOOP("cronavel::Form_introducir",
                       "Falta el tiempo de proceso para el trabajo %1")},
    {"cronavel::Form_introducir",
     QT_TRANSLATE_NOOP("cronavel::Form_introducir", "Falta la fecha límite para el trabajo %1")},
    {"cronavel::Form_introducir",
     QT_TRANSLATE_NOOP(
         "cronavel::Form_introducir",
         "El tiempo de proceso del trabajo %1 debe ser un número entre -32768 y 32767.")},
    {"cronavel::Form_introducir",
     QT_TRANSLATE_NOOP("cronavel::Form_introducir",
                       "La fecha límite del trabajo %1 debe ser un número entre -32768 y 32767.")},
    {"cronavel::Form1", QT_TRANSLATE_NOOP("cronavel::Form1", "Introduzca un número de nodos")},
};

}  // namespace

QString textoDelMotivo(const Rechazo& rechazo) {
    const QString motivo = QString::fromStdString(rechazo.motivo);
    for (const Plantilla& p : kPlantillas) {
        const QString texto = QString::fromUtf8(p.texto);
        // Splitting on %1 and escaping each piece keeps every other character literal. For
        // example, "Falta la fecha límite para el trabajo %1" matches "Falta la fecha límite para
        // el trabajo 12" and captures "12". A template without %1 gives a single piece and no
        // capture group.
        QStringList partes = texto.split(QStringLiteral("%1"));
        for (QString& parte : partes) parte = QRegularExpression::escape(parte);
        const QString patron = partes.join(QStringLiteral("(-?\\d+)"));
        const auto encaje =
            QRegularExpression(QRegularExpression::anchoredPattern(patron)).match(motivo);
        if (!encaje.hasMatch()) continue;
        const QString traducido = QCoreApplication::translate(p.contexto, p.texto);
        // lastCapturedIndex is 0 when the template had no %1, and then arg() is skipped. Only the
        // first captured number is put back.
        return encaje.lastCapturedIndex() >= 1 ? traducido.arg(encaje.captured(1)) : traducido;
    }
    // Messages with no template are shown as the core wrote them.
    return motivo;
}

}  // namespace cronavel
