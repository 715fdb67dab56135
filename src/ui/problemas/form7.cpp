/*
 * Window for problem 7, a three-machine flow shop. Abrir reads a three-column file through
 * AbrirTresColumnas and records in FicheroCargado whether the read was complete. Any problem
 * change clears that flag. Resolver refuses unless the flag is set, then runs ResolverJohnsonF3
 * and shows Cmax. A rejection for the intermediate machine also switches the result controls off.
 * The three machine buttons show Trabajos, Trabajos2 and Trabajos3, and the graphic view draws all
 * three together.
 */
#include "ui/problemas/form7.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "solvers/johnson_f3.h"
#include "solvers/pasos_johnson_f3.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/programa.h"
#include "ui/ficheros/util.h"

namespace cronavel {

Form7::Form7(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form7"), tr("Problema 7")) {
    crearControles();
    fijarTamanoCliente(7365, 3195);
}

void Form7::crearControles() {
    QWidget* a = area();
    auto* titulo = crearTitulo("Label1", rectTwips(720, 0, 5775, 375),
                               tr("F3 | | Cmax con máquina intermedia dominada"));
    titulo->setAlignment(Qt::AlignCenter);

    // The first frame, without a title, groups the Cmax value, the graphic button and the three
    // machine buttons.
    auto* marco1 = crear<QGroupBox>(a, "Frame1", rectTwips(240, 480, 4095, 1815));
    auto* etiqueta = crear<QLabel>(marco1, "Label2", rectTwips(480, 360, 495, 255), tr("Cmax:"));
    Text1 = crearValor(marco1, "Text1", rectTwips(960, 360, 615, 285));
    etiqueta->setBuddy(Text1);
    auto* CmdGrafico = crear<BotonMultilinea>(marco1, "CmdGrafico", rectTwips(2160, 240, 1095, 495),
                                              tr("&Ver en modo gráfico"));
    auto* Cmd1 =
        crear<QPushButton>(marco1, "Cmd1", rectTwips(240, 1080, 1095, 495), tr("Màquina 1"));
    auto* Cmd2 =
        crear<QPushButton>(marco1, "Cmd2", rectTwips(1560, 1080, 1095, 495), tr("Máquina 2"));
    auto* Cmd3 =
        crear<QPushButton>(marco1, "Cmd3", rectTwips(2880, 1080, 1095, 495), tr("Máquina 3"));

    auto* marco2 = crear<QGroupBox>(a, "Frame2", rectTwips(4560, 480, 2655, 1815), tr("Nota."));
    marco2->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Con las letras de este sistema la nota cabe en sus cinco líneas si llega
    // casi hasta el borde del marco; con el ancho del diseño le falta una.
    auto* nota =
        crear<QLabel>(marco2, "Label3", rectTwips(120, 240, 2490, 975),
                      tr("Los datos en el fichero deben venir en forma de tres columnas,  una para "
                         "cada tiempo de proceso por máquina. La primera línea del indica el "
                         "número de trabajos."));
    // La negrita es solo del título del marco.
    nota->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* abrir =
        crear<QPushButton>(marco2, "CmdAbrir", rectTwips(120, 1320, 1095, 375), tr("&Abrir"));
    auto* introducir = crear<QPushButton>(marco2, "CmdIntroducir", rectTwips(1560, 1320, 975, 375),
                                          tr("&Introducir"));
    // These buttons sit inside the bold-titled frame and would inherit its bold font, so each is
    // given the plain one.
    for (QPushButton* b : {abrir, introducir})
        b->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));

    auto* resolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(2040, 2520, 1215, 495), tr("&Resolver"));
    crearCancelar(rectTwips(4320, 2520, 1215, 495));
    // All three machine buttons are result controls, together with the graphic button and the Cmax
    // box.
    fijarResultados({CmdGrafico, Cmd1, Cmd2, Cmd3}, {Text1});

    conectar(abrir, &Form7::CmdAbrir_Click);
    conectar(introducir, &Form7::CmdIntroducir_Click);
    conectar(resolver, &Form7::CmdResolver_Click);
    conectar(Cmd1, &Form7::Cmd1_Click);
    conectar(Cmd2, &Form7::Cmd2_Click);
    conectar(Cmd3, &Form7::Cmd3_Click);
    conectar(CmdGrafico, &Form7::CmdGrafico_Click);
}

void Form7::problemaCambiado() {
    // Any change to the problem, even a load made from another window, means no three-column file
    // is loaded here; only CmdAbrir_Click sets the flag again.
    FicheroCargado = false;
    VentanaProblema::problemaCambiado();
}

void Form7::CmdAbrir_Click() {
    // La lectura avisa de que el problema cambió, y eso apaga FicheroCargado:
    // se enciende después, si la lectura fue completa.
    const bool leido = AbrirTresColumnas(programa(), this, CommonDialog1);
    FicheroCargado = leido;
}

void Form7::CmdIntroducir_Click() {
    // The editor opens empty. A file written there counts only after it is opened with Abrir,
    // because only that sets FicheroCargado.
    programa().plataforma().abrirEditor(QString());
    programa().plataforma().avisar(this, tr("El fichero introducido debe ser ahora abierto"));
}

void Form7::CmdResolver_Click() {
    // This check replaces exigirDatos: a problem loaded some other way does not count as a
    // three-column file.
    if (!FicheroCargado) {
        programa().plataforma().avisar(this, tr("No hay ningún archico cargado"));
        return;
    }
    auto pasos = std::make_shared<PasosJohnsonF3>();
    const auto cmax = ResolverJohnsonF3(programa().problema(), pasos.get());
    if (!cmax) {
        // An intermediate-machine rejection turns the result controls off and uses the stop icon.
        // Any other rejection keeps the previous results enabled.
        if (cmax.rechazo().dato == Dato::MaquinaIntermedia) {
            // Las tablas quedan restablecidas: ya no muestran la solución anterior.
            habilitarResultados(false);
            rechazar(cmax.rechazo(), Icono::Stop);
        } else {
            rechazar(cmax.rechazo());
        }
        return;
    }
    // Text1 is also the source of the diagram title in CmdGrafico_Click.
    Text1->setText(QString::number(*cmax));
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
}

void Form7::Cmd1_Click() { verMaquina(1, programa().problema().Trabajos); }

void Form7::Cmd2_Click() { verMaquina(2, programa().problema().Trabajos2); }

void Form7::Cmd3_Click() { verMaquina(3, programa().problema().Trabajos3); }

void Form7::CmdGrafico_Click() {
    const Problema& p = programa().problema();
    // Three tables give a diagram with one row per machine.
    verDiagrama({&p.Trabajos, &p.Trabajos2, &p.Trabajos3},
                QStringLiteral("Cmax = ") + Text1->text());
}

}  // namespace cronavel
