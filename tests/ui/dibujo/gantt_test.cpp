#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include "entorno_qt.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

using Tipo = Primitiva::Tipo;

// Lo que se espera de una primitiva: tipo, esquinas en twips y texto.
struct Esperada {
    Tipo tipo;
    double x1, y1, x2, y2;
    const char* texto = "";
};

class GanttTest : public PruebaVentanas {
protected:
    Form_Gantt& gantt() { return programa->ventana<Form_Gantt>(); }

    // Diagrama con un dibujo de tamaño conocido, para que las coordenadas no
    // dependan de la pantalla.
    Superficie& superficie(double ancho, double alto) {
        Superficie& s = gantt().superficie();
        s.fijarLugar(250, 250, ancho, alto);
        return s;
    }

    const std::vector<Primitiva>& primitivas() { return gantt().superficie().primitivas(); }

    std::vector<Primitiva> deTipo(Tipo tipo) {
        std::vector<Primitiva> r;
        for (const Primitiva& p : primitivas())
            if (p.tipo == tipo) r.push_back(p);
        return r;
    }

    void comprobar(const std::vector<Esperada>& esperadas) {
        const auto& reales = primitivas();
        ASSERT_EQ(reales.size(), esperadas.size());
        for (std::size_t i = 0; i < reales.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "primitiva " << i);
            const Primitiva& r = reales[i];
            const Esperada& e = esperadas[i];
            EXPECT_EQ(r.tipo, e.tipo);
            EXPECT_DOUBLE_EQ(r.desde.x(), e.x1);
            EXPECT_DOUBLE_EQ(r.desde.y(), e.y1);
            EXPECT_DOUBLE_EQ(r.hasta.x(), e.x2);
            EXPECT_DOUBLE_EQ(r.hasta.y(), e.y2);
            EXPECT_EQ(r.texto, QString::fromUtf8(e.texto));
            if (r.tipo == Tipo::Caja) {
                for (const int canal : {r.color.red(), r.color.green(), r.color.blue()}) {
                    EXPECT_GE(canal, 150);
                    EXPECT_LE(canal, 200);
                }
            } else {
                EXPECT_EQ(r.color, QColor(Qt::black));
            }
        }
    }
};

TEST_F(GanttTest, EjesYBarrasEnSusCoordenadas) {
    // Dibujo de 7700 × 2300: bandas de (2300 - 300) / 2 = 1000, ancho útil 7000,
    // unidad 7000 / 12 = 583,3, que se redondea a 583.
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 12);
    EXPECT_EQ(gantt().escala().AltoFila, 1000);
    EXPECT_EQ(gantt().escala().AnchoUnidad, 583);
    DibujarTrabajo(*programa, 1, 0, 1, Trabajo{3});
    DibujarTrabajo(*programa, 2, 4, 10, Trabajo{1});
    // Barra de alto 1000 / 9 × 7 = 777,8, redondeado a 778.
    comprobar({
        {Tipo::Linea, 350, 100, 350, 2000},
        {Tipo::Linea, 350, 1000, 7350, 1000},
        {Tipo::Texto, 350.0 / 3, 500, 350.0 / 3, 500, "M1"},
        {Tipo::Linea, 350, 2000, 7350, 2000},
        {Tipo::Texto, 350.0 / 3, 1500, 350.0 / 3, 1500, "M2"},
        // Empieza en 0: sin número de inicio.
        {Tipo::Caja, 350, 222, 933, 1000},
        {Tipo::Texto, 843, 1050, 843, 1050, " 1 "},
        {Tipo::Texto, 581.5, 611, 581.5, 611, " 3 "},
        {Tipo::Contorno, 350, 222, 933, 1000},
        {Tipo::Caja, 2682, 1222, 6180, 2000},
        {Tipo::Texto, 2592, 2050, 2592, 2050, " 4 "},
        {Tipo::Texto, 6090, 2050, 6090, 2050, " 10 "},
        {Tipo::Texto, 4371, 1611, 4371, 1611, " 1 "},
        {Tipo::Contorno, 2682, 1222, 6180, 2000},
    });
}

TEST_F(GanttTest, BarraDeLongitudCero) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 1, 12);
    DibujarTrabajo(*programa, 1, 5, 5, Trabajo{2});
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].desde.x(), cajas[0].hasta.x());
    // Inicio y fin caen en el mismo sitio: un solo número, y el del trabajo encima.
    const std::vector<Primitiva> textos = deTipo(Tipo::Texto);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[1].texto, " 5 ");
    EXPECT_EQ(textos[2].texto, " 2 ");
}

