#include "ui/dibujo/grafico_puntos.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/numeros.h"
#include "ui/base/numeros_qt.h"
#include "ui/dibujo/colocador.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

// Márgenes en twips: el eje de Tmax a 500 del borde izquierdo, el de F medio
// a 500 del inferior; 250 libres a la derecha y 100 arriba.
constexpr float kIzquierda = 500;
constexpr float kAbajo = 500;
constexpr float kDerecha = 250;
constexpr float kArriba = 100;
constexpr float kRadio = 40;
constexpr double kHuecoX = 60;
constexpr double kHuecoY = 15;
const QColor kElegido(200, 0, 0);

// Distancia desde el eje de un valor de [menor, mayor] en un eje de
// `largo` twips, con la mitad central del eje para el recorrido.
float aEje(float valor, float menor, float mayor, float largo) {
    if (mayor == menor) return largo / 2;
    const float escala = largo / (2 * mayor - 2 * menor);
    return escala * ((valor - menor) + (mayor - menor) / 2);
}

}  // namespace

std::vector<ValorPunto> ValoresDe(const std::vector<PuntoEficiente>& puntos) {
    std::vector<ValorPunto> r;
    r.reserve(puntos.size());
    for (const PuntoEficiente& p : puntos) r.push_back({p.fmedio, p.tmax});
    return r;
}

