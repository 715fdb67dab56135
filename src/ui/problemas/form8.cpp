/*
 * Builds the problem 8 window and runs its solve in three stages: the four boxes give how many
 * jobs follow each trajectory, the user is then asked for the jobs of each trajectory one question
 * at a time, and the resulting routes go to ResolverJackson. Each stage returns early once it has
 * warned the user. A successful solve writes Cmax into Text5, records in visitas_ which machines
 * each job passes through, enables the result controls and hands over the solver steps. The
 * machine and diagram buttons then read the loaded problem's two tables, and the diagram uses
 * visitas_ to choose which bars to draw.
 */
#include "ui/problemas/form8.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "solvers/pasos_jackson.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"

namespace cronavel {

namespace {

// Las cajas de las trayectorias, en el orden de kTrayectorias.
struct CajaTrayectoria {
    const char* etiqueta;
    const char* caja;
};
// Index k ties together a label, its box and cuentas_[k]. leerCuentas maps a rejection back to a
// box through r.numero - 1, so this order must stay the same as kTrayectorias.
constexpr std::array<CajaTrayectoria, 4> kCajas{{
    {"Label2", "Text1"},
    {"Label3", "Text2"},
    {"Label4", "Text3"},
    {"Label5", "Text4"},
}};

}  // namespace

Form8::Form8(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form8"), tr("Problema 8")) {
    crearControles();
    fijarTamanoCliente(5445, 4020);
}

void Form8::crearControles() {
    QWidget* a = area();
    auto* titulo =
        crearTitulo("Label1", rectTwips(1680, 120, 2895, 375), tr("J2 | | mj <= 2 | Cmax"));
    titulo->setAlignment(Qt::AlignCenter);
    auto* indicacion = crear<QLabel>(a, "Label7", rectTwips(600, 840, 4095, 375),
                                     tr("Introduce el número de trabajos para cada trayectoria."));
    indicacion->setAlignment(Qt::AlignCenter);

    for (std::size_t k = 0; k < kCajas.size(); ++k) {
        // Rows are 480 twips apart starting at 1320, so the fourth trajectory (k = 3) sits at
        // 2760.
        const int arriba = 1320 + 480 * static_cast<int>(k);
        auto* etiqueta = crear<QLabel>(
            a, kCajas[k].etiqueta, rectTwips(240, arriba, 1575, 255),
            tr("Trayectoria: ") + QString::fromStdString(NombreTrayectoria(kTrayectorias[k])));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* caja = crear<QLineEdit>(a, kCajas[k].caja, rectTwips(1920, arriba, 495, 285),
                                      QStringLiteral("0"));
        caja->setAlignment(Qt::AlignRight);
        etiqueta->setBuddy(caja);
        cuentas_[k] = caja;
    }

    auto* marco =
        crear<QGroupBox>(a, "Frame1", rectTwips(2640, 1200, 2535, 1815), tr("Resultados"));
    auto* etiqueta = crear<QLabel>(marco, "Label6", rectTwips(240, 480, 495, 255), tr("Cmax:"));
    Text5 = crearValor(marco, "Text5", rectTwips(240, 720, 855, 285));
    etiqueta->setBuddy(Text5);
    auto* CmdGrafico = crear<BotonMultilinea>(marco, "CmdGrafico", rectTwips(1320, 480, 1095, 495),
                                              tr("&Ver en modo gráfico"));
    auto* Cmd1 =
        crear<QPushButton>(marco, "Cmd1", rectTwips(120, 1200, 1095, 495), tr("Máquina 1"));
    auto* Cmd2 =
        crear<QPushButton>(marco, "Cmd2", rectTwips(1320, 1200, 1095, 495), tr("Máquina 2"));

    auto* resolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(720, 3360, 1215, 495), tr("&Resolver"));
    fijarBotonPorDefecto(resolver);
    crearCancelar(rectTwips(3600, 3360, 1215, 495));
    fijarResultados({CmdGrafico, Cmd1, Cmd2}, {Text5});

