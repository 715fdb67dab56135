#include "ui/base/texto_recortado.h"

#include <algorithm>
#include <cmath>

namespace cronavel {

namespace {

// La letra baja de cuarto en cuarto de punto hasta este fragmento de la suya.
constexpr double kSuelo = 0.85;
constexpr double kPaso = 0.25;

QFont conTamano(QFont letra, double puntos) {
    letra.setPointSizeF(puntos);
    return letra;
}

bool esSeparadorDecimal(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('.'); }

// Si el texto se puede cortar delante del carácter `i`: lo que queda no
// acaba en cifra, o acaba en los decimales de un número (cifras tras un
// separador que sigue a una cifra).
bool corteSeguro(const QString& texto, qsizetype i) {
    if (i == 0 || !texto.at(i - 1).isDigit()) return true;
    qsizetype inicio = i - 1;
    while (inicio > 0 && texto.at(inicio - 1).isDigit()) --inicio;
    return inicio >= 2 && esSeparadorDecimal(texto.at(inicio - 1)) &&
           texto.at(inicio - 2).isDigit();
}

}  // namespace

QString recortarTexto(const QString& texto, const QFontMetricsF& letra, qreal ancho) {
    const auto cabe = [&](qsizetype n) {
        return letra.horizontalAdvance(texto.left(n) + kPuntosSuspensivos) <= ancho;
    };
    // El principio más largo que cabe con "…": se dobla la longitud mientras
    // quepa y después se busca por mitades, midiendo solo lo que puede caber.
    const qsizetype n = texto.size();
    qsizetype hasta = 16;
    while (hasta < n && cabe(hasta)) hasta *= 2;
    if (hasta >= n && letra.horizontalAdvance(texto) <= ancho) return texto;
    hasta = std::min(hasta, n);
    qsizetype cabido = 0;  // cabe con "…"; hasta, no
    while (hasta - cabido > 1) {
        const qsizetype medio = cabido + (hasta - cabido) / 2;
        if (cabe(medio))
            cabido = medio;
        else
            hasta = medio;
    }
    while (!corteSeguro(texto, cabido)) --cabido;
    return texto.left(cabido) + kPuntosSuspensivos;
}

QFont letraQueCabe(const QFont& letra, const QString& texto, qreal ancho) {
    // Solo se mide el principio: ningún carácter ocupa menos de medio
    // píxel, así que lo que pasa de dos caracteres por píxel no cabe.
    const QString principio = texto.left(static_cast<qsizetype>(std::max(ancho, 0.0)) * 2 + 1);
    const double puntos = letra.pointSizeF();
    // Una letra medida en píxeles se queda como está.
    if (puntos <= 0 || QFontMetricsF(letra).horizontalAdvance(principio) <= ancho) return letra;
    const double suelo = std::round(puntos * kSuelo / kPaso) * kPaso;
    for (double p = std::ceil(puntos / kPaso - 1) * kPaso; p > suelo; p -= kPaso) {
        const QFont menor = conTamano(letra, p);
        if (QFontMetricsF(menor).horizontalAdvance(principio) <= ancho) return menor;
    }
    return conTamano(letra, suelo);
}

}  // namespace cronavel