Dibujo DibujarPuntos(const std::vector<ValorPunto>& puntos, std::optional<std::size_t> elegido,
                     QSizeF visible, double zoom, const MedidaTexto& medida, char separador) {
    const auto W = static_cast<float>(visible.width());
    const auto H = static_cast<float>(visible.height());
    const float anchoEje = std::max(0.0f, W - kIzquierda - kDerecha) * static_cast<float>(zoom);
    const float altoEje = H - kAbajo - kArriba;
    const double alto = medida.alto();
    Dibujo d;
    d.tamano = QSizeF(std::max(W, kIzquierda + anchoEje + kDerecha), H);
    d.franjaFija = kIzquierda;
    // Al máximo, cada punto tiene para él el ancho de un valor.
    d.zoomMaximo = std::max(8.0, 2.0 * static_cast<double>(puntos.size()) * 500 /
                                     std::max(1.0f, W - kIzquierda - kDerecha));
    Colocador colocador(kHuecoX, kHuecoY);

    d.linea({kIzquierda, H - kAbajo}, {kIzquierda + anchoEje, H - kAbajo});
    d.linea({kIzquierda, kArriba}, {kIzquierda, H - kAbajo}).fija = true;
    const QString tmax = QStringLiteral("Tmax");
    d.texto({0, kArriba}, tmax).fija = true;
    colocador.ocupar(medida.caja({0, kArriba}, tmax));
    // Los valores de F medio van en dos filas bajo el eje; el título, en la
    // segunda, lo más cerca del medio del eje que dejen libre los valores. Si
    // no queda sitio, va en medio y los valores de esa fila que toca no se
    // escriben: el título del eje antes que unos valores en un gráfico lleno.
    const double fila1 = H - 425;
    const double fila2 = fila1 + alto + kHuecoY;
    const QString fmedio = QCoreApplication::translate("Dibujo", "F medio");
    const auto ponerTituloF = [&] {
        const double ancho = medida.ancho(fmedio);
        const double medio = kIzquierda + anchoEje / 2 - ancho / 2;
        for (double desvio = 0; desvio <= anchoEje / 2; desvio += kHuecoX)
            for (const double x : {medio + desvio, medio - desvio})
                if (const QRectF caja = medida.caja({x, fila2}, fmedio);
                    x >= kIzquierda && colocador.libre(caja)) {
                    d.texto(caja.topLeft(), fmedio);
                    return;
                }
        const QRectF caja =
            medida.caja({medio, fila2}, fmedio).adjusted(-kHuecoX, -kHuecoY, kHuecoX, kHuecoY);
        std::erase_if(d.primitivas, [&](const Primitiva& p) {
            return p.tipo == Primitiva::Tipo::Texto && !p.fija &&
                   caja.intersects(medida.caja(p.desde, p.texto));
        });
        d.texto(caja.topLeft() + QPointF(kHuecoX, kHuecoY), fmedio);
    };
    if (puntos.empty()) {
        ponerTituloF();
        return d;
    }

    const auto [menorT, mayorT] = std::minmax_element(
        puntos.begin(), puntos.end(),
        [](const ValorPunto& a, const ValorPunto& b) { return a.tmax < b.tmax; });
    const auto [menorF, mayorF] = std::minmax_element(
        puntos.begin(), puntos.end(),
        [](const ValorPunto& a, const ValorPunto& b) { return a.fmedio < b.fmedio; });
    const auto lugar = [&](const ValorPunto& p) {
        return QPointF(
            kIzquierda + aEje(p.fmedio, menorF->fmedio, mayorF->fmedio, anchoEje),
            H - (kAbajo + aEje(static_cast<float>(p.tmax), static_cast<float>(menorT->tmax),
                               static_cast<float>(mayorT->tmax), altoEje)));
    };

    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const QPointF c = lugar(puntos[i]);
        d.circulo(c, kRadio);
        d.linea({c.x(), H - kAbajo}, {c.x(), H - 450});
        d.linea({450, c.y()}, {kIzquierda, c.y()}).fija = true;
    }
    if (elegido && *elegido < puntos.size())
        d.circulo(lugar(puntos[*elegido]), kRadio * 1.5, kElegido, kElegido);

    // Valores: los del elegido primero, en rojo; después los demás en orden.
    std::vector<std::size_t> orden;
    orden.reserve(puntos.size());
    if (elegido && *elegido < puntos.size()) orden.push_back(*elegido);
    for (std::size_t i = 0; i < puntos.size(); ++i)
        if (i != elegido) orden.push_back(i);
    for (const std::size_t i : orden) {
        const QPointF c = lugar(puntos[i]);
        const QColor color = i == elegido ? kElegido : QColor(Qt::black);
        const QString f = QString::fromStdString(formatoCentesimas(puntos[i].fmedio, separador));
        const double anchoF = medida.ancho(f);
        if (const auto sitio = colocador.colocar({medida.caja({c.x() - anchoF / 2, fila1}, f),
                                                  medida.caja({c.x() - anchoF / 2, fila2}, f)}))
            d.texto(sitio->topLeft(), f, color);
        const QString t = QString::number(puntos[i].tmax);
        const QRectF caja = medida.caja({450 - kHuecoX - medida.ancho(t), c.y() - alto / 2}, t);
        if (colocador.colocar({caja})) d.texto(caja.topLeft(), t, color).fija = true;
    }
    ponerTituloF();
    return d;
}

GraficoPuntos::GraficoPuntos(Superficie& superficie)
    : QObject(&superficie), superficie_(superficie) {}

void GraficoPuntos::mostrar(std::vector<ValorPunto> puntos, std::optional<std::size_t> elegido) {
    puntos_ = std::move(puntos);
    elegido_ = elegido;
    superficie_.limpiar();
    superficie_.fijarProductor(
        [this](QSizeF visible, double zoom) {
            return DibujarPuntos(puntos_, elegido_, visible, zoom, MedidaTexto(superficie_.font()),
                                 separadorDecimal());
        },
        kIzquierda);
    dibujado_ = true;
}

void GraficoPuntos::elegir(std::optional<std::size_t> elegido) {
    elegido_ = elegido;
    if (dibujado()) superficie_.rehacer();
}

void GraficoPuntos::limpiar() {
    dibujado_ = false;
    puntos_.clear();
    elegido_.reset();
    superficie_.limpiar();
}

bool GraficoPuntos::dibujado() const { return dibujado_ && superficie_.conProductor(); }

}  // namespace cronavel
