#include "ui/dibujo/exportar_dibujo.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "ui/base/twips.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/escribir_fichero.h"

namespace cronavel {

namespace {

// Los dispositivos vectoriales trabajan a la resolución de la pantalla: los
// píxeles de la superficie valen tal cual y las letras guardan su tamaño
// respecto del dibujo.
int resolucionPantalla() { return static_cast<int>(std::lround(puntosPorPulgada())); }

bool escribirPdf(const Superficie& superficie, QIODevice& destino, const QString& titulo) {
    QPdfWriter pdf(&destino);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("Cronavel"));
    const int resolucion = resolucionPantalla();
    pdf.setResolution(resolucion);
    const QSizeF pulgadas = QSizeF(superficie.size()) / resolucion;
    pdf.setPageLayout(
        QPageLayout(QPageSize(pulgadas, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter pintor;
    if (!pintor.begin(&pdf)) return false;
    superficie.pintar(pintor);
    return pintor.end();
}

}  // namespace

QImage imagenDibujo(const Superficie& superficie) {
    const qreal densidad = superficie.devicePixelRatioF();
    QImage imagen((QSizeF(superficie.size()) * densidad).toSize(), QImage::Format_RGB32);
    imagen.setDevicePixelRatio(densidad);
    // Las letras se miden con la resolución de la imagen: la de la pantalla.
    const int puntosPorMetro = static_cast<int>(std::lround(puntosPorPulgada() / 0.0254));
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
    QPainter pintor(&imagen);
    superficie.pintar(pintor);
    return imagen;
}

Resultado<> guardarDibujo(const Superficie& superficie, const QString& ruta,
                          const QString& titulo) {
    // El fichero se compone en memoria y se escribe de una vez: un fallo del
    // disco se detecta y se explica igual que en los demás ficheros.
    QBuffer contenido;
    contenido.open(QIODevice::WriteOnly);
    const bool pdf =
        QFileInfo(ruta).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    const bool compuesto = pdf ? escribirPdf(superficie, contenido, titulo)
                               : imagenDibujo(superficie).save(&contenido, "PNG");
    if (!compuesto) return Rechazo{"no se ha podido componer el dibujo"};
    return EscribirFichero(ruta, contenido.data());
}

void copiarDibujo(const Superficie& superficie) {
    QGuiApplication::clipboard()->setImage(imagenDibujo(superficie));
}

bool imprimirDibujo(const Superficie& superficie, QPrinter& impresora) {
    impresora.setResolution(resolucionPantalla());
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    const QSizeF dibujo = superficie.size();
    const double escala =
        std::min({1.0, impresora.width() / dibujo.width(), impresora.height() / dibujo.height()});
    pintor.scale(escala, escala);
    superficie.pintar(pintor);
    return pintor.end();
}

}  // namespace cronavel
