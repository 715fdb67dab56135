#include "ui/problemas/form5.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "solvers/pasos_puntos.h"
#include "solvers/puntos_eficientes.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/dibujo/form_puntos.h"
#include "ui/dibujo/grafico_puntos.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"
#include "ui/problemas/modelo_planificaciones.h"

namespace cronavel {

Form5::Form5(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form5"), tr("Problema 5")) {
    crearControles();
    fijarTamanoCliente(7560, 3000);
}

void Form5::crearControles() {
    QWidget* a = area();
    auto* titulo = crearTitulo("Label1", rectTwips(240, 120, 3975, 375), tr("Puntos eficientes"));
    titulo->setAlignment(Qt::AlignCenter);
    crear<QLabel>(a, "Label2", rectTwips(240, 720, 1215, 255), tr("Planificaciones:"));
    Combo1 = crearLista(a, "Combo1", rectTwips(240, 1080, 2295, 315));
    modelo_ = new ModeloPlanificaciones(Combo1);
    Combo1->setModel(modelo_);
    crear<QLabel>(a, "Label3", rectTwips(2760, 720, 495, 255), tr("Tmax:"));
    Text1 = crearValor(a, "Text1", rectTwips(2640, 1080, 735, 285));
    crear<QLabel>(a, "Label4", rectTwips(3600, 720, 615, 255), tr("F medio:"));
    Text2 = crearValor(a, "Text2", rectTwips(3600, 1080, 735, 285));
    Picture1 = crear<Superficie>(a, "Picture1", QRect());
    Picture1->fijarLugar(4680, 120, 2655, 2175);
    puntos_ = new GraficoPuntos(*Picture1);
    // El gráfico se guarda, se copia y se imprime como el diagrama; sus
    // atajos, con el foco en él.
    new MenuDibujo(*Picture1, programa().plataforma(), Qt::WidgetShortcut);
    Picture1->fijarActivar([this] { protegido([this] { abrirGrafico(); }); });

    CmdResolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(120, 1800, 855, 495), tr("&Resolver"));
    fijarBotonPorDefecto(CmdResolver);
    auto* CmdGrafico = crear<BotonMultilinea>(a, "CmdGrafico", rectTwips(1080, 1800, 1095, 495),
                                              tr("&Ver en modo gráfico"));
    auto* CmdPuntos = crear<BotonMultilinea>(a, "CmdPuntos", rectTwips(2280, 1800, 1095, 495),
                                             tr("&Puntos eficientes"));
    QPushButton* CmdCancelar = crearCancelar(rectTwips(3480, 1800, 1095, 495));
    ProgressBar1 = crear<QProgressBar>(a, "ProgressBar1", rectTwips(600, 2520, 6375, 375));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    fijarResultados({CmdGrafico, CmdPuntos}, {Text1, Text2});

    conectar(CmdResolver, &Form5::CmdResolver_Click);
    conectar(CmdGrafico, &Form5::CmdGrafico_Click);
    conectar(CmdPuntos, &Form5::CmdPuntos_Click);
    // Elegir en la lista, también desde el programa, es el clic de la lista.
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this] { protegido([this] { Combo1_Click(); }); });
    // El gráfico se alcanza con el tabulador después de los botones.
    setTabOrder(CmdCancelar, Picture1);
}

void Form5::avanzar(int valor, int maximo) {
    // Un máximo de 0 pondría la barra en modo de espera indefinida.
    ProgressBar1->setRange(0, std::max(maximo, 1));
    ProgressBar1->setValue(valor);
    // Repintar en cada planificación costaría más que calcularla: la ventana
    // se repinta cuando la barra avanza un uno por ciento.
    const int porcentaje = static_cast<int>(100LL * valor / std::max(maximo, 1));
    if (porcentaje == ultimoPorcentaje_) return;
    ultimoPorcentaje_ = porcentaje;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form5::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay archivo de datos cargado"))) return;
    Problema& p = programa().problema();
    // La enumeración se hace una vez por apertura; mientras dura, la ventana
    // no atiende al usuario, de modo que no empieza otra.
    CmdResolver->setEnabled(false);
    // La lista deja de leer los puntos, que la enumeración sustituye.
    modelo_->vaciar();
    calculando_ = true;
    ultimoPorcentaje_ = 0;
    auto pasos = std::make_shared<PasosPuntos>();
    const auto calculados = CalcularPuntosEficientes(
        p, [this](int valor, int maximo) { avanzar(valor, maximo); }, pasos.get());
    calculando_ = false;
    ProgressBar1->setValue(ProgressBar1->minimum());
    if (!calculados) {
        rechazar(calculados.rechazo());
        return;
    }
    limitesGuardados_ = true;
    if (p.Eficientes.empty()) return;
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
    modelo_->mostrar(p.Eficientes);
    Combo1->setCurrentIndex(0);
}

