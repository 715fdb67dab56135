/*
 * Drives the problem 8 window (J2 with at most two machines per job) through the PruebaProblema
 * fixture. Each test loads a problem, types the four per-trajectory job counts, queues answers for
 * the text prompts the platform stub returns, and presses CmdResolver. The helpers contar,
 * resolverEjemplo, cmax and resultados share how a solve is checked: Cmax lands in the read-only
 * Text5, and Cmd1, Cmd2 and CmdGrafico must be enabled or disabled together. Parameterised suites
 * cover rejected counts and rejected job answers, and the remaining tests cover layout,
 * per-machine tables, Gantt bars, cancelling and negative times.
 */
#include "ui/problemas/form8.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

// (p1, p2) = (1, 0), (0, 1), (10, 10), (1, 1).
const QByteArray kEjemplo = "4\r\n1 0\r\n0 1\r\n10 10\r\n1 1\r\n";

// Box order matches the trajectory labels: Text1 is M1, Text2 M2, Text3 M1-->M2 and Text4 M2-->M1,
// as the CuentasTest messages confirm.
constexpr std::array<const char*, 4> kCajasCuentas{"Text1", "Text2", "Text3", "Text4"};

class Form8Test : public PruebaProblema {
protected:
    // 8 is the problem number passed to the fixture, and the returned reference is the window
    // opened from the main form.
    Form8& abrir() { return abrirProblema<Form8>(8); }

    // Writes cuentas[k] into box k+1 without pressing anything, so the counts are only read when
    // CmdResolver is pressed.
    void contar(Form8& f, const std::array<const char*, 4>& cuentas) {
        for (std::size_t k = 0; k < cuentas.size(); ++k)
            control<QLineEdit>(f, kCajasCuentas[k])->setText(QString::fromUtf8(cuentas[k]));
    }
    // Un trabajo por trayectoria, los trabajos 1 a 4 en orden.
    void resolverEjemplo(Form8& f) {
        contar(f, {"1", "1", "1", "1"});
        // Answers are taken in prompt order M1, M2, M1-->M2, M2-->M1: job 1 goes to M1 only, 2 to
        // M2 only, 3 is M1-->M2 and 4 is M2-->M1.
        plataforma.textos = {"1", "2", "3", "4"};
        pulsar(f, "CmdResolver");
    }

    QString cmax(Form8& f) { return control<QLineEdit>(f, "Text5")->text(); }
    // Returns Cmd1's enabled state and also expects Cmd2 and CmdGrafico to match it, so a false
    // result shows none of the three is usable.
    bool resultados(Form8& f) {
        const bool habilitados = control<QPushButton>(f, "Cmd1")->isEnabled();
        for (const char* b : {"Cmd2", "CmdGrafico"})
            EXPECT_EQ(control<QPushButton>(f, b)->isEnabled(), habilitados) << b;
        return habilitados;
    }
};

TEST_F(Form8Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form8& f = abrir();
    EXPECT_TRUE(f.isVisible());
    // Opening problem 8 hides the main window.
    EXPECT_FALSE(programa->ventana<Form_principal>().isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 8");
    EXPECT_EQ(f.area()->size(), tamanoTwips(5445, 4020));
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "J2 | | mj <= 2 | Cmax");
    EXPECT_EQ(control<QLabel>(f, "Label7")->text(),
              "Introduce el número de trabajos para cada trayectoria.");
    const std::vector<std::pair<const char*, const char*>> etiquetas{
        {"Label2", "Trayectoria: M1"},
        {"Label3", "Trayectoria: M2"},
        {"Label4", "Trayectoria: M1-->M2"},
        {"Label5", "Trayectoria: M2-->M1"},
        {"Label6", "Cmax:"}};
    for (const auto& [nombre, texto] : etiquetas)
        EXPECT_EQ(control<QLabel>(f, nombre)->text(), QString::fromUtf8(texto)) << nombre;
    for (const char* caja : {"Text1", "Text2", "Text3", "Text4"}) {
        // The four count boxes start at "0" and are right-aligned.
        EXPECT_EQ(control<QLineEdit>(f, caja)->text(), "0");
        EXPECT_TRUE(control<QLineEdit>(f, caja)->alignment() & Qt::AlignRight);
    }
    EXPECT_EQ(control<QLineEdit>(f, "Text4")->geometry(), rectTwips(1920, 2760, 495, 285));
    EXPECT_EQ(control<QGroupBox>(f, "Frame1")->title(), "Resultados");
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->text(), "&Ver en modo gráfico");
    EXPECT_EQ(control<QPushButton>(f, "Cmd1")->text(), "Máquina 1");
    EXPECT_EQ(control<QPushButton>(f, "Cmd2")->text(), "Máquina 2");
    EXPECT_EQ(f.botonPorDefecto(), control<QPushButton>(f, "CmdResolver"));
    // Before any solve, the Cmax box is empty and disabled and the result buttons are off.
    EXPECT_TRUE(cmax(f).isEmpty());
    EXPECT_FALSE(control<QLineEdit>(f, "Text5")->isEnabled());
    EXPECT_FALSE(resultados(f));
}

