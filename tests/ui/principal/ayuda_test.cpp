// La ayuda: F1 abre la página de la ventana donde se pulsa, el menú "A&yuda"
// abre el contenido, todo enlace de las páginas lleva a una página y un ancla
// que existen, y el índice, la búsqueda y los botones de la ventana.

#include "ui/ventanas/form_ayuda.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <set>

#include "prueba_problema.h"
#include "ui/principal/ayuda.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

// Fixture that finds the open help window and reads the page it shows and its browser control;
// pulsarF1 sends the key the way a user would.
class AyudaTest : public PruebaProblema {
protected:
    Form_ayuda& ayuda() {
        Form_ayuda* a = programa->abierta<Form_ayuda>();
        // Throwing here makes a test fail at once when it expected the help window, instead of
        // using a null pointer.
        if (!a) throw std::runtime_error("La ventana de ayuda no está abierta");
        return *a;
    }
    // Converted to std::string so that gtest prints the page name when a check fails.
    std::string pagina() { return ayuda().paginaActual().toStdString(); }
    QTextBrowser& navegador() { return *control<QTextBrowser>(ayuda(), "Pagina"); }

    // F1 en el control que tiene el foco en `ventana`, o en la ventana.
    static void pulsarF1(QWidget& ventana) {
        // The key goes to the focused child when there is one, because the page opened depends on
        // where F1 is pressed.
        QTest::keyClick(ventana.focusWidget() ? ventana.focusWidget() : &ventana, Qt::Key_F1);
    }
};

// Parameterised by problem number; the Range below gives 1 to 8.
class F1ProblemaTest : public AyudaTest, public ::testing::WithParamInterface<int> {};

TEST_P(F1ProblemaTest, AbreLaPaginaDeSuProblema) {
    const int n = GetParam();
    // El problema 2 pregunta antes el número de cadenas.
    if (n == 2) plataforma.textos.push_back(QStringLiteral("2"));
    Form_principal& f = principal();
    // For n = 3 this builds "Option3"; the radio button must be checked before CmdAceptar so that
    // the matching problem window opens.
    control<QRadioButton>(f, QStringLiteral("Option%1").arg(n).toLatin1().constData())
        ->setChecked(true);
    pulsar(f, "CmdAceptar");
    QWidget* ventana = nullptr;
    // Finds the problem's window among the visible top-level widgets by its object name, for
    // example Form3 for n = 3.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QStringLiteral("Form%1").arg(n)) ventana = w;
    ASSERT_TRUE(ventana);

    pulsarF1(*ventana);
    EXPECT_TRUE(ayuda().isVisible());
    EXPECT_EQ(pagina(), QStringLiteral("problema%1.html").arg(n).toStdString());
    // The title must start with "Problema n:", so a page that exists but describes another problem
    // also fails.
    EXPECT_TRUE(navegador().documentTitle().startsWith(QStringLiteral("Problema %1:").arg(n)))
        << navegador().documentTitle().toStdString();
}

// Range excludes its end, giving tests Form1 to Form8.
INSTANTIATE_TEST_SUITE_P(Problemas, F1ProblemaTest, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Form" + std::to_string(info.param);
                         });

TEST_F(AyudaTest, FueraDeLosProblemasF1YElMenuAbrenElContenido) {
    // Loads data first, because CmdVer starts disabled while no file is loaded.
    cargarPrevio();
    Form_principal& f = principal();
    pulsar(f, "CmdVer");
    Form_datos* datos = programa->abierta<Form_datos>();
    ASSERT_TRUE(datos);
    pulsarF1(*datos);
    EXPECT_EQ(pagina(), "indice.html");

    // Moves to another page first, so the next check shows that F1 on the main window returns to
    // indice.html rather than staying put.
    ayuda().mostrar(QStringLiteral("problema3.html"));
    pulsarF1(f);
    EXPECT_EQ(pagina(), "indice.html");

    // "A&yuda" es el último menú de la principal; su entrada muestra F1.
    const QList<QAction*> menus = f.findChild<QMenuBar*>()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.last()->text(), QStringLiteral("A&yuda"));
    auto* contenido = f.findChild<QAction*>(QStringLiteral("mnuAyudaContenido"));
    ASSERT_TRUE(contenido);
    EXPECT_EQ(contenido->text(), QStringLiteral("&Contenido"));
    EXPECT_EQ(contenido->shortcut(), QKeySequence(Qt::Key_F1));
    // Moves away again so that the menu entry is seen to bring back the contents page.
    ayuda().mostrar(QStringLiteral("problema3.html"));
    contenido->trigger();
    EXPECT_EQ(pagina(), "indice.html");
}

