/*
 * Renders a surface's drawing away from the screen. Paginar chooses the drawing and each page's
 * framing; pintarPaginas paints those frames, and pintarAnexo adds text pages through the same
 * new-page callback, so PDF and printer share one path. Image and clipboard output go through
 * imagenDibujo. guardarDibujo composes either format in a memory buffer and hands it to
 * EscribirFichero in a single call.
 */
#include "ui/dibujo/exportar_dibujo.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/base/twips.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/escribir_fichero.h"

namespace cronavel {

namespace {

// Las letras del papel no bajan de este tamaño.
constexpr double kPuntosMinimos = 8;
// La letra del texto que sigue al dibujo en el papel.
constexpr double kPuntosAnexo = 9;
// El ancho mayor de una imagen, en píxeles.
constexpr int kAnchoImagen = 16384;

// Los dispositivos de papel trabajan a la resolución de la pantalla: los
// píxeles del dibujo valen tal cual y las letras guardan su tamaño en puntos.
int resolucionPantalla() { return static_cast<int>(std::lround(puntosPorPulgada())); }

// Pinta las páginas en el pintor, pasando de página con `nuevaPagina`.
bool pintarPaginas(QPainter& pintor, const Superficie& superficie, QSizeF papel,
                   const std::function<bool()>& nuevaPagina) {
    const Paginas paginas = Paginar(superficie, papel);
    for (std::size_t k = 0; k < paginas.encuadres.size(); ++k) {
        // Once the painter has begun, the first page already exists, so only later frames request
        // a new page. A refused page stops painting.
        if (k > 0 && !nuevaPagina()) return false;
        pintor.setClipRect(QRect(QPoint(0, 0), tamanoTwips(papel.width(), papel.height())));
        PintarDibujo(pintor, paginas.dibujo, superficie.font(), paginas.encuadres[k]);
    }
    return true;
}

// Pinta `texto` en páginas nuevas, renglón a renglón, partiendo los que no
// caben a lo ancho.
bool pintarAnexo(QPainter& pintor, const QString& texto, QSizeF papel,
                 const std::function<bool()>& nuevaPagina) {
    if (texto.isEmpty()) return true;
    // The annex always starts on a fresh page after the drawing.
    if (!nuevaPagina()) return false;
    QFont letra = pintor.font();
    letra.setPointSizeF(kPuntosAnexo);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    const QRect pagina(QPoint(0, 0), tamanoTwips(papel.width(), papel.height()));
    pintor.setClipRect(pagina);
    int y = 0;
    for (const QString& renglon : texto.split(u'\n')) {
        // An empty line is measured as a space so it still advances by one line height. Word-wrap
        // measuring gives the wrapped height of long lines.
        const QRect caja = pintor.boundingRect(QRect(0, 0, pagina.width(), pagina.height()),
                                               Qt::TextWordWrap, renglon.isEmpty() ? " " : renglon);
        // The y > 0 test lets a line taller than the page be drawn at the top instead of asking
        // for new pages forever.
        if (y > 0 && y + caja.height() > pagina.height()) {
            if (!nuevaPagina()) return false;
            y = 0;
        }
        pintor.drawText(QRect(0, y, pagina.width(), caja.height()), Qt::TextWordWrap, renglon);
        y += caja.height();
    }
    return true;
}

bool escribirPdf(const Superficie& superficie, QIODevice& destino, const QString& titulo,
                 const QString& anexo) {
    QPdfWriter pdf(&destino);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("Cronavel"));
    pdf.setResolution(resolucionPantalla());
    pdf.setPageLayout(PaginaA4());
    QPainter pintor;
    if (!pintor.begin(&pdf)) return false;
    // With the screen resolution set, the writer's size converted by aTwips gives the usable paper
    // in the same twips the drawing uses.
    const QSizeF papel(aTwips(pdf.width()), aTwips(pdf.height()));
    const auto nueva = [&pdf] { return pdf.newPage(); };
    const bool pintado =
        pintarPaginas(pintor, superficie, papel, nueva) && pintarAnexo(pintor, anexo, papel, nueva);
    // end() runs first, so the painter is always closed even when painting failed. Both steps must
    // succeed.
    return pintor.end() && pintado;
}

QStringList extensionesImagen() {
    QStringList r;
    for (const QByteArray& f : QImageWriter::supportedImageFormats())
        r << QString::fromLatin1(f).toLower();
    r.removeDuplicates();
    r.sort();
    return r;
}

}  // namespace

QPageLayout PaginaA4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

Paginas Paginar(const Superficie& superficie, QSizeF papel) {
    Paginas r;
    if (superficie.conProductor()) {
        // Dibujado para el papel: a lo alto cabe; a lo ancho, lo que se
        // mueve sigue de página en página tras la franja fija.
        r.dibujo = superficie.dibujoPara(papel);
        const double ancho = r.dibujo.tamano.width();
        // Each page repeats the fixed strip and continues where the last one stopped. The advance
        // is never below half a page. For example, with paper 15000 and a 3000 strip the advance
        // is 12000, so a drawing 40000 wide needs 1 + ceil(25000/12000) = 4 columns. The 1e-9
        // keeps an exact fit from adding an empty page.
        const double avance = std::max(papel.width() - r.dibujo.franjaFija, papel.width() / 2);
        const int columnas =
            ancho > papel.width()
                ? 1 + static_cast<int>(std::ceil((ancho - papel.width()) / avance - 1e-9))
                : 1;
        for (int c = 0; c < columnas; ++c) r.encuadres.push_back({{c * avance, 0}, papel, 1});
        return r;
    }
    r.dibujo = superficie.dibujo();
    const QSizeF tamano = r.dibujo.tamano;
    // An empty drawing still gets one blank page.
    if (tamano.isEmpty()) {
        r.encuadres.push_back({{}, papel, 1});
        return r;
    }
    const double letra = superficie.font().pointSizeF();
    // minima is the smallest scale at which the font still reaches 8 points. A 10-point font gives
    // 0.8; a font of 8 points or less, or one with no point size, allows no reduction.
    const double minima = letra > 0 ? std::min(1.0, kPuntosMinimos / letra) : 1.0;
    // This is the scale that fits one page, never above 1, raised to minima when needed. For
    // example, a 30000×10000 drawing on 15000×10000 paper would fit at 0.5, but a 10-point font
    // keeps it at 0.8. That gives ceil(24000/15000) = 2 columns and 1 row.
    const double escala = std::max(
        minima, std::min({1.0, papel.width() / tamano.width(), papel.height() / tamano.height()}));
    const auto piezas = [](double largo, double hueco) {
        return std::max(1, static_cast<int>(std::ceil(largo / hueco - 1e-9)));
    };
    const int columnas = piezas(tamano.width() * escala, papel.width());
    const int filas = piezas(tamano.height() * escala, papel.height());
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            r.encuadres.push_back(
                {{c * papel.width() / escala, f * papel.height() / escala}, papel, escala});
    return r;
}