// With nothing loaded, even valid counts stop at a single information message before any job is
// asked for.
TEST_F(Form8Test, SinDatosAvisaYNoPreguntaNada) {
    Form8& f = abrir();
    contar(f, {"1", "1", "1", "1"});
    pulsar(f, "CmdResolver");
    EXPECT_EQ(
        plataforma.mensajes,
        (std::vector<Mensaje>{{"No hay datos cargados", Botones::Aceptar, Icono::Informacion}}));
    EXPECT_TRUE(plataforma.preguntasTexto.empty());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form8Test, PreguntaCadaTrabajoEnOrdenYResuelveElEjemplo) {
    // Five jobs, so the M1-->M2 box can take two; the fifth job is (2, 2).
    cargar("5\r\n1 0\r\n0 1\r\n10 10\r\n1 1\r\n2 2\r\n");
    Form8& f = abrir();
    contar(f, {"1", "1", "2", "1"});
    // Answers 3 and 5 fill the two M1-->M2 places, and 4 goes to M2-->M1.
    plataforma.textos = {"1", "2", "3", "5", "4"};
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.preguntasTexto,
              (std::vector<QString>{
                  "Trabajo 1 que solo va a la máquina 1", "Trabajo 1 que solo va a la máquina 2",
                  "Trabajo 1 con trayectoria M1-->M2", "Trabajo 2 con trayectoria M1-->M2",
                  "Trabajo 1 con trayectoria M2-->M1"}));
    ASSERT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().texto.toStdString();
    // Johnson pone delante el 5 (2 <= 2): la máquina 1 hace 5, 3, 1, 4.
    EXPECT_EQ(cmax(f), "22");
    EXPECT_TRUE(resultados(f));
}

TEST_F(Form8Test, TablasPorMaquinaYDiagramaSinLasFilasDeTiempoCero) {
    cargar(kEjemplo);
    Form8& f = abrir();
    resolverEjemplo(f);
    EXPECT_EQ(cmax(f), "20");
    // Snapshot taken after solving, used to show that opening the machine 2 table does not
    // overwrite the problem's job list.
    const TablaTrabajos maquina1 = problema().Trabajos;

    pulsar(f, "Cmd2");
    // Cmd2 opens the data window; Cmd1 below reuses that same window and only swaps its header and
    // grid.
    Form_datos* datos = programa->abierta<Form_datos>();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 2");
    // Rows follow machine 2's order 4, 2, 3, with start and end in the last two columns, so job 3
    // runs 10-20. The first row is all zeros.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"0", "0", "0", "0", "0"},
                                                   {"4", "1", "0", "0", "1"},
                                                   {"2", "1", "0", "1", "2"},
                                                   {"3", "10", "0", "10", "20"}}));
    EXPECT_EQ(problema().Trabajos, maquina1);
    pulsar(f, "Cmd1");
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 1");
    // Machine 1 lists job 2 first with a zero slot at 0, then 3, 1 and 4. Job 4 starts at 11,
    // after its M2 pass (ending at 1) and after job 1.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"2", "0", "1", "0", "0"},
                                                   {"3", "10", "10", "0", "10"},
                                                   {"1", "1", "0", "10", "11"},
                                                   {"4", "1", "1", "11", "12"}}));

    // El trabajo 2 no pasa por la máquina 1 ni el 1 por la 2: no se dibujan.
    pulsar(f, "CmdGrafico");
    EXPECT_EQ(barras(),
              (std::vector<Barra>{
                  {1, 0, 10}, {1, 10, 11}, {1, 11, 12}, {2, 0, 1}, {2, 1, 2}, {2, 10, 20}}));
    EXPECT_EQ(titulo(), QStringList({"Problema 8: J2 | mj <= 2 | Cmax", "Cmax = 20"}));
    pulsar(f, "CmdCancelar");
    // Cancelling the problem window returns the data window to its plain header.
    EXPECT_EQ(datos->cabecera(), "Datos del problema");
}

