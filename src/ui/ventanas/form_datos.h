#pragma once
// Ventana de datos ("modo texto"): lista una tabla de trabajos en una rejilla
// bajo la cabecera que le da quien la abre: la tabla A bajo "Datos del
// problema" o "  Resultados  ", o la tabla de una máquina de un problema de
// taller bajo "Cronavel para la máquina N".

#include "core/trabajo.h"
#include "ui/base/texto_traducible.h"
#include "ui/base/ventana.h"

class QLabel;
class QTableView;

namespace cronavel {

class ModeloTrabajos;

// Cabeceras de la ventana de datos: la de siempre y la de una solución.
inline constexpr TextoTraducible kCabeceraDatos{
    "cronavel::Form_datos", QT_TRANSLATE_NOOP("cronavel::Form_datos", "Datos del problema")};
inline constexpr TextoTraducible kCabeceraResultados{
    "cronavel::Form_datos", QT_TRANSLATE_NOOP("cronavel::Form_datos", "  Resultados  ")};

class Form_datos : public Ventana {
    Q_OBJECT
public:
    explicit Form_datos(Programa& programa);

    void fijarCabecera(const QString& texto);
    QString cabecera() const;
    // Rellena la rejilla con las filas 1..NumTrabajos de `tabla` (las que
    // tenga) y la muestra delante bajo `cabecera`. La tabla solo se lee
    // ahora: la rejilla no sigue sus cambios.
    void abrir(const TablaTrabajos& tabla, const QString& cabecera);

public Q_SLOTS:
    void CmdVolver_Click();

private:
    QLabel* Label1;
    QTableView* rejilla;
    ModeloTrabajos* modelo_;
};

}  // namespace cronavel
