/*
 * Window for problem 3. The constructor lays out a title, a results list and four buttons.
 * Resolver runs ResolverSinRetraso on the program's loaded problem and, when it accepts, fills the
 * list with four means and hands the recorded steps to the base class. The text view first
 * reorders the job table by completion with OrdenarPorFin. The graphic view draws that table,
 * titled with the F mean saved at the last accepted solve. Loading another problem empties the
 * list.
 */
#include "ui/problemas/form3.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/ordenar.h"
#include "solvers/pasos_hacia_atras.h"
#include "solvers/sin_retraso.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"

namespace cronavel {

Form3::Form3(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form3"), tr("Problema 3")) {
    crearControles();
    fijarTamanoCliente(4680, 2115);
}

void Form3::crearControles() {
    QWidget* a = area();
    crearTitulo("Label1", rectTwips(600, 240, 3255, 375), tr("1 | | F medio con Tmax = 0"));
    crear<QLabel>(a, "Label2", rectTwips(240, 840, 855, 255), tr("Resultados:"));
    Combo1 = crearLista(a, "Combo1", rectTwips(1080, 840, 1455, 315));

    auto* CmdTexto = crear<BotonMultilinea>(a, "CmdTexto", rectTwips(2760, 720, 1215, 495),
                                            tr("&Ver en modo texto"));
    auto* resolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(120, 1440, 1215, 495), tr("&Resolver"));
    auto* CmdGrafico = crear<BotonMultilinea>(a, "CmdGrafico", rectTwips(1680, 1440, 1215, 495),
                                              tr("Ver en modo &gráfico"));
    // Sin crearCancelar: esta ventana no responde a Esc.
    auto* cancelar =
        crear<QPushButton>(a, "CmdCancelar", rectTwips(3240, 1440, 1215, 495), tr("&Cancelar"));
    fijarResultados({CmdTexto, CmdGrafico});

    conectar(resolver, &Form3::CmdResolver_Click);
    conectar(CmdTexto, &Form3::CmdTexto_Click);
    conectar(CmdGrafico, &Form3::CmdGrafico_Click);
    conectar(cancelar, &VentanaProblema::CmdCancelar_Click);
}

void Form3::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay ningún problema cargado"))) return;
    auto pasos = std::make_shared<PasosHaciaAtras>();
    // The solver writes its steps through the raw pointer; the shared object reaches fijarPasos
    // only on success, so a rejection drops them.
    const auto medias = ResolverSinRetraso(programa().problema(), pasos.get());
    if (!medias) {
        rechazar(medias.rechazo());
        return;
    }
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
    // Clearing first keeps repeated solves from stacking lines in the list.
    Combo1->clear();
    Combo1->addItem(tr("W medio: ") + formatoDobleQt(medias->espera));
    Combo1->addItem(tr("L medio: ") + formatoDobleQt(medias->retraso));
    Combo1->addItem(tr("C medio: ") + formatoDobleQt(medias->fin));
    fmedio_ = formatoDobleQt(medias->fin);
    Combo1->addItem(tr("F medio: ") + fmedio_);
    // Index 2 is the third line added, the C mean.
    Combo1->setCurrentIndex(2);
}

void Form3::CmdTexto_Click() {
    Problema& p = programa().problema();
    // The sort is done in place on the problem's table, so the order stays after the text view
    // closes.
    OrdenarPorFin(p, p.Trabajos);
    verResultados();
}

void Form3::CmdGrafico_Click() {
    verDiagrama({&programa().problema().Trabajos}, tr("F medio = ") + fmedio_);
}

void Form3::problemaCambiado() {
    VentanaProblema::problemaCambiado();
    // The list would otherwise still show means of the previous problem.
    Combo1->clear();
}

}  // namespace cronavel
