#pragma once
// Ventanas cuya altura crece con el número de filas de controles (una por
// cadena, una por cada cinco trabajos) y que pueden no caber en la pantalla.
// Si la ventana cabe, todo queda donde lo pone su diseño. Si no cabe, las
// filas pasan a una zona con barra de desplazamiento vertical, la ventana
// toma el alto disponible de la pantalla, los controles de debajo de las
// filas (los botones) suben para seguir a la vista, y la caja que recibe el
// foco se desplaza hasta verse.

#include <QObject>
#include <QPoint>
#include <QSizeF>
#include <vector>

class QScrollArea;
class QWidget;

namespace cronavel {

// Medidas en píxeles, verticales, de una ventana con una banda de filas.
struct MedidasFilas {
    int altoCliente = 0;     // área de cliente según el diseño
    int marco = 0;           // barra de título y bordes
    int altoDisponible = 0;  // de la pantalla, sin barras del escritorio
    int arribaFilas = 0;     // la banda de filas, en el área de cliente
    int abajoFilas = 0;
    int visibleMinimo = 0;  // lo menos que se ve de la banda al desplazarla
};

struct Encaje {
    bool desplazar = false;
    int altoCliente = 0;  // el que toma el área de cliente
    int altoVisible = 0;  // de la banda, al desplazarla
    int subida = 0;       // lo que suben los controles de debajo de la banda
    friend bool operator==(const Encaje&, const Encaje&) = default;
};

// Cómo cabe la ventana: tal cual si su alto exterior no pasa del disponible;
// si no, con la banda desplazable y el alto exterior igual al disponible.
Encaje encajar(const MedidasFilas& m);

class FilasDesplazables : public QObject {
    Q_OBJECT
public:
    // `area` es el área de cliente; la banda va de `arribaTwips` a
    // `abajoTwips` y lleva los controles `filas`; los de `pie` están debajo.
    FilasDesplazables(QWidget* area, int arribaTwips, int abajoTwips, std::vector<QWidget*> filas,
                      std::vector<QWidget*> pie);

    // Tamaño de cliente en twips con que la ventana cabe en su pantalla,
    // dado el del diseño y el marco vertical en píxeles; deja las filas y el
    // pie colocados para ese tamaño.
    QSizeF ajustar(QSizeF clienteTwips, int marco);

    // La zona desplazable, o nullptr mientras la ventana cabe tal cual.
    QScrollArea* desplazamiento() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void desplazar(int anchoCliente, const Encaje& e);
    void devolver();

    QWidget* area_;
    int arriba_;
    int abajo_;
    std::vector<QWidget*> filas_;
    std::vector<QWidget*> pie_;
    std::vector<QPoint> lugarPie_;
    QScrollArea* zona_ = nullptr;
    QWidget* lienzo_ = nullptr;
    bool desplazando_ = false;
};

}  // namespace cronavel