TEST_F(GanttTest, ElNumeroEntreDosBarrasSeguidasSeEscribeUnaVez) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 12);
    DibujarTrabajo(*programa, 1, 0, 4, Trabajo{1});
    DibujarTrabajo(*programa, 1, 4, 7, Trabajo{2});   // empieza cuando acaba la anterior
    DibujarTrabajo(*programa, 1, 9, 12, Trabajo{3});  // tras un hueco
    DibujarTrabajo(*programa, 2, 4, 9, Trabajo{1});   // otra banda, el mismo 4
    const auto veces = [&](const char* texto, double x, double y) {
        int n = 0;
        for (const Primitiva& p : deTipo(Tipo::Texto))
            if (p.texto == QString::fromLatin1(texto) && p.desde == QPointF(x, y)) ++n;
        return n;
    };
    // Tiempos bajo la banda 1 (y = 1000 + 50) y la banda 2 (y = 2000 + 50).
    EXPECT_EQ(veces(" 4 ", 4 * 583 + 260, 1050), 1);
    EXPECT_EQ(veces(" 7 ", 7 * 583 + 260, 1050), 1);
    EXPECT_EQ(veces(" 9 ", 9 * 583 + 260, 1050), 1);
    EXPECT_EQ(veces(" 12 ", 12 * 583 + 260, 1050), 1);
    EXPECT_EQ(veces(" 4 ", 4 * 583 + 260, 2050), 1);
    EXPECT_EQ(veces(" 9 ", 9 * 583 + 260, 2050), 1);
    // Los números de los trabajos y los de las otras bandas siguen todos.
    EXPECT_EQ(deTipo(Tipo::Texto).size(), 2u + 4u + 6u);
}

struct CasoEscala {
    const char* nombre;
    double ancho, alto;
    float maquinas;
    Entero horizonte;
    double altoFila, anchoUnidad;
    bool conBarras;
};

class EscalaGanttTest : public GanttTest, public ::testing::WithParamInterface<CasoEscala> {};

TEST_P(EscalaGanttTest, AltoDeFilaYUnidad) {
    const CasoEscala& c = GetParam();
    superficie(c.ancho, c.alto);
    DibujarEjes(*programa, c.maquinas, c.horizonte);
    const Escala& e = gantt().escala();
    EXPECT_EQ(e.AltoFila, c.altoFila);
    EXPECT_DOUBLE_EQ(e.AnchoUnidad, c.anchoUnidad);
    EXPECT_EQ(e.conBarras, c.conBarras);
    // El eje y una línea con su rótulo por banda.
    EXPECT_EQ(deTipo(Tipo::Linea).size(), 1 + static_cast<std::size_t>(std::max(0.0f, c.maquinas)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaGanttTest,
    ::testing::Values(CasoEscala{"UnaMaquina", 7700, 2300, 1, 12, 2000, 583, true},
                      CasoEscala{"TresMaquinas", 7700, 2400, 3, 7, 700, 1000, true},
                      // Empates de redondeo, al par.
                      CasoEscala{"FilaEmpateHaciaAbajo", 7700, 2301, 2, 7, 1000, 1000, true},
                      CasoEscala{"FilaEmpateHaciaArriba", 7700, 2303, 2, 7, 1002, 1000, true},
                      CasoEscala{"UnidadEmpateAlPar", 7620, 2300, 2, 80, 1000, 86, true},
                      // La unidad redondeada llevaría el horizonte fuera del dibujo.
                      CasoEscala{"UnidadRedondeadaSeSaldria", 7700, 2300, 2, 80, 1000, 87.5, true},
                      CasoEscala{"UnidadRedondeadaAArriba", 7700, 2300, 2, 9, 1000, 7000.0 / 9,
                                 true},
                      // O a cero, con todas las barras sobre el eje.
                      CasoEscala{"UnidadRedondeadaACero", 7700, 2300, 2, 20000, 1000, 0.35, true},
                      CasoEscala{"HorizonteCero", 7700, 2300, 2, 0, 1000, 0, false},
                      CasoEscala{"HorizonteNegativo", 7700, 2300, 2, -3, 1000, 0, false},
                      CasoEscala{"SinMaquinas", 7700, 2300, 0, 12, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

class HorizonteLargoTest : public GanttTest, public ::testing::WithParamInterface<Entero> {};

TEST_P(HorizonteLargoTest, TodasLasBarrasDentroDelDibujo) {
    const Entero h = GetParam();
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, h);
    const auto mitad = static_cast<Entero>(h / 2);
    for (const float m : {1.0f, 2.0f}) {
        DibujarTrabajo(*programa, m, 0, mitad, Trabajo{1});
        DibujarTrabajo(*programa, m, mitad, h, Trabajo{2});
    }
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 4u);
    for (const Primitiva& c : cajas) {
        EXPECT_GE(c.desde.x(), 350);
        EXPECT_LE(c.hasta.x(), 7350);
        EXPECT_LT(c.desde.x(), c.hasta.x()) << "barra aplastada sobre el eje";
    }
    EXPECT_GT(cajas.back().hasta.x(), 7350 - 1000)
        << "el horizonte queda lejos del final del dibujo";
}

INSTANTIATE_TEST_SUITE_P(Horizontes, HorizonteLargoTest,
                         ::testing::Values(9, 80, 7001, 14500, 20000, 32767), [](const auto& info) {
                             return std::string("H").append(std::to_string(info.param));
                         });

TEST_F(GanttTest, HorizonteCeroDibujaSoloLosEjes) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 0);
    const std::size_t ejes = primitivas().size();
    DibujarTrabajo(*programa, 1, 0, 0, Trabajo{1});
    EXPECT_EQ(primitivas().size(), ejes);
    EXPECT_EQ(ejes, 5u);
}

TEST_F(GanttTest, PedirloOtraVezDibujaUnSoloDiagrama) {
    superficie(7700, 2300);
    for (int vez = 0; vez < 2; ++vez) {
        DibujarEjes(*programa, 2, 12);
        DibujarTrabajo(*programa, 1, 0, 4, Trabajo{1});
    }
    EXPECT_EQ(deTipo(Tipo::Caja).size(), 1u);
    EXPECT_EQ(deTipo(Tipo::Linea).size(), 3u);
}

TEST_F(GanttTest, CadaBarraResiembraConElRelojYCambiaDeColor) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 1, 12);
    const std::uint64_t reloj = plataforma.reloj;
    for (Entero t = 0; t < 12; t += 2)
        DibujarTrabajo(*programa, 1, t, static_cast<Entero>(t + 2), Trabajo{1});
    EXPECT_EQ(plataforma.reloj, reloj + 6);
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 6u);
    for (std::size_t i = 1; i < cajas.size(); ++i) EXPECT_NE(cajas[i].color, cajas[i - 1].color);
}