TEST_F(Form8Test, UnTrabajoQueNoPasaPorUnaMaquinaNoTieneBarraEnEllaAunqueTengaTiempo) {
    // Como el ejemplo, pero el trabajo 1, que solo va a la máquina 1, tiene
    // 3 en la 2, y el 2, que solo va a la 2, tiene 5 en la 1; el 3 pasa por
    // la máquina 2 sin tiempo en ella.
    cargar("4\r\n1 3\r\n5 1\r\n10 0\r\n1 1\r\n");
    Form8& f = abrir();
    resolverEjemplo(f);
    // M1 runs 3 (0-10), 1 (10-11) and 4 (11-12), and job 3's zero time on M2 makes it end at 10,
    // so Cmax is 12.
    EXPECT_EQ(cmax(f), "12");
    pulsar(f, "CmdGrafico");
    // Job 3 still gets a zero-length 10-10 bar on machine 2 because its trajectory passes there,
    // while the 3 and 5 of jobs 1 and 2 on their other machine give no bar.
    EXPECT_EQ(barras(),
              (std::vector<Barra>{
                  {1, 0, 10}, {1, 10, 11}, {1, 11, 12}, {2, 0, 1}, {2, 1, 2}, {2, 10, 10}}));
}

// One rejected set of counts: the texts for Text1 to Text4, the box expected to hold focus after
// the warning, and a substring the message must contain.
struct CasoCuentas {
    const char* nombre;
    std::array<const char*, 4> cuentas;
    int foco;             // caja que recibe el foco, de 1 a 4
    const char* mensaje;  // fragmento
};

class CuentasTest : public Form8Test, public ::testing::WithParamInterface<CasoCuentas> {};

TEST_P(CuentasTest, AvisaYDejaElFocoEnLaCaja) {
    const CasoCuentas& c = GetParam();
    cargar(kEjemplo);
    Form8& f = abrir();
    contar(f, c.cuentas);
    pulsar(f, "CmdResolver");
    // Exactly one information message. The focus moves to the faulty box, no job is asked for and
    // the results stay off.
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Informacion);
    EXPECT_TRUE(plataforma.mensajes[0].texto.contains(QString::fromUtf8(c.mensaje)))
        << plataforma.mensajes[0].texto.toStdString();
    EXPECT_EQ(f.focusWidget(),
              control<QLineEdit>(f, QStringLiteral("Text%1").arg(c.foco).toLatin1().constData()));
    EXPECT_TRUE(plataforma.preguntasTexto.empty());
    EXPECT_FALSE(resultados(f));
}

