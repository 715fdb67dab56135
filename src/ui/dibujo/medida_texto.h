#pragma once
// Lo que ocupa un texto escrito con una letra, en twips: lo que usan los
// dibujos para que sus rótulos no se toquen. Mide con la resolución de la
// pantalla, la misma con que se pintan los dibujos.

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <array>

namespace cronavel {

class MedidaTexto {
public:
    explicit MedidaTexto(const QFont& letra);

    // Avance horizontal del texto.
    double ancho(const QString& texto) const;
    // Alto de una línea: ascenso más descenso.
    double alto() const { return alto_; }
    // El ancho de la letra más ancha: ningún texto de n letras pasa de n veces él.
    double anchoMaximoLetra() const { return anchoMaximo_; }
    // La caja del texto escrito con su esquina superior izquierda en `esquina`.
    QRectF caja(QPointF esquina, const QString& texto) const {
        return {esquina, QSizeF(ancho(texto), alto_)};
    }

private:
    // Los rótulos de los diagramas son casi todos números: su ancho se suma
    // de una tabla (el avance de cada cifra, del blanco y del signo, más el
    // ajuste de cada par vecino, como "11") en lugar de componer el texto,
    // que es lo que más cuesta con decenas de miles de rótulos.
    static constexpr std::array<char16_t, 12> kCifras{u'0', u'1', u'2', u'3', u'4', u'5',
                                                      u'6', u'7', u'8', u'9', u' ', u'-'};
    std::array<double, 12> avances_{};
    std::array<std::array<double, 12>, 12> ajustes_{};

    QFontMetricsF metricas_;
    double twipsPorPixel_;
    double alto_;
    double anchoMaximo_;
};

}  // namespace cronavel
