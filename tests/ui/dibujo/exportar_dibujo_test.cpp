/*
 * Tests the Gantt surface's export actions: saving as PNG, PDF or another image format, copying to
 * the clipboard, and printing. The fixture draws a two-machine diagram and its title lines without
 * ever showing the window. Each test triggers a named QAction while the `plataforma` double
 * answers file and print dialogs from queued values and records every message. PNGs and clipboard
 * images are checked by sampling pixels at the bars. PDFs are checked with pdfinfo, pdftotext and
 * pdfimages for page count, A4 landscape size, words, letter height and the absence of raster
 * images.
 */
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "entorno_qt.h"
#include "ui/base/twips.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

// Un diagrama de dos máquinas anotado en una ventana que no se ha mostrado:
// lo exportado sale de lo anotado, no de la pantalla.
class ExportarDibujoTest : public PruebaVentanas {
protected:
    ExportarDibujoTest() {
        Superficie& s = superficie();
        s.fijarLugar(250, 250, 14400, 4320);
        DibujarEjes(*programa, 2, 12);
        // Three bars: machine 1 from 0 to 4 and 4 to 9, machine 2 from 4 to 10. comprobarBarras
        // expects three boxes, and comprobarPdf looks for these numbers as words.
        DibujarTrabajo(*programa, 1, 0, 4, Trabajo{3});
        DibujarTrabajo(*programa, 1, 4, 9, Trabajo{1});
        DibujarTrabajo(*programa, 2, 4, 10, Trabajo{3});
        // These title strings become the "Problema", "F2" and "Cmax" words that comprobarPdf
        // requires on each page.
        Gantt& g = gantt().grafico().editar();
        g.problema = QStringLiteral("Problema 6: F2 | | Cmax");
        g.objetivo = QStringLiteral("Cmax = 10");
    }

    Form_Gantt& gantt() { return programa->ventana<Form_Gantt>(); }
    Superficie& superficie() { return gantt().superficie(); }

    // On a missing name it records a failure and returns a fresh, unconnected action, so the
    // caller still gets a reference instead of dereferencing null.
    QAction& accion(const char* nombre) {
        auto* a = superficie().findChild<QAction*>(QString::fromLatin1(nombre));
        if (!a) ADD_FAILURE() << "No existe la acción " << nombre;
        return a ? *a : *superficie().addAction(QString());
    }

    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    // Guarda con "Guardar imagen..." contestando `nombre` al diálogo.
    void guardarComo(const QString& nombre) {
        // The queued path is what the save dialog double answers; it has to be queued before the
        // action is triggered.
        plataforma.ficherosGuardar.push_back(ruta(nombre));
        accion("mnuGuardarImagen").trigger();
    }

    // Cada barra se ve con su color a un cuarto de su alto, lejos de los números.
    void comprobarBarras(const QImage& imagen) {
        // Pixel coordinates are only valid if the exported image has the surface's size.
        ASSERT_EQ(imagen.size(), superficie().size());
        int barras = 0;
        for (const Primitiva& p : superficie().primitivas()) {
            if (p.tipo != Primitiva::Tipo::Caja) continue;
            ++barras;
            // Samples the horizontal middle, a quarter of the way down. Example: a bar from y 1000
            // to 1400 twips is sampled at y 1100, clear of the centred labels.
            const QPoint dentro = puntoTwips((p.desde.x() + p.hasta.x()) / 2,
                                             p.desde.y() + (p.hasta.y() - p.desde.y()) / 4);
            EXPECT_EQ(imagen.pixelColor(dentro), p.color) << "barra " << barras;
        }
        EXPECT_EQ(barras, 3);
        // A top-right corner pixel checks that the background is opaque white.
        EXPECT_EQ(imagen.pixelColor(imagen.width() - 2, 2), QColor(Qt::white));
    }

