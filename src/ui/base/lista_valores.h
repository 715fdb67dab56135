#pragma once
// Lista desplegable de valores, sin escribir en ella: los resultados del
// problema 3, las planificaciones del problema 5.
//
// La entrada elegida se ve en la caja desde su primer carácter y, si no
// cabe, con una letra algo menor o recortada con "…" sin dejar un número a
// medias (letraQueCabe y recortarTexto); su
// texto entero es el globo de ayuda y la descripción accesible de la lista.
// En la lista desplegada cada entrada se recorta igual y su texto entero es
// su globo de ayuda.
//
// La lista se despliega bajo la caja, tan ancha como sus entradas hasta el
// ancho de la pantalla, y solo pide al modelo las entradas que se ven: una
// lista de miles de entradas largas, que el modelo escribe al pedírselas, se
// abre sin escribirlas todas.

#include <QComboBox>

namespace cronavel {

class ListaValores : public QComboBox {
    Q_OBJECT
public:
    explicit ListaValores(QWidget* padre = nullptr);

    // La letra con que se ve la entrada elegida en la caja: algo menor si
    // así cabe (letraQueCabe).
    QFont letraVisible() const;
    // Lo que se ve en la caja: la entrada elegida o su principio recortado.
    QString textoVisible() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void elegidaCambiada(const QString& texto);
    // El ancho que puede ocupar el texto de la entrada elegida.
    qreal anchoTexto() const;
};

}  // namespace cronavel