// Los href de un fichero HTML, que además debe ser XML bien formado.
QStringList hrefs(const QString& fichero) {
    QFile f(fichero);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
    QStringList v;
    // Reading the file as XML rather than HTML makes any page that is not well formed fail here,
    // reporting its line number.
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.attributes().hasAttribute(QStringLiteral("href")))
            v.push_back(xml.attributes().value(QStringLiteral("href")).toString());
    }
    EXPECT_FALSE(xml.hasError()) << fichero.toStdString() << ":" << xml.lineNumber() << ": "
                                 << xml.errorString().toStdString();
    return v;
}

// Las anclas de un documento tal como las conoce el visor.
std::set<QString> anclas(const QTextDocument& documento) {
    // Anchor names live in the character formats of the text fragments once QTextDocument has
    // parsed the page, so every fragment of every block is scanned.
    std::set<QString> v;
    for (QTextBlock b = documento.begin(); b != documento.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& nombre : it.fragment().charFormat().anchorNames()) v.insert(nombre);
    return v;
}

TEST_F(AyudaTest, CadaEnlaceLlevaAUnaPaginaYUnAnclaQueExisten) {
    abrirAyuda(*programa, kPaginaContenido);
    QTextBrowser& b = navegador();
    // Both language folders must list the same .html names, compared in QDir's sorted order.
    const QStringList esp = QDir(carpetaAyuda(QStringLiteral("es"))).entryList({"*.html"});
    EXPECT_EQ(esp, QDir(carpetaAyuda(QStringLiteral("en"))).entryList({"*.html"}))
        << "Las dos lenguas deben tener las mismas páginas";
    for (const char* idioma : {"es", "en"}) {
        const QString carpeta = carpetaAyuda(QString::fromLatin1(idioma));
        const QStringList paginas = QDir(carpeta).entryList({"*.html"});
        std::set<QString> alcanzadas;
        for (const QString& pagina : paginas) {
            SCOPED_TRACE((carpeta + pagina).toStdString());
            // carpetaAyuda gives a resource path, so prefixing "qrc" gives a URL that the browser
            // loads and against which relative hrefs resolve.
            const QUrl direccion(QStringLiteral("qrc") + carpeta + pagina);
            b.setSource(direccion);
            EXPECT_FALSE(b.documentTitle().isEmpty());
            for (const QString& href : hrefs(carpeta + pagina)) {
                SCOPED_TRACE(href.toStdString());
                const QUrl destino = direccion.resolved(QUrl(href));
                // Turns the resolved URL back into a resource path by putting ":" before its path.
                const QString fichero = QStringLiteral(":") + destino.path();
                ASSERT_TRUE(QFile::exists(fichero));
                // Targets that are not pages, such as images, only need to exist.
                if (!fichero.endsWith(QStringLiteral(".html"))) continue;
                // Los enlaces no saltan de una lengua a otra.
                EXPECT_TRUE(fichero.startsWith(carpeta));
                // Pages recorded here are the ones reachable from some link; any page left out
                // fails the check after the loop.
                alcanzadas.insert(destino.fileName());
                if (destino.hasFragment()) {
                    // A separate browser loads the target, so the anchor is looked up in that
                    // page's document and b keeps the page being scanned.
                    QTextBrowser otro;
                    otro.setSource(destino);
                    EXPECT_TRUE(anclas(*otro.document()).count(destino.fragment()));
                }
            }
        }
        // Toda página se alcanza desde alguna otra.
        for (const QString& pagina : paginas)
            EXPECT_TRUE(alcanzadas.count(pagina)) << (carpeta + pagina).toStdString();
    }
}