// Zero written as "0" or "00" gets the same message as an empty box. MasQueN asks for 5 jobs
// against 4 loaded, with the focus on Text4.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuentasTest,
    ::testing::Values(
        CasoCuentas{"Vacia", {"1", "", "1", "1"}, 2, "No puede haber ninguna casilla vacía"},
        CasoCuentas{"Cero", {"1", "1", "1", "0"}, 4, "No puede haber ninguna casilla vacía"},
        CasoCuentas{
            "CeroConOtraForma", {"1", "00", "1", "1"}, 2, "No puede haber ninguna casilla vacía"},
        CasoCuentas{
            "NoEsUnNumero", {"uno", "1", "1", "1"}, 1, "trayectoria M1 debe ser un número entero"},
        CasoCuentas{
            "Fraccion", {"1", "1", "1,5", "1"}, 3, "trayectoria M1-->M2 debe ser un número entero"},
        CasoCuentas{
            "Negativa", {"1", "1", "1", "-1"}, 4, "trayectoria M2-->M1 no puede ser negativo"},
        CasoCuentas{
            "MasQueN", {"1", "1", "2", "1"}, 4, "más trabajos que el problema, que tiene 4"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Las preguntas de resolverEjemplo, en orden.
const std::vector<QString> kPreguntasEjemplo{
    "Trabajo 1 que solo va a la máquina 1", "Trabajo 1 que solo va a la máquina 2",
    "Trabajo 1 con trayectoria M1-->M2", "Trabajo 1 con trayectoria M2-->M1"};

// One rejected answer to a job prompt, inserted at position antes among resolverEjemplo's four
// good answers.
struct CasoRespuesta {
    const char* nombre;
    int antes;            // respuestas buenas de resolverEjemplo antes de la que no vale
    const char* mala;     // tal como se escribe
    const char* mensaje;  // fragmento
};

class RespuestaTest : public Form8Test, public ::testing::WithParamInterface<CasoRespuesta> {};

TEST_P(RespuestaTest, AvisaYVuelveAPreguntarConLaRespuestaEscrita) {
    const CasoRespuesta& c = GetParam();
    cargar(kEjemplo);
    Form8& f = abrir();
    const QString mala = QString::fromUtf8(c.mala);
    plataforma.textos = {"1", "2", "3", "4"};
    // For example, antes = 2 gives answers 1, 2, " ", 3, 4: the third prompt gets the blank, is
    // asked again and takes 3.
    plataforma.textos.insert(plataforma.textos.begin() + c.antes, mala);
    contar(f, {"1", "1", "1", "1"});
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Informacion);
    EXPECT_TRUE(plataforma.mensajes[0].texto.contains(QString::fromUtf8(c.mensaje)))
        << plataforma.mensajes[0].texto.toStdString();
    // La misma pregunta otra vez, con lo que se había escrito; las respuestas
    // ya aceptadas no se vuelven a pedir.
    std::vector<QString> preguntas = kPreguntasEjemplo;
    // The prompt at index antes appears twice: once answered wrongly and once repeated.
    preguntas.insert(preguntas.begin() + c.antes, kPreguntasEjemplo.at(c.antes));
    EXPECT_EQ(plataforma.preguntasTexto, preguntas);
    std::vector<QString> iniciales(preguntas.size());
    // Only the repeated prompt is pre-filled, with the rejected text. With antes = 2 the initial
    // texts are "", "", "", " ", "".
    iniciales.at(c.antes + 1) = mala;
    EXPECT_EQ(plataforma.textosIniciales, iniciales);
    // The retry takes the next good answer, so the example still solves to 20.
    EXPECT_EQ(cmax(f), "20");
    EXPECT_TRUE(resultados(f));
}

// A whitespace-only answer counts as empty. YaNombrado answers 2 at the M2-->M1 prompt after job 2
// was already placed in M2.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaTest,
    ::testing::Values(
        CasoRespuesta{"Vacia", 2, " ",
                      "No se ha escrito el número del trabajo: escriba uno del 1 al 4"},
        CasoRespuesta{"NoEsUnNumero", 0, "dos", "\"dos\" no es un número de trabajo"},
        CasoRespuesta{"Fraccion", 0, "1.5", "\"1.5\" no es un número de trabajo"},
        CasoRespuesta{"Cero", 0, "0", "No existe el trabajo 0: los trabajos van del 1 al 4"},
        CasoRespuesta{"MasQueN", 1, "5", "No existe el trabajo 5"},
        CasoRespuesta{"YaNombrado", 3, "2", "El trabajo 2 ya está en la trayectoria M2"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Form8Test, CancelarNoCambiaNadaYLasCuentasSeQuedan) {
    cargar("5\r\n1 0\r\n0 1\r\n10 10\r\n1 1\r\n2 2\r\n");
    Form8& f = abrir();
    resolverEjemplo(f);
    ASSERT_EQ(cmax(f), "20");
    // The 5-job data are first solved with the example answers, so there is an earlier result for
    // the cancel to keep.
    const Problema antes = problema();
    plataforma.mensajes.clear();
    // Dos respuestas aceptadas, una que no vale y, al volver la pregunta, cancelar.
    contar(f, {"1", "1", "2", "1"});
    // nullopt cancels the repeated prompt. Answers 1 and 2 are accepted, "tres" is rejected with
    // the first message, and the cancel produces the second.
    plataforma.textos = {"1", "2", "tres", std::nullopt};
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 2u);
    EXPECT_EQ(plataforma.mensajes[1],
              (Mensaje{"Se ha cancelado la lista de trabajos: el problema no se resuelve.",
                       Botones::Aceptar, Icono::Informacion}));
    // Neither job list changes, the earlier Cmax and result buttons stay, and the typed counts 1,
    // 1, 2, 1 are left in their boxes.
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_EQ(problema().Trabajos2, antes.Trabajos2);
    EXPECT_EQ(cmax(f), "20");
    EXPECT_TRUE(resultados(f));
    const std::array<const char*, 4> cuentas{"1", "1", "2", "1"};
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        EXPECT_EQ(control<QLineEdit>(f, kCajasCuentas[k])->text(), cuentas[k]) << k;
}

TEST_F(Form8Test, UnTiempoNegativoSeRechazaSinTocarNada) {
    // Job 3's M2 time is -10. The solve ends with an exclamation message naming the job, the
    // machine and the value, and shows no results.
    cargar("4\r\n1 0\r\n0 1\r\n10 -10\r\n1 1\r\n");
    Form8& f = abrir();
    const Problema antes = problema();
    resolverEjemplo(f);
    const Mensaje& m = plataforma.ultimoMensaje();
    EXPECT_EQ(m.icono, Icono::Exclamacion);
    EXPECT_TRUE(m.texto.contains("trabajo 3 en la máquina 2 es negativo (-10)"))
        << m.texto.toStdString();
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form8Test, LasCuentasNoSeConservanAlVolverAAbrir) {
    cargar(kEjemplo);
    Form8& f = abrir();
    contar(f, {"1", "1", "1", "1"});
    pulsar(f, "CmdCancelar");
    // procesarEventos lets the cancelled window close before abrir opens a fresh one, whose boxes
    // are back to "0".
    procesarEventos();
    Form8& otra = abrir();
    EXPECT_EQ(control<QLineEdit>(otra, "Text1")->text(), "0");
}

}  // namespace
}  // namespace cronavel
