// Centrado de las ventanas que se abren centradas: por su marco
// exterior (barra de título incluida), también cuando el gestor de ventanas
// pone el marco después de mostrarlas, y cada vez que se abren.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "entorno_qt.h"
#include "ui/principal/despacho.h"
#include "ui/ventanas/form_datos.h"
#include "ui/ventanas/form_introducir.h"
#include "ui/ventanas/frmSplash.h"

namespace cronavel {
namespace {

// Marco de un gestor de ventanas como openbox: barra de título arriba, bordes finos.
const QMargins kMarco(4, 20, 4, 4);

class CentradoTest : public PruebaVentanas {
protected:
    CentradoTest() {
        // Gestor de ventanas simulado: las ventanas no tienen marco hasta que
        // lo "pone" marcar().
        plataforma.medidaMarco = [this](const QWidget& w) {
            return conMarco_.contains(&w) ? kMarco : QMargins();
        };
    }

    // El gestor de ventanas pone el marco y mueve la ventana al hacerlo.
    void marcar(QWidget& w) {
        conMarco_.insert(&w);
        QMoveEvent movida(w.pos(), w.pos());
        QCoreApplication::sendEvent(&w, &movida);
        procesarEventos();
    }

    // Lo que ocupa la ventana con su marco (la presentación no lleva).
    static QRect exterior(const Ventana& w) { return w.geometry().marginsAdded(w.marco()); }

    static void comprobarCentrada(const QWidget& w, const QRect& lugar) {
        const QPoint centro = w.screen()->availableGeometry().center();
        EXPECT_LE(std::abs(lugar.center().x() - centro.x()), 1)
            << w.objectName().toStdString() << " " << lugar.x();
        EXPECT_LE(std::abs(lugar.center().y() - centro.y()), 1)
            << w.objectName().toStdString() << " " << lugar.y();
    }

    // La ventana de nombre `nombre` que esté a la vista.
    static Ventana* visible(const QString& nombre) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return qobject_cast<Ventana*>(w);
        return nullptr;
    }

    QSet<const QWidget*> conMarco_;
};

TEST_F(CentradoTest, CadaVentanaSeCentraPorSuMarcoCuandoElGestorLoPone) {
    struct Apertura {
        QString nombre;
        std::function<void()> abrir;
    };
    std::vector<Apertura> aperturas = {
        {"frmSplash", [&] { programa->ventana<frmSplash>().abrir(); }},
        {"Form_principal", [&] { principal(); }},
        {"Form_datos",
         [&] { programa->ventana<Form_datos>().abrir(problema().Trabajos, kCabeceraDatos); }},
        {"Form_introducir",
         [&] {
             control<QLineEdit>(principal(), "Text3")->setText(QStringLiteral("12"));
             control<QPushButton>(principal(), "CmdIntroducir")->click();
         }},
    };
    for (int k = 1; k <= 8; ++k)
        aperturas.push_back(
            {QStringLiteral("Form%1").arg(k), [this, k] { abrirProblema(*programa, k); }});

    for (const Apertura& a : aperturas) {
        SCOPED_TRACE(a.nombre.toStdString());
        a.abrir();
        procesarEventos();
        Ventana* w = visible(a.nombre);
        ASSERT_NE(w, nullptr);
        // Sin marco todavía: centrada por lo que se conoce.
        comprobarCentrada(*w, w->geometry());
        // El gestor pone el marco: se centra de nuevo, ahora por el marco.
        marcar(*w);
        comprobarCentrada(*w, exterior(*w));
        if (a.nombre == QLatin1String("Form_introducir")) {
            // Con el alto exterior de la entrada manual para N = 12 (tres filas),
            // ajustado al marco antes de centrarse.
            EXPECT_EQ(exterior(*w).height(), aPixeles(2885 + 845 * 2));
        }
        // Centrada ya con su marco, se queda donde el usuario la ponga.
        w->move(w->pos() + QPoint(-7, 5));
        const QPoint puesta = w->pos();
        QMoveEvent movida(puesta, puesta);
        QCoreApplication::sendEvent(w, &movida);
        EXPECT_EQ(w->pos(), puesta);
        if (a.nombre != QLatin1String("Form_principal")) {
            conMarco_.remove(w);
            w->close();
        }
        procesarEventos();
    }
}

TEST_F(CentradoTest, ElMarcoQueLlegaSinAvisoTambienCuenta) {
    // Un gestor de ventanas que pone el marco sin mover ni activar la ventana:
    // ningún evento avisa, y la ventana lo descubre al mirar de nuevo.
    Form_principal& f = principal();
    procesarEventos();
    conMarco_.insert(&f);
    const QPoint centro = f.screen()->availableGeometry().center();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(exterior(f).center().y() - centro.y()) <= 1; }, 3000));
    comprobarCentrada(f, exterior(f));
}

TEST_F(CentradoTest, LaVentanaDeEntradaSeCentraCadaVezQueSeAbre) {
    Form_principal& f = principal();
    marcar(f);
    for (const char* n : {"2", "5", "12", "2", "5", "12"}) {
        SCOPED_TRACE(n);
        control<QLineEdit>(f, "Text3")->setText(QString::fromLatin1(n));
        control<QPushButton>(f, "CmdIntroducir")->click();
        procesarEventos();
        Ventana* w = visible(QStringLiteral("Form_introducir"));
        ASSERT_NE(w, nullptr);
        marcar(*w);
        comprobarCentrada(*w, exterior(*w));
        EXPECT_EQ(exterior(*w).height(),
                  aPixeles(calcularDisposicion(QString::fromLatin1(n).toInt()).altoVentana));
        conMarco_.remove(w);
        w->close();
        procesarEventos();
    }
}

}  // namespace
}  // namespace cronavel