    static QString salidaDe(const QString& programa, const QStringList& argumentos) {
        QProcess proceso;
        proceso.start(programa, argumentos);
        // A timeout or non-zero exit records a failure, but whatever output was read is still
        // returned, so later checks fail with their own messages.
        if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0)
            ADD_FAILURE() << programa.toStdString()
                          << " falló: " << proceso.readAllStandardError().toStdString();
        return QString::fromUtf8(proceso.readAllStandardOutput());
    }

    // Las palabras de un PDF con su caja en puntos (pdftotext -bbox).
    struct Palabra {
        QString texto;
        int pagina;
        double alto;
    };
    static std::vector<Palabra> palabras(const QString& fichero) {
        const QString html = salidaDe(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), fichero, QStringLiteral("-")});
        // Splitting at "<page " puts the document header in piece 0, so real pages are numbered
        // from 1.
        static const QRegularExpression kPagina(QStringLiteral("<page "));
        static const QRegularExpression kPalabra(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        std::vector<Palabra> r;
        int pagina = 0;
        for (const QString& trozo : html.split(kPagina)) {
            for (auto it = kPalabra.globalMatch(trozo); it.hasNext();) {
                const auto m = it.next();
                r.push_back(
                    {m.captured(5), pagina, m.captured(4).toDouble() - m.captured(2).toDouble()});
            }
            ++pagina;
        }
        return r;
    }

    // PDF con vectores en páginas A4 apaisadas: los rótulos y los números
    // como texto, la línea de título en cada página, letras de 8 puntos o
    // más y ninguna imagen.
    void comprobarPdf(const QString& fichero, int paginas = 1) {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
        EXPECT_TRUE(f.read(5) == "%PDF-");
        const QString info = salidaDe(QStringLiteral("pdfinfo"), {fichero});
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas))))
            << info.toStdString();
        // A4 apaisado: 297 × 210 mm son 842 × 595 puntos.
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
            << info.toStdString();
        const std::vector<Palabra> todas = palabras(fichero);
        // Sized paginas + 1 so that page k sits at index k; index 0 stays empty.
        std::vector<QStringList> porPagina(static_cast<std::size_t>(paginas) + 1);
        for (const Palabra& p : todas)
            if (p.pagina >= 1 && p.pagina <= paginas)
                porPagina[static_cast<std::size_t>(p.pagina)] << p.texto;
        for (int k = 1; k <= paginas; ++k)
            for (const char* titulo : {"Problema", "F2", "Cmax", "M1", "M2"})
                EXPECT_TRUE(porPagina[static_cast<std::size_t>(k)].contains(titulo))
                    << titulo << " no está en la página " << k;
        QStringList juntas;
        for (const QStringList& p : porPagina) juntas << p;
        // The bar numbers are checked across all pages together, since a zoomed diagram spreads
        // them over several pages.
        for (const char* rotulo : {"3", "1", "4", "9", "10"})
            EXPECT_TRUE(juntas.contains(rotulo)) << rotulo << " no está en el texto";
        // La caja de una palabra mide el ascenso más el descenso de su letra:
        // con 8 puntos, 8 veces lo que miden por punto.
        const QFont letra = superficie().font();
        const QFontMetricsF m(letra);
        // Text height per point of letter size: ascent plus descent in pixels, divided by the size
        // in pixels (points × dpi / 72). Example: at 1.15 per point, an 8-point word must measure
        // at least 9.2 minus the 0.05 tolerance.
        const double porPunto =
            (m.ascent() + m.descent()) / (letra.pointSizeF() * puntosPorPulgada() / 72);
        for (const Palabra& p : todas)
            EXPECT_GE(p.alto, 8 * porPunto - 0.05)
                << p.texto.toStdString() << " en la página " << p.pagina << " mide " << p.alto;
        const QStringList imagenes =
            salidaDe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fichero})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // pdfimages -list prints a header line and a rule even when there are no images, so any
        // image would make the count larger.
        EXPECT_EQ(imagenes.size(), 2) << "solo la cabecera de la lista, sin imágenes";
    }

    // The folder is deleted with the fixture. carpeta points into it, so emptiness checks only see
    // what the exports wrote.
    QTemporaryDir carpetaTemporal;
    QDir carpeta{carpetaTemporal.path()};
};