Resultado<FormatoDibujo> FormatoDeFichero(const QString& ruta) {
    const QString extension = QFileInfo(ruta).suffix().toLower();
    // With no extension, the path gains .png and is saved as PNG.
    if (extension.isEmpty()) return FormatoDibujo{ruta + QStringLiteral(".png"), "png"};
    // PDF is checked before the image writer's list.
    if (extension == QStringLiteral("pdf")) return FormatoDibujo{ruta, "PDF"};
    const QStringList imagenes = extensionesImagen();
    if (imagenes.contains(extension)) return FormatoDibujo{ruta, extension.toLatin1()};
    QStringList validas{QStringLiteral(".pdf")};
    for (const QString& e : imagenes) validas << QLatin1Char('.') + e;
    return Rechazo{QCoreApplication::translate("Dibujo",
                                               "No se puede guardar el dibujo como %1: los dibujos "
                                               "se guardan como %2 (sin extensión, como .png).")
                       .arg(QFileInfo(ruta).fileName(), validas.join(QStringLiteral(", ")))
                       .toStdString()};
}

QImage imagenDibujo(const Superficie& superficie) {
    Dibujo dibujo = superficie.dibujo();
    double escala = 1;
    const double anchoMaximo = aTwips(kAnchoImagen);
    // Only drawings wider than the 16384-pixel limit are reduced.
    if (dibujo.tamano.width() > anchoMaximo) {
        if (superficie.conProductor()) {
            // Con menos zoom cabe; la escala de lo fijo no cambia.
            const double zoom =
                std::max(1.0, superficie.zoom() * (anchoMaximo - dibujo.franjaFija) /
                                  std::max(1.0, dibujo.tamano.width() - dibujo.franjaFija));
            dibujo = superficie.dibujoPara(superficie.visibleTwips(), zoom);
        }
        // Whatever is still too wide is shrunk uniformly. This covers drawings without a producer
        // and drawings already too wide at zoom 1.
        escala = std::min(1.0, anchoMaximo / dibujo.tamano.width());
    }
    const QSizeF tamano = dibujo.tamano * escala;
    const qreal densidad = superficie.devicePixelRatioF();
    // The pixel size is multiplied by the device pixel ratio and the ratio is stored on the image.
    // Painting stays in logical units while the image keeps the screen's sharpness.
    QImage imagen((QSizeF(tamanoTwips(tamano.width(), tamano.height())) * densidad).toSize(),
                  QImage::Format_RGB32);
    imagen.setDevicePixelRatio(densidad);
    // Las letras se miden con la resolución de la imagen: la de la pantalla.
    const int puntosPorMetro = static_cast<int>(std::lround(puntosPorPulgada() / 0.0254));
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
    QPainter pintor(&imagen);
    PintarDibujo(pintor, dibujo, superficie.font(), Encuadre{{}, tamano, escala});
    return imagen;
}

Resultado<> guardarDibujo(const Superficie& superficie, const FormatoDibujo& destino,
                          const QString& titulo, const QString& anexo) {
    // El fichero se compone en memoria y se escribe de una vez: un fallo del
    // disco se detecta y se explica igual que en los demás ficheros.
    QBuffer contenido;
    // The buffer must be open before the PDF writer or the image encoder can write into it.
    contenido.open(QIODevice::WriteOnly);
    const bool compuesto =
        destino.formato == "PDF"
            ? escribirPdf(superficie, contenido, titulo, anexo)
            : imagenDibujo(superficie).save(&contenido, destino.formato.constData());
    // A painting or encoding failure gives one generic rejection, and nothing is written to disk.
    if (!compuesto)
        return Rechazo{QCoreApplication::translate("Dibujo", "no se ha podido componer el dibujo")
                           .toStdString()};
    return EscribirFichero(destino.ruta, contenido.data());
}

void copiarDibujo(const Superficie& superficie) {
    QGuiApplication::clipboard()->setImage(imagenDibujo(superficie));
}

bool imprimirDibujo(const Superficie& superficie, QPrinter& impresora, const QString& anexo) {
    // The resolution is set before painting begins, so the printer's page size converts to twips
    // as on screen.
    impresora.setResolution(resolucionPantalla());
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    const QSizeF papel(aTwips(impresora.width()), aTwips(impresora.height()));
    const auto nueva = [&impresora] { return impresora.newPage(); };
    const bool pintado =
        pintarPaginas(pintor, superficie, papel, nueva) && pintarAnexo(pintor, anexo, papel, nueva);
    return pintor.end() && pintado;
}

}  // namespace cronavel
