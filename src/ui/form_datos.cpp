/*
 * Builds a fixed-size window that cannot be maximized, with a centred heading, a read-only table
 * of jobs backed by a ModeloTrabajos, and a Volver button that closes it. abrir refills the model
 * from the program's current problem and brings the window to the front. verMaquina copies a given
 * table into that problem, titles the heading with the machine number and opens this window. A
 * guard then puts the saved table back when verMaquina returns or unwinds.
 */
#include "ui/form_datos.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "ui/fuentes.h"
#include "ui/modelo_trabajos.h"
#include "ui/programa.h"

namespace cronavel {

Form_datos::Form_datos(Programa& programa) : Ventana(programa, QStringLiteral("Form_datos")) {
    setWindowTitle(QStringLiteral("Datos"));
    sinMaximizar();
    fijarTamanoCliente(9675, 3945);

    Label1 = crear<QLabel>(area(), "Label1", rectTwips(1920, 120, 4455, 375), kCabeceraDatos);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(fuente(QStringLiteral("Times New Roman"), 14.25));
    // La cabecera queda centrada en la ventana; conserva su ancho.
    Label1->move(width() / 2 - Label1->width() / 2, Label1->y());

    // Parented to the window, so Qt destroys the model along with it.
    modelo_ = new ModeloTrabajos(this);
    rejilla = crear<QTableView>(area(), "rejilla", rectTwips(500, 480, 8800, 2655));
    rejilla->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));
    rejilla->setModel(modelo_);
    rejilla->verticalHeader()->hide();
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fixed sizing keeps the column widths and row height set below from being changed by
    // resizing.
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->setDefaultSectionSize(aPixeles(240));
    rejilla->setColumnWidth(0, aPixeles(750));
    // Column 0 is narrower; columns 1 to 4 all get the same width.
    for (int c = 1; c <= 4; ++c) rejilla->setColumnWidth(c, aPixeles(2000));

    auto* volver = crear<QPushButton>(area(), "CmdVolver", rectTwips(4230, 3360, 1335, 495),
                                      QStringLiteral("&Volver"));
    conectar(volver, &Form_datos::CmdVolver_Click);
    // Para quien usa solo el teclado: Esc vuelve, y la cabecera nombra la rejilla.
    fijarBotonCancelar(volver);
    Label1->setBuddy(rejilla);
}

void Form_datos::fijarCabecera(const QString& texto) { Label1->setText(texto); }

QString Form_datos::cabecera() const { return Label1->text(); }

void Form_datos::abrir() {
    const Problema& p = programa().problema();
    // The model is rebuilt from whatever Trabajos holds at this moment, including a table swapped
    // in by verMaquina.
    modelo_->rellenar(p.Trabajos, p.NumTrabajos);
    mostrarDelante();
}

void Form_datos::CmdVolver_Click() { close(); }

void verMaquina(Programa& programa, int maquina, const TablaTrabajos& tabla) {
    Problema& p = programa.problema();
    // Guarda que devuelve la tabla A aunque algo falle a mitad.
    struct Restaurar {
        Problema& p;
        // Initialised from p.Trabajos as an lvalue, so this is a copy of the table as it was
        // before the swap.
        TablaTrabajos guardada;
        ~Restaurar() { p.Trabajos = std::move(guardada); }
    } restaurar{p, p.Trabajos};
    // Only entries 1 through NumTrabajos are copied, so tabla must have valid entries up to
    // NumTrabajos; entry 0 and any later entries keep their current values.
    for (int i = 1; i <= p.NumTrabajos; ++i) p.Trabajos[i] = tabla[i];
    programa.fijarCabeceraDatos(QStringLiteral("Cronavel para la máquina %1").arg(maquina));
    programa.abrirDatos();
}

}  // namespace cronavel