TEST_F(AyudaTest, ElIndiceEsElContenidoYSusPaginas) {
    abrirAyuda(*programa, QStringLiteral("problema1.html"));
    auto* indice = control<QListWidget>(ayuda(), "Indice");
    // The index has one entry for each .html page in the Spanish folder.
    ASSERT_EQ(indice->count(),
              QDir(carpetaAyuda(QStringLiteral("es"))).entryList({"*.html"}).size());
    EXPECT_EQ(indice->item(0)->text(), QStringLiteral("Contenido"));
    // Row 0 is the contents and row 2 is problem 1, so row 5 below is problem4.html.
    EXPECT_EQ(indice->item(2)->text(), QStringLiteral("Problema 1: 1 | prec | fmax"));
    // La página mostrada está elegida en el índice, y elegir otra la muestra.
    EXPECT_EQ(indice->currentRow(), 2);
    indice->setCurrentRow(5);
    EXPECT_EQ(pagina(), "problema4.html");
}

TEST_F(AyudaTest, LaBusquedaNoDistingueTildesNiMayusculasYExigeTodasLasPalabras) {
    abrirAyuda(*programa, QStringLiteral("problema1.html"));
    auto* indice = control<QListWidget>(ayuda(), "Indice");
    auto* buscar = control<QLineEdit>(ayuda(), "TextBuscar");
    // Collects the texts of the index entries that the search left visible.
    const auto visibles = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < indice->count(); ++i)
            if (!indice->item(i)->isHidden()) v.push_back(indice->item(i)->text().toStdString());
        return v;
    };
    // Capitals and a missing accent still match "máquina", and only pages containing both words
    // stay visible.
    buscar->setText(QStringLiteral("MAQUINA intermedia"));
    EXPECT_EQ(visibles(), std::vector<std::string>{"Problema 7: F3 | | Cmax con máquina dominada"});

    // Intro lleva a la primera aparición en la siguiente página que las
    // tiene, y otra vez Intro, a la siguiente aparición.
    QTest::keyClick(buscar, Qt::Key_Return);
    EXPECT_EQ(pagina(), "problema7.html");
    // The selection shows the page's own accented text, and extraSelections holds the highlighted
    // matches.
    EXPECT_EQ(navegador().textCursor().selectedText(), QStringLiteral("máquina"));
    EXPECT_FALSE(navegador().extraSelections().isEmpty());
    const int primera = navegador().textCursor().selectionStart();
    QTest::keyClick(buscar, Qt::Key_Return);
    // A second Return moves the selection to a later match of the same word.
    EXPECT_GT(navegador().textCursor().selectionStart(), primera);
    EXPECT_EQ(navegador().textCursor().selectedText().toLower(), QStringLiteral("máquina"));

    buscar->clear();
    // Clearing the search makes every entry visible again and removes the highlights.
    EXPECT_EQ(static_cast<int>(visibles().size()), indice->count());
    EXPECT_TRUE(navegador().extraSelections().isEmpty());
}

TEST_F(AyudaTest, LosBotonesRecorrenLoVisto) {
    abrirAyuda(*programa, QStringLiteral("problema6.html"));
    Form_ayuda& a = ayuda();
    auto* atras = control<QPushButton>(a, "CmdAtras");
    auto* adelante = control<QPushButton>(a, "CmdAdelante");
    // Back is disabled while only the first page has been shown.
    EXPECT_FALSE(atras->isEnabled());
    a.mostrar(QStringLiteral("problema8.html"));
    ASSERT_TRUE(atras->isEnabled());
    pulsar(a, "CmdAtras");
    EXPECT_EQ(pagina(), "problema6.html");
    ASSERT_TRUE(adelante->isEnabled());
    pulsar(a, "CmdAdelante");
    EXPECT_EQ(pagina(), "problema8.html");
    pulsar(a, "CmdContenido");
    EXPECT_EQ(pagina(), "indice.html");
    // Escape closes the help window; events are processed so that the close has happened before
    // abierta is checked.
    QTest::keyClick(&a, Qt::Key_Escape);
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_ayuda>(), nullptr);
}

}  // namespace
}  // namespace cronavel
