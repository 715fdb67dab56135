// Los textos de las ventanas en la lengua del entorno: en inglés, ninguno se
// queda en castellano si la traducción lo traduce; en castellano (o en C),
// ninguno sale en inglés y son los de siempre. CTest pasa estas pruebas con
// LANG en en_US.UTF-8, es_ES.UTF-8 y C, y dice en IDIOMA_ESPERADO qué lengua
// deben mostrar.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <set>

#include "core/fichero_datos.h"
#include "core/leer_instancia.h"
#include "core/leer_trabajos.h"
#include "entorno_qt.h"
#include "solvers/con_delta.h"
#include "solvers/grafo_azar.h"
#include "ui/base/motivos.h"
#include "ui/dibujo/diagrama.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/form_grafo.h"
#include "ui/dibujo/form_puntos.h"
#include "ui/dibujo/gantt.h"
#include "ui/plataforma/editor_texto.h"
#include "ui/principal/ayuda.h"
#include "ui/principal/despacho.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"
#include "ui/problemas/form_practica.h"
#include "ui/ventanas/form_ayuda.h"
#include "ui/ventanas/form_datos.h"
#include "ui/ventanas/form_introducir.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmSplash.h"

namespace cronavel {
namespace {

// Only an IDIOMA_ESPERADO of exactly "en" selects the English checks; any other value, or none,
// expects castellano, which is how the C run is treated.
bool esperaIngles() { return qgetenv("IDIOMA_ESPERADO") == "en"; }

// Lo que dice el fichero de la traducción.
struct Traduccion {
    // Textos de origen con una traducción distinta de ellos mismos, y esas
    // traducciones.
    std::set<QString> traducibles;
    std::set<QString> inglesas;
    QStringList pendientes;   // sin traducir, o a medias
    QStringList defectuosas;  // pierden un %1 o un atajo, o lo duplican
};

// Las marcas que un texto pasa a QString::arg y el número de atajos (&x; "&&"
// es un & escrito).
QString firma(const QString& texto) {
    // The markers are sorted so a translation may reorder them: "Trabajo %2 de %1" and "Job %1 of
    // %2" both give "%1,%2 atajos=0".
    QStringList marcas;
    for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(texto)) {
        marcas << m.captured();
    }
    marcas.sort();
    // The text is copied because remove changes its string in place; "&&" is stripped first so an
    // escaped ampersand is not counted, e.g. "A&&B &Salir" becomes "AB &Salir" and gives atajos=1.
    const int atajos = int(QString(texto).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
    return marcas.join(QLatin1Char(',')) + QStringLiteral(" atajos=") + QString::number(atajos);
}

Traduccion leerTraduccion() {
    Traduccion t;
    QFile fichero(QStringLiteral(CRONAVEL_TS));
    if (!fichero.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "No se puede leer " << CRONAVEL_TS;
        return t;
    }
    QXmlStreamReader xml(&fichero);
    QString contexto, origen;
    while (!xml.atEnd()) {
        // Only start elements matter; readElementText consumes each element up to its end tag.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto nombre = xml.name();
        if (nombre == QLatin1String("name")) {
            contexto = xml.readElementText();
        } else if (nombre == QLatin1String("source")) {
            origen = xml.readElementText();
        } else if (nombre == QLatin1String("translation")) {
            const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
            const QString traducido = xml.readElementText();
            const QString quien = contexto + QStringLiteral(": ") + origen;
            // Any type attribute (unfinished, vanished, obsolete) or an empty text counts as
            // pending; only complete translations get the marker and shortcut comparison.
            if (!tipo.isEmpty() || traducido.isEmpty())
                t.pendientes << quien;
            else if (firma(traducido) != firma(origen))
                t.defectuosas << quien;
            // Independent of the check above: even a pending translation is recorded if it has
            // text that differs from the source. Texts translated as themselves are left out of
            // both sets, so they pass in either language.
            if (!traducido.isEmpty() && traducido != origen) {
                t.traducibles.insert(origen);
                t.inglesas.insert(traducido);
            }
        }
    }
    // A parse error fails the test, but whatever was read up to that point is still returned.
    if (xml.hasError()) ADD_FAILURE() << xml.errorString().toStdString();
    return t;
}

const Traduccion& traduccion() {
    // Function-local static: the file is parsed once per process and shared by every test that
    // asks for it.
    static const Traduccion t = leerTraduccion();
    return t;
}

// Un texto visible de una ventana y de dónde sale.
struct Texto {
    QString donde;
    QString texto;
};

// Empty texts are skipped. donde joins class name, object name and kind, e.g. "QPushButton
// CmdSalir texto", so a failure points at the control.
void anotar(std::vector<Texto>& textos, const QObject& o, const char* que, const QString& texto) {
    if (!texto.isEmpty())
        textos.push_back({o.metaObject()->className() + QStringLiteral(" ") + o.objectName() +
                              QStringLiteral(" ") + QString::fromUtf8(que),
                          texto});
}

// Todo lo que una ventana muestra escrito: título, etiquetas, botones, marcos,
// cajas, listas, cabeceras de tablas, menús, acciones y ayudas emergentes.
std::vector<Texto> textosDe(QWidget& ventana) {
    std::vector<Texto> textos;
    anotar(textos, ventana, "título", ventana.windowTitle());
    // findChildren searches the whole tree, not just direct children; the window itself is
    // prepended so its own tooltip is checked as well.
    QList<QWidget*> controles = ventana.findChildren<QWidget*>();
    controles.prepend(&ventana);
    // Each branch that matches the widget's type adds its texts; a widget of none of these types
    // contributes only its tooltip.
    for (QWidget* w : controles) {
        anotar(textos, *w, "ayuda", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) anotar(textos, *l, "texto", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) anotar(textos, *b, "texto", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) anotar(textos, *g, "título", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            anotar(textos, *e, "texto", e->text());
            anotar(textos, *e, "indicación", e->placeholderText());
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) anotar(textos, *c, "elemento", c->itemText(i));
        if (auto* m = qobject_cast<QMenu*>(w)) anotar(textos, *m, "título", m->title());
        // Only views that have a model are read, and only horizontal header data, one entry per
        // column.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i)
                anotar(textos, *v, "cabecera",
                       v->model()->headerData(i, Qt::Horizontal).toString());
    }
    // Actions are gathered from the whole window, so menu actions are included even though their
    // menus are visited separately.
    for (QAction* a : ventana.findChildren<QAction*>()) {
        anotar(textos, *a, "acción", a->text());
        // A tooltip equal to the action text with its ampersands removed adds nothing new and is
        // dropped; only a tooltip that differs is checked.
        anotar(
            textos, *a, "ayuda",
            a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
    }
    return textos;
}

// En inglés, ningún texto sigue en castellano si tiene traducción; en
// castellano, ninguno sale en inglés.
void comprobarLengua(const std::vector<Texto>& textos) {
    // Without this, a window whose texts all failed to be collected would pass with nothing
    // checked.
    ASSERT_FALSE(textos.empty());
    const Traduccion& t = traduccion();
    for (const Texto& x : textos) {
        // Texts found in neither set, such as numbers or names, pass in both runs.
        if (esperaIngles())
            EXPECT_EQ(t.traducibles.count(x.texto), 0u)
                << x.donde.toStdString() << " sigue en castellano: " << x.texto.toStdString();
        else
            EXPECT_EQ(t.inglesas.count(x.texto), 0u)
                << x.donde.toStdString() << " sale en inglés: " << x.texto.toStdString();
    }
}

TEST(TraduccionTest, TodosLosTextosTraducidosConSusMarcasYAtajos) {
    const Traduccion& t = traduccion();
    // More than a hundred translatable texts are required, so an empty or unreadable .ts file
    // cannot pass with both lists empty.
    EXPECT_GT(t.traducibles.size(), 100u);
    EXPECT_TRUE(t.pendientes.empty()) << "Sin traducir: " << t.pendientes.join(u'\n').toStdString();
    EXPECT_TRUE(t.defectuosas.empty())
        << "Otras marcas o atajos: " << t.defectuosas.join(u'\n').toStdString();
}

class VentanasIdiomaTest : public PruebaVentanas {
protected:
    void cargar() {
        // Three jobs are loaded and HayDatos is set, so the windows that are opened here work with
        // loaded data.
        CargarProblema(problema(), ProblemaDeDatos({{1, 4, 10}, {2, 2, 5}, {3, 3, 12}}));
        problema().HayDatos = true;
    }
};

// Cada ventana, abierta como la abre el usuario.
struct Apertura {
    const char* nombre;
    // Returns the opened window so the test can read its texts and then close it.
    std::function<QWidget&(Programa&)> abrir;
};

template <typename T>
Apertura problema(const char* nombre) {
    return {nombre, [](Programa& p) -> QWidget& {
                T& v = p.ventana<T>();
                v.abrir();
                return v;
            }};
}

// Each name becomes the suffix of a test through the generator in INSTANTIATE_TEST_SUITE_P, so it
// must be unique and use only ASCII letters, digits or underscores; hence "Practica" and
// "Presentacion" without accents.
const Apertura kVentanas[] = {
    {"Principal", [](Programa& p) -> QWidget& { return p.ventana<Form_principal>(); }},
    problema<Form1>("Problema1"),
    problema<Form2>("Problema2"),
    problema<Form3>("Problema3"),
    problema<Form4>("Problema4"),
    problema<Form5>("Problema5"),
    problema<Form6>("Problema6"),
    problema<Form7>("Problema7"),
    problema<Form8>("Problema8"),
    {"Datos",
     [](Programa& p) -> QWidget& {
         Form_datos& d = p.ventana<Form_datos>();
         d.abrir(p.problema().Trabajos, kCabeceraResultados);
         return d;
     }},
    {"Introducir",
     [](Programa& p) -> QWidget& {
         Form_introducir& f = p.ventana<Form_introducir>();
         f.abrir(3);
         return f;
     }},
    {"Gantt",
     [](Programa& p) -> QWidget& {
         // The tables are drawn from the loaded jobs before the Gantt window is asked to show
         // them.
         DibujarTablas(p, {&p.problema().Trabajos}, 20);
         Form_Gantt& g = p.ventana<Form_Gantt>();
         g.mostrar();
         return g;
     }},
    {"Puntos",
     [](Programa& p) -> QWidget& {
         Form_Puntos& f = p.ventana<Form_Puntos>();
         f.mostrar({{7.5, 2}, {9, 0}}, 0);
         return f;
     }},
    {"Grafo",
     [](Programa& p) -> QWidget& {
         Form_Grafo& g = p.ventana<Form_Grafo>();
         g.mostrar(nullptr, QString(), std::nullopt);
         return g;
     }},
    {"Practica",
     [](Programa& p) -> QWidget& {
         Form_practica& f = p.ventana<Form_practica>();
         f.abrir(3);
         return f;
     }},
    {"Presentacion",
     [](Programa& p) -> QWidget& {
         frmSplash& s = p.ventana<frmSplash>();
         s.abrir();
         return s;
     }},
    {"AcercaDe",
     [](Programa& p) -> QWidget& {
         frmAbout& a = p.ventana<frmAbout>();
         a.abrir();
         return a;
     }},
    {"Ayuda",
     [](Programa& p) -> QWidget& {
         abrirAyuda(p, kPaginaContenido);
         return p.ventana<Form_ayuda>();
     }},
    {"Editor",
     [](Programa& p) -> QWidget& {
         // Built directly on the program's platform rather than taken from ventana<T>(), then
         // shown like the other windows.
         auto* editor = new EditorTexto(p.plataforma(), QString());
         editor->show();
         return *editor;
     }},
};

class CadaVentanaTest : public VentanasIdiomaTest,
                        public ::testing::WithParamInterface<Apertura> {};

TEST_P(CadaVentanaTest, TextosEnLaLenguaDelEntorno) {
    cargar();
    // Set after cargar and before abrir, so it is already in place when each window opens.
    problema().NumCadenas = 2;
    QWidget& ventana = GetParam().abrir(*programa);
    comprobarLengua(textosDe(ventana));
    ventana.close();
}

// The readable name from kVentanas replaces gtest's numeric index.
INSTANTIATE_TEST_SUITE_P(Ventanas, CadaVentanaTest, ::testing::ValuesIn(kVentanas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// La ayuda muestra sus páginas en la lengua de las ventanas, también la que
// abre F1 en un problema.
TEST_F(VentanasIdiomaTest, AyudaEnLaLenguaDelEntorno) {
    const QString carpeta =
        carpetaAyuda(esperaIngles() ? QStringLiteral("en") : QStringLiteral("es"));
    // The second page is the one F1 opens from problem 4, so both ways of reaching the help are
    // covered.
    for (const QString& pagina : {kPaginaContenido, QStringLiteral("problema4.html")}) {
        abrirAyuda(*programa, pagina);
        auto* navegador = control<QTextBrowser>(programa->ventana<Form_ayuda>(), "Pagina");
        // mid(1) drops the first character of the folder as carpetaAyuda gives it, so it compares
        // with the path part of the page's URL.
        EXPECT_EQ(navegador->source().path(), carpeta.mid(1) + pagina);
        // A non-empty text shows the page was actually loaded, not just that its address was set.
        EXPECT_FALSE(navegador->toPlainText().isEmpty()) << pagina.toStdString();
    }
}

// Textos que las ventanas ponen después de abrirse: resultados, archivo
// mostrado y los mensajes que se construyen en ellas.
TEST_F(VentanasIdiomaTest, TextosQueCambianAlUsarlas) {
    cargar();
    Form3& f3 = programa->ventana<Form3>();
    f3.abrir();
    // The texts are collected after the solve, so the results the window writes are checked too.
    control<QPushButton>(f3, "CmdResolver")->click();
    std::vector<Texto> textos = textosDe(f3);
    f3.close();

    Form_principal& principal = this->principal();
    plataforma.respuestas = {Respuesta::No};
    control<QPushButton>(principal, "CmdSalir")->click();
    // Text3 is set to 0 before CmdIntroducir and to 3 before CmdGenerar; each time, No is queued
    // as the platform's next answer beforehand.
    control<QLineEdit>(principal, "Text3")->setText(QStringLiteral("0"));
    control<QPushButton>(principal, "CmdIntroducir")->click();
    control<QLineEdit>(principal, "Text3")->setText(QStringLiteral("3"));
    plataforma.respuestas = {Respuesta::No};
    control<QPushButton>(principal, "CmdGenerar")->click();
    for (const Texto& x : textosDe(principal)) textos.push_back(x);

    // A fatal check, so a missing message stops the test rather than letting it check fewer texts.
    ASSERT_EQ(plataforma.mensajes.size(), 3u);
    for (const Mensaje& m : plataforma.mensajes) {
        // Message titles and bodies are checked against the translation like any widget text.
        textos.push_back({QStringLiteral("mensaje"), m.texto});
        textos.push_back({QStringLiteral("título del mensaje"), m.titulo});
    }
    comprobarLengua(textos);
}

// La ayuda de una barra del diagrama se compone al pasar el ratón: sus
// líneas, con sus números, en la lengua del entorno.
TEST(DiagramaIdiomaTest, AyudaDeUnaBarraRetrasada) {
    // Worked numbers: fin 5 minus inicio 0 gives the processing time 5, fin 5 minus limite 3 gives
    // the lateness 2, and the second argument 1 appears as "M1".
    const QString ayuda = AyudaDeBarra({.trabajo = 2, .inicio = 0, .fin = 5, .limite = 3}, 1);
    EXPECT_EQ(ayuda.toStdString(),
              esperaIngles() ? "Job: 2\nMachine: M1\nStart: 0\nCompletion: 5\nProcessing time: "
                               "5\nDue date: 3\nLateness (L = C - d): 2\nLate: it completes after "
                               "its due date."
                             : "Trabajo: 2\nMáquina: M1\nInicio: 0\nFin: 5\nTiempo de proceso: "
                               "5\nFecha límite: 3\nDemora (L = C - d): 2\nRetrasado: acaba "
                               "después de su fecha límite.");
}

// Unos cuantos textos conocidos, para ver que la lengua cambia de verdad (y
// que en castellano son exactamente los de siempre, con sus atajos).
struct TextoConocido {
    const char* nombre;
    const char* control;
    // With its & shortcuts, so the castellano check also confirms the shortcuts are unchanged.
    const char* castellano;
    const char* ingles;
};

// Each entry names a control of the main window by object name; the C run expects the castellano
// text.
const TextoConocido kConocidos[] = {
    {"Salir", "CmdSalir", "&Salir", "E&xit"},
    {"Abrir", "CmdAbrir", "A&brir", "Op&en"},
    {"Marco", "Frame1", "Menú principal", "Main menu"},
    {"Opcion2", "Option2", "1 | | F medio con trabajos en cadenas",
     "1 | | mean F with jobs in chains"},
    {"Semilla", "Label3", "Semilla:", "Seed:"},
    {"SinArchivo", "Text1", "No hay archivo cargado", "No file loaded"},
};

class ConocidoTest : public VentanasIdiomaTest,
                     public ::testing::WithParamInterface<TextoConocido> {};

TEST_P(ConocidoTest, EnLaPrincipal) {
    const TextoConocido& c = GetParam();
    // findChild searches by object name in the whole tree; ASSERT_NE stops the case if a control
    // has been renamed.
    QWidget* w = principal().findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(w, nullptr);
    QString texto;
    // Which text is read depends on the control's kind; a control of none of these kinds leaves
    // texto empty, so the comparison fails.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) texto = e->text();
    EXPECT_EQ(texto.toStdString(), esperaIngles() ? c.ingles : c.castellano);
}

INSTANTIATE_TEST_SUITE_P(Principal, ConocidoTest, ::testing::ValuesIn(kConocidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Los rechazos del núcleo que tienen traducción, con su número en su sitio;
// los demás quedan en castellano.
struct MotivoConocido {
    const char* nombre;
    Rechazo rechazo;
    const char* castellano;
    const char* ingles;
};

// Each rejection comes from calling a core reader with invalid input when the array is
// initialized. "0" with a limit of 180 and a missing date for job 2 check that the number lands in
// the right place in the translation; SinTraduccion has the same text in both columns because
// motives without a translation stay in castellano.
const MotivoConocido kMotivos[] = {
    {"SinNumero", LeerNumNodos("", ',').rechazo(), "Introduzca un número de nodos",
     "Enter a number of nodes"},
    {"ConTope", LeerNIntroducir("0", ',', 180).rechazo(),
     "Para introducir los datos a mano, N debe ser un número entero entre 1 y 180.",
     "To type in the data by hand, N must be a whole number between 1 and 180."},
    {"ConTrabajo", LeerTrabajosEscritos({{"1", "1"}, {"2", ""}}, ',').rechazo(),
     "Falta la fecha límite para el trabajo 2", "The due date of job 2 is missing"},
    {"SinTraduccion", LeerDelta("", ',').rechazo(), "Introduzca un valor de delta",
     "Introduzca un valor de delta"},
};

// No window fixture: textoDelMotivo depends only on the translation main loaded before the tests
// ran.
class MotivoTest : public ::testing::TestWithParam<MotivoConocido> {};

TEST_P(MotivoTest, EnLaLenguaDelEntorno) {
    const MotivoConocido& c = GetParam();
    EXPECT_EQ(textoDelMotivo(c.rechazo).toStdString(), esperaIngles() ? c.ingles : c.castellano);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, MotivoTest, ::testing::ValuesIn(kMotivos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
