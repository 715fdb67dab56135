#pragma once
// Caja de texto que muestra un valor: una solución, el nombre de un fichero.
//
// El valor se ve siempre desde su primer carácter. Si no cabe, la letra
// baja hasta un suelo (el 85 % de la suya: 7 puntos para la de 8,25) y, si
// ni así cabe, se ve su principio recortado sin dejar un número a medias
// (recortarTexto). El valor entero es siempre el globo de ayuda y la
// descripción accesible de la caja, y su texto (text()) sigue siendo el
// valor entero. El tamaño de la caja no cambia.
//
// Aunque esté deshabilitada (fuera del orden de tabulación y sin poder
// escribir en ella), su texto y su fondo son los de una caja habilitada: un
// resultado se lee con el contraste de cualquier texto, no en gris claro.

#include <QLineEdit>

namespace cronavel {

class CajaValor : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaValor(QWidget* padre = nullptr);
    CajaValor(const QString& valor, QWidget* padre);

    // La letra con que se pinta el valor.
    QFont letraVisible() const;
    // Lo que se ve en la caja: el valor o su principio recortado con "…".
    QString textoVisible() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void valorCambiado(const QString& valor);
    // Donde se escribe el texto, como en cualquier QLineEdit.
    QRect areaTexto() const;
    // El ancho que puede ocupar el texto (el cursor se reserva un píxel).
    qreal anchoTexto() const;
};

}  // namespace cronavel