    conectar(resolver, &Form8::CmdResolver_Click);
    conectar(Cmd1, &Form8::Cmd1_Click);
    conectar(Cmd2, &Form8::Cmd2_Click);
    conectar(CmdGrafico, &Form8::CmdGrafico_Click);
}

std::optional<CuentasRutas> Form8::leerCuentas() {
    std::array<std::string, 4> textos;
    for (std::size_t k = 0; k < cuentas_.size(); ++k)
        textos[k] = cuentas_[k]->text().trimmed().toStdString();
    // The texts are trimmed before parsing and are checked against the loaded number of jobs.
    const auto cuentas =
        LeerCuentas(textos, programa().problema().NumTrabajos(), separadorDecimal());
    if (!cuentas) {
        const Rechazo& r = cuentas.rechazo();
        // r.numero is the 1-based box number; at() throws std::out_of_range if it falls outside
        // 1..4.
        rechazar(r, Icono::Informacion, cuentas_.at(static_cast<std::size_t>(r.numero - 1)));
        return std::nullopt;
    }
    return *cuentas;
}

std::optional<RutasJ2> Form8::pedirTrabajos(const CuentasRutas& cuentas) {
    Plataforma& plataforma = programa().plataforma();
    LectorRutas lector(cuentas, programa().problema().NumTrabajos(), separadorDecimal());
    QString rechazada;
    // Loops until the reader has no more questions. The reader decides whether the same question
    // comes back after a rejected answer.
    while (const auto pregunta = lector.siguiente()) {
        const auto respuesta = plataforma.pedirTexto(
            this, QString::fromStdString(TextoPregunta(*pregunta)), kTitulo, rechazada);
        // Cancelling any question abandons the whole solve, including answers already accepted.
        if (!respuesta) {
            plataforma.avisar(
                this, tr("Se ha cancelado la lista de trabajos: el problema no se resuelve."));
            return std::nullopt;
        }
        // The prefill is reset for every answered question and set again only when that answer is
        // rejected, so a corrected question shows the text that failed.
        rechazada.clear();
        if (const auto aceptada = lector.responder(respuesta->trimmed().toStdString()); !aceptada) {
            rechazar(aceptada.rechazo(), Icono::Informacion);
            rechazada = *respuesta;
        }
    }
    return lector.rutas();
}

void Form8::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay datos cargados"))) return;
    const auto cuentas = leerCuentas();
    if (!cuentas) return;
    const auto rutas = pedirTrabajos(*cuentas);
    if (!rutas) return;
    // The steps are filled by the solver but passed to fijarPasos only after a successful result.
    auto pasos = std::make_shared<PasosJackson>();
    const auto cmax = ResolverJackson(programa().problema(), *rutas, pasos.get());
    if (!cmax) {
        rechazar(cmax.rechazo());
        return;
    }
    Text5->setText(QString::number(*cmax));
    // Rebuilt on every successful solve, with one entry per job of the loaded problem.
    visitas_ = MaquinasVisitadas(*rutas, programa().problema().NumTrabajos());
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
}

void Form8::Cmd1_Click() { verMaquina(1, programa().problema().Trabajos); }

void Form8::Cmd2_Click() { verMaquina(2, programa().problema().Trabajos2); }

void Form8::CmdGrafico_Click() {
    const Problema& p = programa().problema();
    // Solo las máquinas por las que pasa cada trabajo: un trabajo que no pasa
    // por una tiene en ella tiempos 0, como uno que pasa sin tiempo.
    verDiagrama({&p.Trabajos, &p.Trabajos2}, QStringLiteral("Cmax = ") + Text5->text(), nullptr,
                [this](int maquina, const Trabajo& t) {
                    // Job numbers outside visitas_ are never drawn. For example, job 3 on machine
                    // 2 reads visitas_[2][1].
                    return t.numero >= 1 && t.numero <= static_cast<int>(visitas_.size()) &&
                           visitas_[static_cast<std::size_t>(t.numero - 1)]
                                   [static_cast<std::size_t>(maquina - 1)];
                });
}

}  // namespace cronavel