void Form5::Combo1_Click() {
    const PuntosEficientes& puntos = programa().problema().Eficientes;
    const int i = Combo1->currentIndex();
    if (i < 0 || i >= static_cast<int>(puntos.size())) return;
    Text1->setText(QString::number(puntos[static_cast<std::size_t>(i)].tmax));
    Text2->setText(formatoSimpleQt(puntos[static_cast<std::size_t>(i)].fmedio));
    const auto elegido = static_cast<std::size_t>(i);
    puntos_->elegir(elegido);
    if (Form_Puntos* ventana = programa().abierta<Form_Puntos>())
        ventana->grafico().elegir(elegido);
}

void Form5::CmdGrafico_Click() {
    Problema& p = programa().problema();
    if (const auto escrita = ReconstruirPlanificacion(p, Combo1->currentText().toStdString());
        !escrita) {
        rechazar(escrita.rechazo());
        return;
    }
    verDiagrama({&p.Trabajos}, tr("F medio = %1 · Tmax = %2").arg(Text2->text(), Text1->text()),
                &p.Trabajos2);
}

std::size_t Form5::pasoInicial() const {
    return static_cast<std::size_t>(std::max(Combo1->currentIndex(), 0));
}

void Form5::pasoMostrado(const VistaPaso& vista) {
    if (!vista.punto || *vista.punto >= puntos_->puntos().size()) return;
    puntos_->elegir(*vista.punto);
    if (Form_Puntos* ventana = programa().abierta<Form_Puntos>())
        ventana->grafico().elegir(*vista.punto);
}

QString Form5::objetivoDelPaso(const VistaPaso& vista) {
    const PuntosEficientes& puntos = programa().problema().Eficientes;
    if (!vista.punto || *vista.punto >= puntos.size()) return {};
    const PuntoEficiente& punto = puntos[*vista.punto];
    return tr("F medio = %1 · Tmax = %2")
        .arg(formatoSimpleQt(punto.fmedio), QString::number(punto.tmax));
}

void Form5::CmdPuntos_Click() {
    const int i = Combo1->currentIndex();
    puntos_->mostrar(ValoresDe(programa().problema().Eficientes.puntos),
                     i >= 0 ? std::optional<std::size_t>(i) : std::nullopt);
}

void Form5::abrirGrafico() {
    if (!puntos_->dibujado()) return;
    programa().ventana<Form_Puntos>().mostrar(puntos_->puntos(), puntos_->elegido());
}

void Form5::alCancelar() {
    // A diferencia de las demás, esta ventana no toca la cabecera de la de datos.
    DevolverLimites(programa().problema(), limitesGuardados_);
}

void Form5::problemaCambiado() {
    VentanaProblema::problemaCambiado();
    limitesGuardados_ = false;
    modelo_->vaciar();
    programa().problema().Eficientes.clear();
    puntos_->limpiar();
    if (Form_Puntos* ventana = programa().abierta<Form_Puntos>()) ventana->close();
    // Los datos son otros: se pueden enumerar sus puntos.
    CmdResolver->setEnabled(true);
}

void Form5::closeEvent(QCloseEvent* e) {
    if (calculando_) {
        e->ignore();
        return;
    }
    // El gráfico en su ventana es el de esta: se va con ella.
    if (Form_Puntos* ventana = programa().abierta<Form_Puntos>()) ventana->close();
    VentanaProblema::closeEvent(e);
}

}  // namespace cronavel