TEST_F(GanttTest, LlenaLaPantallaConVolverCentradoDebajo) {
    Form_Gantt& g = gantt();
    EXPECT_EQ(g.windowTitle(), "Diagrama de Gantt");
    EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect util = QGuiApplication::primaryScreen()->availableGeometry();
    auto* dibujo = control<Superficie>(g, "Picture1");
    auto* volver = control<QPushButton>(g, "CmdVolver");
    EXPECT_EQ(volver->text(), "&Volver");
    EXPECT_EQ(dibujo->geometry(),
              rectTwips(250, 250, aTwips(util.width()) - 500, aTwips(util.height()) - 1000));
    EXPECT_DOUBLE_EQ(dibujo->anchoTwips(), aTwips(util.width()) - 500);
    EXPECT_LE(std::abs(volver->geometry().center().x() - dibujo->geometry().center().x()), 1);
    EXPECT_GT(volver->y(), dibujo->geometry().bottom());
    EXPECT_LE(volver->geometry().bottom(), util.height());

    g.mostrar();
    procesarEventos();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.isMaximized());
    volver->click();
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_Gantt>(), nullptr);
}

TEST_F(GanttTest, PintaSobreBlancoConElColorComunEnLaVentana) {
    programa->apariencia().fijarFondo(Qt::red);
    Superficie& s = superficie(7700, 2300);
    DibujarEjes(*programa, 1, 12);
    DibujarTrabajo(*programa, 1, 0, 6, Trabajo{1});
    const QColor barra = deTipo(Tipo::Caja).at(0).color;
    const QImage imagen = s.grab().toImage();
    EXPECT_EQ(imagen.pixelColor(imagen.width() - 2, 2), QColor(Qt::white));
    // Centro de la barra, lejos de los números: de 350 a 350 + 6 × 583 de ancho,
    // de 2000 - 1556 a 2000 de alto.
    EXPECT_EQ(imagen.pixelColor(puntoTwips(1000, 1500)), barra);
    EXPECT_EQ(gantt().fondo(), QColor(Qt::red));
    EXPECT_EQ(gantt().grab().toImage().pixelColor(puntoTwips(100, 100)), QColor(Qt::red));
}

}  // namespace
}  // namespace cronavel
