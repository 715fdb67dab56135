#include "ui/ventanas/frmSplash.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSysInfo>

#include "ui/base/fuentes.h"
#include "ui/base/programa.h"
#include "ui/base/version.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

// Las etiquetas alineadas a la derecha crecen hacia la izquierda desde este
// borde del marco, sin pasar del logotipo.
constexpr double kBordeDerecho = 6855;
constexpr double kBordeLogo = 360 + 1815 + 120;

// Borde fino de una ventana de diálogo fija: dos líneas en relieve y una del
// color de la ventana, alrededor del área de cliente.
constexpr int kBordeDialogo = 3;

QLabel* etiqueta(QLabel* l, double puntos) {
    l->setFont(fuente(QStringLiteral("Arial"), puntos, true));
    return l;
}

}  // namespace

frmSplash::frmSplash(Programa& programa)
    : Ventana(programa, QStringLiteral("frmSplash"), Fondo::Propio) {
    // Sin barra de título el nombre solo se ve en las listas de ventanas; no
    // coincide con el de la principal para que se distingan.
    setWindowTitle(tr("Prácticas de Cronavel"));
    // Sin barra de título ni botones, y sin entrada en la barra de tareas. El
    // gestor de ventanas no pone un borde sin barra de título: el borde fino
    // de diálogo fijo lo pinta la propia ventana (paintEvent).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    layout()->setContentsMargins(kBordeDialogo, kBordeDialogo, kBordeDialogo, kBordeDialogo);
    // Si se cierra por otro camino que el de despedida, el programa no debe
    // quedarse corriendo sin ventanas.
    setAttribute(Qt::WA_QuitOnClose);
    crearControles();
    fijarTamanoCliente(7380, 4245);
    setFixedSize(sizeHint());
    Form_Load();
    // Las teclas y los clics pasan por la ventana antes que por sus controles.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmSplash::crearControles() {
    Frame1 = crear<QGroupBox>(area(), "Frame1", rectTwips(150, 60, 7080, 4050));
    imgLogo = crear<QLabel>(Frame1, "imgLogo", rectTwips(360, 795, 1815, 2385));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/cronavel/logo.png")));
    imgLogo->setScaledContents(true);
    lblCompanyProduct = etiqueta(
        crear<QLabel>(Frame1, "lblCompanyProduct", rectTwips(2355, 705, 0, 0), tr("Prácticas de")),
        18);
    lblProductName =
        etiqueta(crear<QLabel>(Frame1, "lblProductName", rectTwips(2520, 1140, 0, 0)), 32.25);
    lblPlatform =
        etiqueta(crear<QLabel>(Frame1, "lblPlatform", rectTwips(5220, 2340, 0, 0)), 15.75);
    lblVersion = etiqueta(crear<QLabel>(Frame1, "lblVersion", rectTwips(5970, 2700, 0, 0)), 12);
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmSplash::abrir() {
    show();
    centrarEnPantalla();
    raise();
    activateWindow();
}

void frmSplash::Form_Load() {
    lblVersion->setText(textoVersion());
    lblPlatform->setText(textoPlataforma(lblPlatform->fontMetrics(),
                                         aPixeles(kBordeDerecho) - aPixeles(kBordeLogo)));
    lblProductName->setText(kTitulo);
    for (QLabel* l : {lblCompanyProduct, lblProductName, lblPlatform, lblVersion}) l->adjustSize();
    for (QLabel* l : {lblPlatform, lblVersion})
        l->move(aPixeles(kBordeDerecho) - l->width(), l->y());
}

void frmSplash::Form_KeyPress(const QString& texto) {
    if (!texto.isEmpty()) despedir();
}

void frmSplash::Frame1_Click() { despedir(); }

void frmSplash::imgLogo_Click() { despedir(); }

void frmSplash::despedir() {
    // La principal se muestra antes de cerrar esta ventana: si en algún
    // momento no quedara ninguna visible, la aplicación terminaría.
    programa().cambios().pedirPrincipal();
    close();
}

void frmSplash::paintEvent(QPaintEvent* e) {
    Ventana::paintEvent(e);
    QPainter pintor(this);
    qDrawWinPanel(&pintor, rect(), palette(), false);
}

bool frmSplash::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        Form_KeyPress(static_cast<QKeyEvent*>(e)->text());
        return true;
    }
    if (e->type() != QEvent::MouseButtonRelease) return Ventana::eventFilter(objeto, e);
    const auto* raton = static_cast<QMouseEvent*>(e);
    auto* control = qobject_cast<QWidget*>(objeto);
    // Un clic es soltar el botón izquierdo sobre el mismo control en que se pulsó.
    const bool clic = control && raton->button() == Qt::LeftButton &&
                      control->rect().contains(raton->position().toPoint());
    if (objeto == Frame1) {
        if (clic) Frame1_Click();
        return true;
    }
    if (objeto == imgLogo) {
        if (clic) imgLogo_Click();
        return true;
    }
    // Un clic en una etiqueta no hace nada, ni siquiera en el marco que la contiene.
    return qobject_cast<QLabel*>(objeto) != nullptr;
}

QString textoPlataforma(const QFontMetrics& metrica, int ancho) {
    const QString prefijo = frmSplash::tr("Plataforma: ");
    QString nombre = QSysInfo::prettyProductName();
    // El nombre en clave de la versión, entre paréntesis, sobra.
    if (const auto parentesis = nombre.indexOf(QStringLiteral(" (")); parentesis > 0)
        nombre.truncate(parentesis);
    const QString completo = prefijo + nombre + QLatin1Char(' ');
    if (!nombre.isEmpty() && metrica.horizontalAdvance(completo) <= ancho) return completo;
    QString nucleo = QSysInfo::kernelType();
    if (!nucleo.isEmpty()) nucleo[0] = nucleo[0].toUpper();
    return prefijo + nucleo + QLatin1Char(' ');
}

}  // namespace cronavel
