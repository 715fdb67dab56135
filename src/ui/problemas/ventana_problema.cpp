/*
 * Shared behaviour of the eight problem windows, built on Ventana. The constructor subscribes to
 * the program's change notifications, so loading another problem calls the virtual
 * problemaCambiado. By default that disables the result controls, clears their value boxes and
 * drops the stored steps. fijarResultados registers those controls and starts them disabled, and
 * habilitarResultados is the single switch over them. Closing, whether by Cancelar or the title
 * bar, runs alCancelar and then asks for the main window. verDiagrama draws the given tables in
 * the Gantt form and hands it the saved steps plus two callbacks into this window.
 */
#include "ui/problemas/ventana_problema.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/fin_programa.h"
#include "ui/base/fuentes.h"
#include "ui/base/motivos.h"
#include "ui/base/notaciones.h"
#include "ui/base/programa.h"
#include "ui/dibujo/diagrama.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {

VentanaProblema::VentanaProblema(Programa& programa, const QString& nombre, const QString& titulo)
    : Ventana(programa, nombre, Fondo::Elegido) {
    setWindowTitle(titulo);
    sinMaximizar();
    // The lambda calls problemaCambiado through this, so a subclass override is reached. With this
    // as the context object, Qt drops the connection when the window is destroyed.
    connect(&programa.cambios(), &Cambios::problemaCambiado, this, [this] { problemaCambiado(); });
}

void VentanaProblema::abrir() { mostrarDelante(); }

QPushButton* VentanaProblema::crearCancelar(QRect lugar) {
    auto* b = crear<QPushButton>(area(), "CmdCancelar", lugar, tr("&Cancelar"));
    conectar(b, &VentanaProblema::CmdCancelar_Click);
    // Registering it as the cancel button is what lets Esc press it.
    fijarBotonCancelar(b);
    return b;
}

QLabel* VentanaProblema::crearTitulo(const char* nombre, QRect lugar, const QString& texto) {
    auto* titulo = crear<QLabel>(area(), nombre, lugar, texto);
    titulo->setFont(fuente(QStringLiteral("Times New Roman"), 14.25, true));
    return titulo;
}

CajaValor* VentanaProblema::crearValor(QWidget* padre, const char* nombre, QRect lugar) {
    auto* caja = crear<CajaValor>(padre, nombre, lugar);
    caja->setReadOnly(true);
    caja->setEnabled(false);
    return caja;
}

ListaValores* VentanaProblema::crearLista(QWidget* padre, const char* nombre, QRect lugar) {
    return crear<ListaValores>(padre, nombre, lugar);
}

void VentanaProblema::fijarResultados(std::initializer_list<QWidget*> controles,
                                      std::initializer_list<QLineEdit*> valores) {
    // assign replaces any lists registered earlier, so only the last call's controls are managed.
    resultados_.assign(controles);
    valores_.assign(valores);
    // Every registered control starts disabled, with empty value boxes and no steps, until a
    // solution is accepted.
    habilitarResultados(false);
}

void VentanaProblema::habilitarResultados(bool si) {
    conResultados_ = si;
    for (QWidget* w : resultados_) w->setEnabled(si);
    // Enabling leaves the boxes' text and the steps as they are; only disabling clears them. The
    // caller must write the values and call fijarPasos itself.
    if (si) return;
    for (QLineEdit* caja : valores_) caja->clear();
    pasos_.reset();
}

bool VentanaProblema::exigirDatos(const QString& aviso) {
    if (programa().problema().HayDatos) return true;
    programa().plataforma().avisar(this, aviso);
    return false;
}

void VentanaProblema::rechazar(const Rechazo& r, Icono icono, QWidget* foco) {
    programa().plataforma().avisar(this, textoDelMotivo(r), icono);
    if (foco) foco->setFocus();
}

void VentanaProblema::verResultados() {
    programa().ventana<Form_datos>().abrir(programa().problema().Trabajos, kCabeceraResultados);
}

void VentanaProblema::verMaquina(int maquina, const TablaTrabajos& tabla) {
    programa().ventana<Form_datos>().abrir(tabla, tr("Cronavel para la máquina %1").arg(maquina));
}

void VentanaProblema::verDiagrama(std::initializer_list<const TablaTrabajos*> tablas,
                                  const QString& objetivo, const TablaTrabajos* limites,
                                  const FiltroBarras& filtro) {
    // The end of the program is computed once from all the given tables and passed to the drawing
    // as the horizon.
    const Entero horizonte = FinDelPrograma(programa().problema(), tablas);
    DibujarTablas(programa(), tablas, horizonte, filtro, limites);
    Form_Gantt& gantt = programa().ventana<Form_Gantt>();
    Gantt& diagrama = gantt.grafico().editar();
    // Title line such as "Problema N: notación": the window title, then the notation looked up by
    // the object name.
    diagrama.problema = windowTitle() + QStringLiteral(": ") + NotacionDe(objectName());
    diagrama.objetivo = objetivo;
    // El diagrama puede seguir abierto cuando esta ventana ya no existe.
    const QPointer<VentanaProblema> ventana(this);
    gantt.fijarPasos(
        pasos_, pasoInicial(),
        [ventana](const VistaPaso& vista) {
            if (ventana) ventana->pasoMostrado(vista);
        },
        [ventana](const VistaPaso& vista) {
            return ventana ? ventana->objetivoDelPaso(vista) : QString();
        });
    gantt.mostrar();
}

void VentanaProblema::CmdCancelar_Click() { close(); }

void VentanaProblema::alCancelar() {
    programa().ventana<Form_datos>().fijarCabecera(kCabeceraDatos);
}

// Default reaction to another problem being loaded: the results shown no longer match the data.
void VentanaProblema::problemaCambiado() { habilitarResultados(false); }

void VentanaProblema::closeEvent(QCloseEvent* e) {
    // alCancelar runs first, so the data window gets its header back before the main window is
    // requested.
    alCancelar();
    programa().cambios().pedirPrincipal();
    e->accept();
}

}  // namespace cronavel
