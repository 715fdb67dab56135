/*
 * Tests for the Form4 window of problem 4, which takes a bound Delta in Text1 and shows the
 * resulting Tmax in Text2 and F medio in Text3. A Spanish locale is set for each test, so Delta is
 * typed and results are shown with a comma. Parameterised warning cases check the message, the
 * icon and the focus, and check that both job tables and the shown values stay as before. Other
 * tests cover solving again, Return in the box, the views after a rejected Delta, which due dates
 * come back on cancel, and long values.
 */
#include "ui/problemas/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <QAccessible>
#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

class Form4Test : public PruebaProblema {
protected:
    // A comma decimal is set for each test and C is restored afterwards.
    Form4Test() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~Form4Test() override { QLocale::setDefault(QLocale::c()); }

    Form4& abrir() { return abrirProblema<Form4>(4); }

    // Types Delta into Text1, then presses Resolver.
    void resolver(Form4& f, const QString& delta) {
        control<QLineEdit>(f, "Text1")->setText(delta);
        pulsar(f, "CmdResolver");
    }
    // Text2 and Text3 are read-only outputs for Tmax and F medio.
    QString tmax(Form4& f) { return control<QLineEdit>(f, "Text2")->text(); }
    QString fmedio(Form4& f) { return control<QLineEdit>(f, "Text3")->text(); }
    bool resultados(Form4& f) {
        const bool habilitados = control<QPushButton>(f, "CmdTexto")->isEnabled();
        EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->isEnabled(), habilitados);
        return habilitados;
    }
};

// El orden por fecha límite retrasa 3 unidades: el trabajo 2 acaba en 5 con
// fecha 2 y el 1 en 9 con fecha 6. Con Delta 3 los fines son 9, 5 y 6; con
// Delta 4 el trabajo 2 adelanta al 3 y son 9, 6 y 1.
const QByteArray kEjemplo = "3\r\n3 6\r\n5 2\r\n1 4\r\n";

TEST_F(Form4Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form4& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Problema 4");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "1 | | F medio sujeto a Tmax <= D");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "Delta: ");
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), "F medio:");
    EXPECT_EQ(control<QLabel>(f, "Label4")->text(), "Tmax:");
    EXPECT_TRUE(control<QLineEdit>(f, "Text1")->isEnabled());
    for (const char* caja : {"Text2", "Text3"}) {
        EXPECT_FALSE(control<QLineEdit>(f, caja)->isEnabled()) << caja;
        EXPECT_TRUE(control<QLineEdit>(f, caja)->isReadOnly()) << caja;
    }
    // Resolver is the default button, which is why Return in Text1 solves.
    EXPECT_EQ(f.botonPorDefecto(), control<QPushButton>(f, "CmdResolver"));
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->geometry(), rectTwips(2400, 1560, 1095, 495));
    EXPECT_EQ(control<QLineEdit>(f, "Text3")->geometry(), rectTwips(4080, 720, 615, 285));
    EXPECT_FALSE(resultados(f));
    EXPECT_EQ(f.area()->size(), tamanoTwips(4875, 2175));
}

// One warning case: conDatos decides whether data is loaded and a first solve with Delta 3 runs;
// focoEnDelta says whether focus must end in Text1.
struct CasoAviso {
    const char* nombre;
    bool conDatos;
    const char* delta;
    const char* texto;
    Icono icono;
    bool focoEnDelta;
};

class AvisosForm4Test : public Form4Test, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisosForm4Test, AvisaYDejaLaUltimaSolucion) {
    const CasoAviso& c = GetParam();
    if (c.conDatos) cargar(kEjemplo);
    Form4& f = abrir();
    if (c.conDatos) resolver(f, "3");
    const Problema antes = problema();
    const QString tmaxAntes = tmax(f);
    const QString fmedioAntes = fmedio(f);
    // Messages from the earlier solve are dropped so only the warning under test is counted.
    plataforma.mensajes.clear();
    // Focus is parked on Cancelar so the check shows whether the warning moves it to Text1.
    control<QPushButton>(f, "CmdCancelar")->setFocus();

    resolver(f, QString::fromUtf8(c.delta));
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0],
              (Mensaje{QString::fromUtf8(c.texto), Botones::Aceptar, c.icono, "Cronavel"}));
    EXPECT_EQ(f.focusWidget() == control<QLineEdit>(f, "Text1"), c.focoEnDelta);
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_EQ(problema().Trabajos2, antes.Trabajos2);
    EXPECT_EQ(tmax(f), tmaxAntes);
    EXPECT_EQ(fmedio(f), fmedioAntes);
    // With data, the first solution stays viewable; without data, nothing was ever enabled.
    EXPECT_EQ(resultados(f), c.conDatos);
}

