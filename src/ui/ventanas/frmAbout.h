#pragma once
// Ventana "Acerca de": título, versión y descripción del programa, y acceso a
// la herramienta de información del sistema.

#include "ui/base/ventana.h"

class QLabel;

namespace cronavel {

class frmAbout : public Ventana {
    Q_OBJECT
public:
    explicit frmAbout(Programa& programa);

    // Muestra la ventana, sin bloquear, o la trae al frente si ya lo estaba.
    void abrir();

    // Busca la herramienta de información del sistema en la configuración del
    // sistema y la arranca sin esperarla; si no la hay, lo dice.
    void StartSysInfo();

public Q_SLOTS:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void crearControles();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
};

}  // namespace cronavel
