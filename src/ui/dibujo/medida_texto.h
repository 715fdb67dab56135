#pragma once
// Lo que ocupa un texto escrito con una letra, en twips: lo que usan los
// dibujos para que sus rótulos no se toquen. Mide con la resolución de la
// pantalla, la misma con que se pintan los dibujos.

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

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
    QFontMetricsF metricas_;
    double twipsPorPixel_;
    double alto_;
    double anchoMaximo_;
};

}  // namespace cronavel