TEST_F(ExportarDibujoTest, MenuContextualConSusAtajos) {
    EXPECT_EQ(superficie().contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList textos;
    QStringList atajos;
    for (const QAction* a : superficie().actions()) {
        textos << a->text();
        atajos << a->shortcut().toString();
    }
    EXPECT_EQ(textos, QStringList({"Guardar imagen...", "Copiar", "Imprimir..."}));
    EXPECT_EQ(atajos, QStringList({"Ctrl+S", "Ctrl+C", "Ctrl+P"}));
}

TEST_F(ExportarDibujoTest, LosAtajosFuncionanEnLaVentana) {
    gantt().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gantt()));
    // A nullopt answer cancels the dialog. The test checks only that each shortcut reached its
    // dialog.
    plataforma.ficherosGuardar.push_back(std::nullopt);
    QTest::keyClick(&gantt(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(plataforma.dialogosGuardar.size(), 1u);
    plataforma.impresiones.push_back(std::nullopt);
    QTest::keyClick(&gantt(), Qt::Key_P, Qt::ControlModifier);
    // The queued print answer was consumed, which shows the print dialog was asked.
    EXPECT_TRUE(plataforma.impresiones.empty());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&gantt(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(ExportarDibujoTest, PngDelTamanoDelDibujoConLosColoresDeLasBarras) {
    guardarComo(QStringLiteral("diagrama.png"));
    EXPECT_TRUE(plataforma.mensajes.empty());
    const DialogoFichero& d = plataforma.dialogosGuardar.at(0);
    // Description|pattern pairs. Index 1 selects the first pair, PNG.
    EXPECT_EQ(d.filtro, "Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf");
    EXPECT_EQ(d.indiceFiltro, 1);
    QImage imagen;
    ASSERT_TRUE(imagen.load(ruta(QStringLiteral("diagrama.png")), "PNG"));
    comprobarBarras(imagen);
}

TEST_F(ExportarDibujoTest, PdfEnUnaPaginaA4ApaisadaConElTitulo) {
    guardarComo(QStringLiteral("diagrama.pdf"));
    EXPECT_TRUE(plataforma.mensajes.empty());
    comprobarPdf(ruta(QStringLiteral("diagrama.pdf")));
}

TEST_F(ExportarDibujoTest, AcercadoSeRepartePorPaginasQueRepitenElTitulo) {
    // At zoom 3 the diagram spans three pages, and each page must repeat the title line.
    superficie().fijarZoom(3);
    guardarComo(QStringLiteral("acercado.pdf"));
    EXPECT_TRUE(plataforma.mensajes.empty());
    comprobarPdf(ruta(QStringLiteral("acercado.pdf")), 3);
}

struct CasoNombre {
    const char* nombre;
    const char* elegido;
    const char* escrito;
    const char* cabecera;
};

class NombreImagenTest : public ExportarDibujoTest,
                         public ::testing::WithParamInterface<CasoNombre> {};

// The written name and the file's leading bytes show which format was chosen. A name without an
// extension gets ".png" added, and the check on ".PDF" shows the extension is matched without
// regard to case.
TEST_P(NombreImagenTest, LaExtensionDecideElFormato) {
    const CasoNombre& c = GetParam();
    guardarComo(QString::fromUtf8(c.elegido));
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_EQ(carpeta.entryList(QDir::Files), QStringList(QString::fromUtf8(c.escrito)));
    QFile f(ruta(QString::fromUtf8(c.escrito)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads exactly as many bytes as the expected signature.
    EXPECT_TRUE(f.read(qstrlen(c.cabecera)) == QByteArray(c.cabecera));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreImagenTest,
    ::testing::Values(CasoNombre{"Png", "a.png", "a.png", "\x89PNG"},
                      CasoNombre{"PdfEnMayusculas", "a.PDF", "a.PDF", "%PDF"},
                      CasoNombre{"SinExtension", "informe", "informe.png", "\x89PNG"},
                      CasoNombre{"OtroFormatoDeImagen", "a.jpg", "a.jpg", "\xFF\xD8\xFF"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ExportarDibujoTest, UnaExtensionQueNoEsDeImagenSeRechazaSinEscribir) {
    guardarComo(QStringLiteral("grafico.txt"));
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    const QString& texto = plataforma.mensajes[0].texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No se puede guardar el dibujo como grafico.txt")))
        << texto.toStdString();
    // The rejection lists the accepted extensions.
    for (const char* valida : {".pdf", ".png", ".jpg"})
        EXPECT_TRUE(texto.contains(QLatin1String(valida))) << valida;
    EXPECT_TRUE(carpeta.isEmpty());
}

TEST_F(ExportarDibujoTest, CancelarNoEscribeNada) {
    plataforma.ficherosGuardar.push_back(std::nullopt);
    accion("mnuGuardarImagen").trigger();
    plataforma.impresiones.push_back(std::nullopt);
    accion("mnuImprimir").trigger();
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_TRUE(carpeta.isEmpty());
}

TEST_F(ExportarDibujoTest, UnFalloSeAvisaYNoDejaNadaAMedias) {
    // A folder named like the target file makes the second save fail.
    ASSERT_TRUE(carpeta.mkdir(QStringLiteral("sitio.pdf")));
    guardarComo(QStringLiteral("no_existe/diagrama.png"));
    guardarComo(QStringLiteral("sitio.pdf"));  // una carpeta, no un fichero
    ASSERT_EQ(plataforma.mensajes.size(), 2u);
    EXPECT_EQ(plataforma.mensajes[0],
              (Mensaje{"No se puede escribir el fichero diagrama.png: la carpeta no existe.",
                       Botones::Aceptar, Icono::Ninguno, "Cronavel"}));
    EXPECT_EQ(plataforma.mensajes[1].texto,
              "No se puede escribir el fichero sitio.pdf: ya existe una carpeta con ese nombre.");
    // Printing to a path inside a missing folder must fail with its own message.
    plataforma.impresiones.push_back(ruta(QStringLiteral("no_existe/impreso.pdf")));
    accion("mnuImprimir").trigger();
    ASSERT_EQ(plataforma.mensajes.size(), 3u);
    EXPECT_EQ(plataforma.mensajes[2], (Mensaje{"No se puede imprimir el dibujo.", Botones::Aceptar,
                                               Icono::Ninguno, "Cronavel"}));
    // Hidden entries are listed too, so a leftover temporary file would also fail the check.
    EXPECT_TRUE(carpeta.entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportarDibujoTest, CopiarDejaLaImagenEnElPortapapeles) {
    QGuiApplication::clipboard()->clear();
    accion("mnuCopiar").trigger();
    // The clipboard image must pass the same pixel check as the saved PNG.
    comprobarBarras(QGuiApplication::clipboard()->image());
}

TEST_F(ExportarDibujoTest, ImprimirEnUnaPaginaConVectores) {
    plataforma.impresiones.push_back(ruta(QStringLiteral("impreso.pdf")));
    accion("mnuImprimir").trigger();
    EXPECT_TRUE(plataforma.mensajes.empty());
    comprobarPdf(ruta(QStringLiteral("impreso.pdf")));
}

}  // namespace
}  // namespace cronavel