// In MenorQueElRetrasoDelOrdenPorFecha, 2,5 is below the date-order tardiness of 3 and focus stays
// on Cancelar; 40000 is above 32767.
INSTANTIATE_TEST_SUITE_P(
    Casos, AvisosForm4Test,
    ::testing::Values(
        CasoAviso{"SinDatos", false, "3", "No hay archivo de datos cargado", Icono::Informacion,
                  false},
        CasoAviso{"Vacio", true, "", "Introduzca un valor de delta", Icono::Informacion, true},
        CasoAviso{"NoEsNumero", true, "tres", "El valor de delta debe ser un número.",
                  Icono::Informacion, true},
        CasoAviso{"Negativo", true, "-1", "No se admiten valores negativos para delta",
                  Icono::Exclamacion, true},
        CasoAviso{"MenorQueElRetrasoDelOrdenPorFecha", true, "2,5",
                  "No se puede resolver el problema debido a queTmax = 3\r\nque es "
                  "máspequeño que el valor introducido.",
                  Icono::Exclamacion, false},
        CasoAviso{"NoCabeEnDieciseisBits", true, "40000",
                  "El valor de delta no cabe en un entero de 16 bits (hasta 32767).",
                  Icono::Exclamacion, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Form4Test, OtroDeltaTantasVecesComoSeQuiera) {
    cargar(kEjemplo);
    Form4& f = abrir();
    resolver(f, "3");
    EXPECT_EQ(tmax(f), "3");
    EXPECT_EQ(fmedio(f), "6,666667");  // (9 + 5 + 6) / 3
    EXPECT_TRUE(resultados(f));
    // 3,5 se compara como tal y se resuelve con 4.
    resolver(f, "3,5");
    // With Delta 4 the ends are 9, 6 and 1; job 2 ends at 6 with due date 2, so Tmax is 4.
    EXPECT_EQ(tmax(f), "4");
    EXPECT_EQ(fmedio(f), "5,333333");  // (9 + 6 + 1) / 3
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Form4Test, IntroEnLaCajaResuelve) {
    cargar(kEjemplo);
    Form4& f = abrir();
    auto* delta = control<QLineEdit>(f, "Text1");
    delta->setText("100");
    // Delta 100 binds nothing, so the jobs run 3, 1, 2 with ends 1, 4 and 9, and job 2, due at 2,
    // is 7 late.
    QTest::keyClick(delta, Qt::Key_Return);
    // Sin fechas que obliguen, el de más tiempo al final: fines 4, 9 y 1.
    EXPECT_EQ(tmax(f), "7");
}

TEST_F(Form4Test, LasVistasMuestranLaPlanificacionDeLosValores) {
    cargar(kEjemplo);
    Form4& f = abrir();
    resolver(f, "4");
    resolver(f, "1");  // rechazado: las vistas siguen con Delta 4
    pulsar(f, "CmdTexto");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), "  Resultados  ");
    // En orden de fin, cada trabajo con su propia fecha límite.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"3", "1", "4", "0", "1"},
                                                   {"2", "5", "2", "1", "6"},
                                                   {"1", "3", "6", "6", "9"}}));
    pulsar(f, "CmdGrafico");
    // Bars are in start order, each one {band, start, end}.
    EXPECT_EQ(barras(), (std::vector<Barra>{{1, 0, 1}, {1, 1, 6}, {1, 6, 9}}));
    // Las fechas límite de los trabajos, no los plazos con Delta: el 2 acaba
    // en 6 con fecha 2 y va retrasado.
    std::vector<std::optional<long long>> limites;
    // Each bar of the first machine carries the due date used to mark it late.
    for (const BarraGantt& b : programa->abierta<Form_Gantt>()->grafico().gantt().maquinas.at(0))
        limites.push_back(b.limite);
    EXPECT_EQ(limites, (std::vector<std::optional<long long>>{4, 2, 6}));
    // The second title line reuses the text shown in Text3.
    EXPECT_EQ(titulo(), QStringList({"Problema 4: 1 | | F medio con Tmax <= Delta",
                                     "F medio = " + fmedio(f) + " · Tmax = 4",
                                     "Rodeados de rojo: trabajos retrasados"}));
}

TEST_F(Form4Test, CancelarDevuelveSoloLasFechasQueGuardo) {
    cargar(kEjemplo);
    // The loaded table, to compare against after cancelling.
    const TablaTrabajos cargada = problema().Trabajos;
    Form4& f = abrir();
    resolver(f, "4");
    // Lo que el cálculo de una fecha tope hubiera dejado en la tabla A.
    for (int i = 1; i <= 3; ++i) problema().Trabajos[i].limite = 99;
    pulsar(f, "CmdCancelar");
    procesarEventos();
    // Cancelling puts back the due dates the form saved, which overwrites the 99s.
    EXPECT_EQ(problema().Trabajos, cargada);

    // Antes de resolver, la tabla B puede ser de otro problema.
    Form4& otra = abrir();
    // Table B is rebuilt with one row whose due date is 77; cancelling before any solve must not
    // copy it into table A.
    problema().Trabajos2.recrear(1);
    problema().Trabajos2[1].limite = 77;
    pulsar(otra, "CmdCancelar");
    procesarEventos();
    EXPECT_EQ(problema().Trabajos, cargada);
}

TEST_F(Form4Test, UnValorQueNoCabeSeVeDesdeSuPrimeraCifraYEnteroEnSuAyuda) {
    // Sin fechas que obliguen, de menor a mayor tiempo: los fines suman
    // 20 · 15 + 31 = 331 y F medio es 331 / 6.
    cargar(unoMasLargo(6, 15, 31, 200));
    Form4& f = abrir();
    // Delta 0 with no binding due dates gives 331 / 6 = 55.1666…, shown rounded to 55,16667.
    resolver(f, "0");
    auto* caja = control<CajaValor>(f, "Text3");
    const QString valor = QStringLiteral("55,16667");
    EXPECT_EQ(caja->text(), valor);
    // With the cursor at 0, the box shows the value from its first digit.
    EXPECT_EQ(caja->cursorPosition(), 0);
    seVeDesdeElPrincipio(valor, caja->textoVisible(), QStringLiteral("55,"));
    EXPECT_EQ(caja->toolTip(), valor);
    EXPECT_EQ(caja->accessibleDescription(), valor);
    // The accessible Value is the full text, not just the part that is shown.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caja)->text(QAccessible::Value), valor);
    EXPECT_EQ(caja->geometry(), rectTwips(4080, 720, 615, 285));
    EXPECT_EQ(f.area()->size(), tamanoTwips(4875, 2175));
}

}  // namespace
}  // namespace cronavel
