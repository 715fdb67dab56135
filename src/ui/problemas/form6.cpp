/*
 * Window for problem 6. Resolver runs ResolverJohnson on the loaded problem, writes the returned
 * Cmax into Text1, enables the result controls and keeps the PasosJohnson steps. Máquina1 and
 * Máquina2 open the job table of each machine through verMaquina: Trabajos for machine 1 and
 * Trabajos2 for machine 2. The graphic view draws both tables in one diagram titled with the Cmax
 * shown in Text1.
 */
#include "ui/problemas/form6.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "solvers/johnson.h"
#include "solvers/pasos_johnson.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/programa.h"

namespace cronavel {

Form6::Form6(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form6"), tr("Problema 6")) {
    crearControles();
    fijarTamanoCliente(6045, 2385);
}

void Form6::crearControles() {
    QWidget* a = area();
    crearTitulo("Label1", rectTwips(2400, 120, 1455, 375), tr("F2 | | Cmax"));

    auto* etiqueta = crear<QLabel>(a, "Label2", rectTwips(240, 720, 495, 255), tr("Cmax:"));
    Text1 = crearValor(a, "Text1", rectTwips(720, 720, 735, 285));
    // The buddy ties the Cmax label to its value box.
    etiqueta->setBuddy(Text1);

    auto* marco = crear<QGroupBox>(a, "Frame1", rectTwips(2040, 480, 3975, 1215), tr("Nota"));
    // The bold font applies to the frame title; child widgets inherit it unless they set their own
    // font.
    marco->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25, true));
    // La nota ocupa el marco hasta abajo: con las letras de este sistema
    // necesita una línea más que las cuatro del diseño.
    auto* nota =
        crear<QLabel>(marco, "Label3", rectTwips(120, 240, 3735, 975),
                      tr("Los datos del fichero se corresponden en este caso con: la primera "
                         "columna para los tiempos de proceso de la primera máquina y la "
                         "segunda (los dj) para los tiempos de proceso de la segunda máquina."));
    // La negrita es solo del título del marco.
    nota->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));
    // With wrapping on, the long note flows over several lines inside its rectangle instead of
    // being cut off at the right edge.
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* Cmd1 = crear<QPushButton>(a, "Cmd1", rectTwips(120, 1200, 855, 495), tr("Máquina1"));
    auto* Cmd2 = crear<QPushButton>(a, "Cmd2", rectTwips(1080, 1200, 855, 495), tr("Máquina2"));
    auto* resolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(840, 1800, 1215, 495), tr("&Resolver"));
    auto* CmdGrafico = crear<BotonMultilinea>(a, "CmdGrafico", rectTwips(2400, 1800, 1215, 495),
                                              tr("Ver en modo &Gráfico"));
    crearCancelar(rectTwips(4080, 1800, 1215, 495));
    // The two machine buttons, the graphic button and the Cmax box are the controls that
    // habilitarResultados(true) turns on after a solve.
    fijarResultados({Cmd1, Cmd2, CmdGrafico}, {Text1});

    conectar(resolver, &Form6::CmdResolver_Click);
    conectar(Cmd1, &Form6::Cmd1_Click);
    conectar(Cmd2, &Form6::Cmd2_Click);
    conectar(CmdGrafico, &Form6::CmdGrafico_Click);
}

void Form6::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay cargado ningún archivo de datos"))) return;
    auto pasos = std::make_shared<PasosJohnson>();
    // The steps object is filled during the solve and kept only if the solve is accepted.
    const auto cmax = ResolverJohnson(programa().problema(), pasos.get());
    if (!cmax) {
        rechazar(cmax.rechazo());
        return;
    }
    Text1->setText(QString::number(*cmax));
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
}

// Machine 1 reads the first table, filled from the file's first column.
void Form6::Cmd1_Click() { verMaquina(1, programa().problema().Trabajos); }

// Machine 2 reads the second table, filled from the due-date column.
void Form6::Cmd2_Click() { verMaquina(2, programa().problema().Trabajos2); }

void Form6::CmdGrafico_Click() {
    const Problema& p = programa().problema();
    // Two tables give a diagram with one row per machine. The title reuses the text in Text1, so
    // it matches the value on screen.
    verDiagrama({&p.Trabajos, &p.Trabajos2}, QStringLiteral("Cmax = ") + Text1->text());
}

}  // namespace cronavel
