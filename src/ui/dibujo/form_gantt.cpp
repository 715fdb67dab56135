#include "ui/dibujo/form_gantt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/base/programa.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

constexpr double kAnchoVolver = 975;
constexpr double kAltoVolver = 375;
// Margen izquierdo del dibujo: el eje de las máquinas, con los rótulos a su izquierda.
constexpr double kEje = 350;

// Al entero más cercano, empates al par (el modo de redondeo por defecto).
double redondear(double valor) { return std::nearbyint(valor); }

// Área de cliente de la ventana maximizada: el área útil de la pantalla menos
// el marco que el gestor de ventanas pone a las ventanas del programa, medido
// en una ventana visible (la que pide el diagrama lo está). Así "&Volver" no
// queda tapado por el borde inferior.
QSize clienteMaximizado() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize util = pantalla ? pantalla->availableGeometry().size() : QSize(800, 600);
    QSize marco;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) {
            marco = w->frameGeometry().size() - w->size();
            break;
        }
    return util - marco.expandedTo(QSize(0, 0));
}

// La unidad redondeada a entero, salvo cuando así el horizonte se saldría del
// dibujo o todo caería sobre el eje (unidad 0): entonces la unidad exacta.
double anchoUnidad(double anchoDibujo, Entero horizonte) {
    const double exacta = anchoDibujo / horizonte;
    const double redondeada = redondear(exacta);
    return redondeada > 0 && redondeada * horizonte <= anchoDibujo ? redondeada : exacta;
}

QString numero(long long valor) { return QString::fromStdString(numeroConBlancos(valor)); }

}  // namespace

Form_Gantt::Form_Gantt(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_Gantt"), Fondo::Elegido) {
    setWindowTitle(QStringLiteral("Diagrama de Gantt"));
    sinMaximizar();
    // Se dibuja antes de mostrarla: se coloca ya para el tamaño que tendrá
    // maximizada, y no se vuelve a colocar.
    const QSize cliente = clienteMaximizado();
    const double ancho = aTwips(cliente.width());
    const double alto = aTwips(cliente.height());

    Picture1 = crear<Superficie>(area(), "Picture1", QRect());
    Picture1->fijarLugar(250, 250, std::max(0.0, ancho - 500), std::max(0.0, alto - 1000));
    CmdVolver = crear<QPushButton>(
        area(), "CmdVolver",
        rectTwips(ancho / 2 - kAnchoVolver / 2, alto - 600, kAnchoVolver, kAltoVolver),
        QStringLiteral("&Volver"));
    conectar(CmdVolver, &Form_Gantt::CmdVolver_Click);
    // El diagrama se guarda, se copia y se imprime desde su menú contextual.
    new MenuDibujo(*Picture1, programa.plataforma());
    resize(cliente);
}

void Form_Gantt::mostrar() {
    showMaximized();
    raise();
    activateWindow();
}

void Form_Gantt::CmdVolver_Click() { close(); }

void DibujarEjes(Programa& programa, float maquinas, Entero horizonte) {
    Form_Gantt& gantt = programa.ventana<Form_Gantt>();
    Superficie& s = gantt.superficie();
    Escala& e = gantt.escala();
    // Pedir el diagrama con la ventana aún abierta dibuja uno solo, no dos superpuestos.
    s.limpiar();

    const double alto = s.altoTwips();
    e.AltoFila = maquinas > 0 ? redondear((alto - 100 - 200) / maquinas) : 0;
    const double anchoDibujo = redondear(s.anchoTwips() - kEje - 350);
    const double base = redondear(alto - 200 - 100);
    s.linea({kEje, 100}, {kEje, base});
    for (int m = 1; m <= maquinas; ++m) {
        const double y = m * e.AltoFila;
        s.linea({kEje, y}, {anchoDibujo + kEje, y});
        s.texto({kEje / 3, y - e.AltoFila / 2}, QStringLiteral("M%1").arg(m));
    }
    e.conBarras = maquinas > 0 && horizonte > 0 && anchoDibujo > 0;
    e.AnchoUnidad = e.conBarras ? anchoUnidad(anchoDibujo, horizonte) : 0;
}

void DibujarTrabajo(Programa& programa, float maquina, Entero inicio, Entero fin,
                    const Trabajo& trabajo) {
    Form_Gantt& gantt = programa.ventana<Form_Gantt>();
    const Escala& e = gantt.escala();
    if (!e.conBarras) return;
    Superficie& s = gantt.superficie();

    const double y = maquina * e.AltoFila;
    const double x1 = inicio * e.AnchoUnidad + kEje;
    const double x2 = fin * e.AnchoUnidad + kEje;
    const double h = redondear(e.AltoFila / 9 * 7);
    const double arriba = redondear(y - h);

    // Resembrar con el reloj antes de cada barra hace que dos barras vecinas
    // tengan colores distintos; cada canal entre 150 y 200 da colores claros.
    Generador& generador = programa.problema().generador;
    generador.sembrarReloj(programa.plataforma().ticks());
    const auto canal = [&] {
        return static_cast<int>(redondear(generador.siguiente() * 50.0 + 150));
    };
    const int rojo = canal();
    const int verde = canal();
    const int azul = canal();

    s.caja({x1, arriba}, {x2, y}, QColor(rojo, verde, azul));
    // Los números llevan un blanco delante: los desplazamientos lo compensan.
    // Donde una barra acaba cuando empieza la siguiente, el número común se
    // escribe una sola vez: escrito dos veces parecería más grueso.
    const auto escribirUnaVez = [&s](QPointF lugar, const QString& texto) {
        for (const Primitiva& p : s.primitivas())
            if (p.tipo == Primitiva::Tipo::Texto && p.desde == lugar && p.texto == texto) return;
        s.texto(lugar, texto);
    };
    if (inicio != 0) escribirUnaVez({inicio * e.AnchoUnidad + 260, y + 50}, numero(inicio));
    escribirUnaVez({fin * e.AnchoUnidad + 260, y + 50}, numero(fin));
    s.texto({((fin - inicio) / 2.0 + inicio) * e.AnchoUnidad + 290, y - h / 2},
            numero(trabajo.numero));
    s.contorno({x1, arriba}, {x2, y});
}

}  // namespace cronavel
