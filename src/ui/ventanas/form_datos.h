#pragma once
// Ventana de datos ("modo texto"): lista la tabla A en una rejilla bajo la
// cabecera que fija quien la abre ("Datos del problema", "  Resultados  " o
// la máquina de un problema de taller).

#include "core/trabajo.h"
#include "ui/base/ventana.h"

class QLabel;
class QTableView;

namespace cronavel {

class ModeloTrabajos;

// Cabeceras de la ventana de datos: la de siempre y la de una solución.
inline const QString kCabeceraDatos = QStringLiteral("Datos del problema");
inline const QString kCabeceraResultados = QStringLiteral("  Resultados  ");

class Form_datos : public Ventana {
    Q_OBJECT
public:
    explicit Form_datos(Programa& programa);

    void fijarCabecera(const QString& texto);
    QString cabecera() const;
    // Rellena la rejilla con la tabla A y muestra la ventana delante.
    void abrir();

public Q_SLOTS:
    void CmdVolver_Click();

private:
    QLabel* Label1;
    QTableView* rejilla;
    ModeloTrabajos* modelo_;
};

// Abre la ventana de datos con la tabla de una máquina de un problema de
// taller bajo la cabecera "Cronavel para la máquina N". La ventana lista
// siempre la tabla A y solo la lee al abrirse: la tabla de la máquina ocupa
// la A durante la apertura, y la A vuelve después exactamente como estaba,
// también si la apertura falla.
void verMaquina(Programa& programa, int maquina, const TablaTrabajos& tabla);

}  // namespace cronavel
