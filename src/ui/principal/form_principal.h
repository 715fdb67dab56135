#pragma once
// Ventana principal: el centro del programa. Desde aquí se carga el problema
// (abrir, generar o introducir), se ven los datos y se despacha a la ventana
// de cada problema. Cómo encaja todo: docs/arquitectura.md.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ui/base/ventana.h"
#include "ui/plataforma/plataforma.h"

class QAction;
class QLabel;
class QTimer;

namespace cronavel {

class Form_principal : public Ventana {
    Q_OBJECT
public:
    explicit Form_principal(Programa& programa);

    // Problema elegido, de 1 a 8.
    int problemaElegido() const;

    DialogoFichero& dialogo() { return CommonDialog1; }

public Q_SLOTS:
    void Form_Load();
    void CmdAceptar_Click();
    void CmdSalir_Click();
    void CmdAbrir_Click();
    void CmdVer_Click();
    void CmdGenerar_Click();
    void CmdIntroducir_Click();
    void mnuOpcionesColor_Click();
    void mnuOpcionesBloc_Click();
    void mnuAcerca_Click();
    void mnuProbar_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void crearControles();
    void crearMenu();
    void actualizarReloj();
    // Lo que pide MostrarFichero: con datos, `texto` en "Archivo actual:" y
    // "&Ver datos" habilitado; sin datos, "No hay archivo cargado".
    void mostrarArchivo(const QString& texto);
    void volver();
    // Pide el número de cadenas del problema 2; false si la respuesta no vale.
    bool pedirCadenas();

    std::array<QRadioButton*, 8> opciones_{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* semilla = nullptr;
    QPushButton* CmdVer = nullptr;
    QLabel* fecha_ = nullptr;
    QLabel* hora_ = nullptr;
    QTimer* reloj_ = nullptr;
    DialogoFichero CommonDialog1;
    bool cargada_ = false;
};

}  // namespace cronavel
