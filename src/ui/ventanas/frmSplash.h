#pragma once
// Ventana de presentación del arranque: nombre, plataforma y versión del
// programa. Se queda hasta que el usuario pulsa una tecla o hace clic en el
// marco o en el logotipo, y entonces da paso a la ventana principal.

#include "ui/base/ventana.h"

class QGroupBox;
class QLabel;

namespace cronavel {

class frmSplash : public Ventana {
    Q_OBJECT
public:
    explicit frmSplash(Programa& programa);

    // Muestra la ventana centrada y con el foco del teclado.
    void abrir();

public Q_SLOTS:
    void Form_Load();
    // Cualquier tecla que escriba un carácter, Intro y Esc incluidas.
    void Form_KeyPress(const QString& texto);
    void Frame1_Click();
    void imgLogo_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void crearControles();
    void despedir();

    QGroupBox* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
};

// "Plataforma: " y el nombre del sistema en que corre el programa, con un
// blanco al final; si el nombre completo no cabe en `ancho` píxeles con la
// letra `metrica`, se usa el del núcleo.
QString textoPlataforma(const QFontMetrics& metrica, int ancho);

}  // namespace cronavel
