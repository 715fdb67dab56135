#include "ui/dibujo/gantt.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_set>

#include "core/numeros.h"
#include "ui/dibujo/colocador.h"
#include "ui/dibujo/medida_texto.h"

namespace cronavel {

namespace {

constexpr double kDerecha = 350;       // margen a la derecha de las bandas
constexpr double kMargenTitulo = 120;  // a la izquierda de la línea de título
constexpr double kArribaTitulo = 60;
constexpr double kEntreTitulos = 480;  // entre el problema y su objetivo
constexpr double kMarca = 60;          // largo de las marcas del eje del tiempo
// Los rótulos se separan al menos esto: unos 4 píxeles a lo ancho y 1 a lo alto.
constexpr double kHuecoX = 60;
constexpr double kHuecoY = 15;
constexpr int kMaxFilas = 3;
constexpr double kAnchoConContorno = 30;  // dos píxeles
const QColor kRetraso(200, 0, 0);
const QColor kDestacada(0, 60, 170);

double redondear(double valor) { return std::nearbyint(valor); }

QString numero(long long valor) { return QString::fromStdString(numeroConBlancos(valor)); }

// La unidad redondeada a entero, salvo cuando así el horizonte se saldría del
// dibujo o todo caería sobre el eje (unidad 0): entonces la unidad exacta.
double anchoUnidad(double anchoDibujo, long long horizonte) {
    const double exacta = anchoDibujo / static_cast<double>(horizonte);
    const double redondeada = redondear(exacta);
    return redondeada > 0 && redondeada * static_cast<double>(horizonte) <= anchoDibujo ? redondeada
                                                                                        : exacta;
}

bool retrasada(const BarraGantt& b) { return b.limite && b.fin > *b.limite; }

// Un texto de la línea de título y su sitio.
struct Titulo {
    QString texto;
    QColor color;
    QPointF esquina;
};

// Los textos de la línea de título, uno tras otro; el que no cabe en el
// ancho visible pasa a la línea siguiente.
std::vector<Titulo> lineaDeTitulo(const Gantt& g, double ancho, const MedidaTexto& medida) {
    std::vector<std::pair<QString, QColor>> piezas;
    if (!g.problema.isEmpty()) piezas.emplace_back(g.problema, Qt::black);
    if (!g.objetivo.isEmpty()) piezas.emplace_back(g.objetivo, Qt::black);
    if (piezas.empty()) return {};
    const bool hayRetrasos = std::any_of(g.maquinas.begin(), g.maquinas.end(), [](const auto& m) {
        return std::any_of(m.begin(), m.end(), retrasada);
    });
    if (hayRetrasos)
        piezas.emplace_back(
            QCoreApplication::translate("Dibujo", "Rodeados de rojo: trabajos retrasados"),
            kRetraso);
    std::vector<Titulo> r;
    double x = kMargenTitulo;
    double y = kArribaTitulo;
    for (const auto& [texto, color] : piezas) {
        const double w = medida.ancho(texto);
        if (x > kMargenTitulo && x + w > ancho - kMargenTitulo) {
            x = kMargenTitulo;
            y += medida.alto() + kHuecoY;
        }
        r.push_back({texto, color, {x, y}});
        x += w + kEntreTitulos;
    }
    return r;
}

double altoTitulo(const std::vector<Titulo>& titulos, const MedidaTexto& medida) {
    return titulos.empty() ? 0 : titulos.back().esquina.y() + medida.alto() + kArribaTitulo;
}

// Bajo el eje del tiempo: la marca, un respiro, sus números y un margen.
double bajoEje(const MedidaTexto& medida) { return kMarca + 20 + medida.alto() + 40; }

int filasEntre(double alto, const MedidaTexto& medida) {
    return static_cast<int>(std::floor(alto / (medida.alto() + kHuecoY)));
}

// El paso de las marcas del eje: 1, 2 o 5 por una potencia de 10, el menor
// con el que los números de las marcas no se tocan; 0 si ni uno cabe.
long long pasoDeMarcas(long long horizonte, double unidad, const MedidaTexto& medida) {
    if (horizonte <= 0 || unidad <= 0) return 0;
    const double separacion = medida.ancho(QString::number(horizonte)) + 2 * kHuecoX;
    for (long long decada = 1; decada <= horizonte; decada *= 10)
        for (const long long p : {1, 2, 5})
            if (static_cast<double>(decada * p) * unidad >= separacion) return decada * p;
    return 0;
}

}  // namespace

EscalaGantt EscalaDeGantt(const Gantt& g, QSizeF visible, double zoom, const MedidaTexto& medida) {
    EscalaGantt e;
    const double W = visible.width();
    const double H = visible.height();
    const auto m = static_cast<double>(g.maquinas.size());
    e.arriba = altoTitulo(lineaDeTitulo(g, W, medida), medida);
    const double util = H - e.arriba - bajoEje(medida);
    // Bajo la última banda van sus filas de instantes y después el eje del
    // tiempo: se reserva lo que ocupan, al menos los 300 twips de siempre.
    // Las filas son las que caben entre dos bandas, con una al menos.
    // Con una sola máquina no hay banda debajo: se toman hasta la cuarta
    // parte del alto.
    int filas = 1;
    if (m > 1) {
        const double fila = redondear((util - 300) / m);
        filas =
            std::clamp(filasEntre(fila - redondear(fila / 9 * 7) - 50 - 20, medida), 1, kMaxFilas);
    } else if (m == 1) {
        filas = std::clamp(filasEntre(util / 4, medida), 1, kMaxFilas);
    }
    const double reserva = std::max(300.0, 50 + filas * (medida.alto() + kHuecoY) + 40);
    e.AltoFila = m > 0 ? redondear((util - reserva) / m) : 0;
    e.altoBarra = redondear(e.AltoFila / 9 * 7);
    if (m > 1)
        filas = std::clamp(std::min(filas, filasEntre(e.AltoFila - e.altoBarra - 50 - 20, medida)),
                           1, kMaxFilas);
    e.filasRotulos = filas;
    e.ejeTiempo = e.arriba + m * e.AltoFila + reserva - 30;
    e.anchoUtil = redondear(W - kEjeGantt - kDerecha);
    e.conBarras = m > 0 && g.horizonte > 0 && e.anchoUtil > 0;
    e.AnchoUnidad = e.conBarras ? anchoUnidad(e.anchoUtil, g.horizonte) : 0;
    e.unidad = e.AnchoUnidad * zoom;
    return e;
}

Dibujo DibujarGantt(const Gantt& g, QSizeF visible, double zoom, const MedidaTexto& medida,
                    const std::function<QColor(int)>& color) {
    const EscalaGantt e = EscalaDeGantt(g, visible, zoom, medida);
    const double alto = medida.alto();
    Dibujo d;
    d.tamano = QSizeF(std::max(visible.width(), kEjeGantt + e.anchoUtil * zoom + kDerecha),
                      visible.height());
    d.franjaFija = kEjeGantt;
    // Al máximo, una unidad de tiempo mide una pulgada.
    d.zoomMaximo = e.AnchoUnidad > 0 ? std::max(8.0, 1440 / e.AnchoUnidad) : 8.0;
    Colocador colocador(kHuecoX, kHuecoY);

    // Título y rótulos de las máquinas, fijos: se ven con cualquier desplazamiento.
    for (const Titulo& t : lineaDeTitulo(g, visible.width(), medida)) {
        d.texto(t.esquina, t.texto, t.color).fija = true;
        colocador.ocupar(medida.caja(t.esquina, t.texto));
    }
    const int bandas = static_cast<int>(g.maquinas.size());
    const double fondo = redondear(e.arriba + bandas * e.AltoFila);
    d.linea({kEjeGantt, e.arriba + 100}, {kEjeGantt, std::max(e.arriba + 100, fondo)}).fija = true;
    for (int m = 1; m <= bandas; ++m) {
        const double y = e.base(m);
        d.linea({kEjeGantt, y}, {kEjeGantt + e.anchoUtil * zoom, y});
        const QString rotulo = QStringLiteral("M%1").arg(m);
        // A la izquierda del eje, sin tocarlo, y en medio de la banda.
        const QPointF esquina(kEjeGantt - 90 - medida.ancho(rotulo), y - e.AltoFila / 2 - alto / 2);
        d.texto(esquina, rotulo).fija = true;
        colocador.ocupar(medida.caja(esquina, rotulo));
    }
    if (!e.conBarras) return d;

    // Barras: relleno del color del trabajo y contorno; las retrasadas con
    // un contorno rojo grueso y las destacadas con otro azul por fuera.
    for (int m = 1; m <= bandas; ++m) {
        const double y = e.base(m);
        const double arriba = redondear(y - e.altoBarra);
        for (const BarraGantt& b : g.maquinas[static_cast<std::size_t>(m - 1)]) {
            const QPointF desde(e.x(b.inicio), arriba);
            const QPointF hasta(e.x(b.fin), y);
            d.caja(desde, hasta, color(b.trabajo));
            // Una barra de menos de dos píxeles sería solo su contorno: miles
            // de ellas juntas, una mancha negra. La de ancho cero sí lo lleva,
            // es una raya que marca dónde pasa el trabajo.
            const double ancho = hasta.x() - desde.x();
            if (ancho == 0 || ancho >= kAnchoConContorno) d.contorno(desde, hasta);
            if (retrasada(b)) d.contorno(desde, hasta, kRetraso).grosor = 30;
            if (b.destacada)
                d.contorno(desde - QPointF(45, 45), hasta + QPointF(45, 45), kDestacada).grosor =
                    45;
        }
    }

    // Rótulos, banda a banda y de izquierda a derecha.
    const auto centrado = [&](double x, double arriba, const QString& texto) {
        return medida.caja({x - medida.ancho(texto) / 2, arriba}, texto);
    };
    std::vector<QRectF> sitios;
    for (int m = 1; m <= bandas; ++m) {
        const auto& barras = g.maquinas[static_cast<std::size_t>(m - 1)];
        const double y = e.base(m);
        // Los instantes de la banda, cada uno una vez: el que comparten dos
        // barras seguidas no se repite.
        std::unordered_set<long long> vistos;
        vistos.reserve(2 * barras.size());
        std::vector<long long> instantes;
        for (const BarraGantt& b : barras) {
            if (b.inicio != 0 && vistos.insert(b.inicio).second) instantes.push_back(b.inicio);
            if (vistos.insert(b.fin).second) instantes.push_back(b.fin);
        }
        std::sort(instantes.begin(), instantes.end());
        for (const long long t : instantes) {
            const QString texto = numero(t);
            sitios.clear();
            for (int f = 0; f < e.filasRotulos; ++f)
                sitios.push_back(centrado(e.x(t), y + 50 + f * (alto + kHuecoY), texto));
            if (const auto sitio = colocador.colocar(sitios)) d.texto(sitio->topLeft(), texto);
        }

        // El número de cada trabajo en medio de su barra, o justo encima o
        // debajo si ahí toca a otro.
        std::vector<std::size_t> orden(barras.size());
        std::iota(orden.begin(), orden.end(), std::size_t{0});
        std::vector<QString> textos(barras.size());
        std::vector<double> izquierdas(barras.size());
        for (std::size_t i = 0; i < barras.size(); ++i) {
            textos[i] = numero(barras[i].trabajo);
            izquierdas[i] =
                (e.x(barras[i].inicio) + e.x(barras[i].fin)) / 2 - medida.ancho(textos[i]) / 2;
        }
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
            return izquierdas[a] < izquierdas[b];
        });
        const double medio = y - e.altoBarra / 2 - alto / 2;
        for (const std::size_t i : orden) {
            const QRectF caja(QPointF(izquierdas[i], medio), QSizeF(medida.ancho(textos[i]), alto));
            sitios.clear();
            sitios.push_back(caja);
            for (const double dy : {-(alto + kHuecoY), alto + kHuecoY})
                if (caja.top() + dy >= y - e.altoBarra && caja.bottom() + dy <= y)
                    sitios.push_back(caja.translated(0, dy));
            const auto sitio = colocador.colocar(sitios);
            if (!sitio) continue;
            Primitiva& t = d.texto(sitio->topLeft(), textos[i]);
            // Más ancho que su barra, lo cruzarían los bordes de las vecinas
            // ("|8" se leería otra cosa): va sobre blanco.
            if (sitio->left() < e.x(barras[i].inicio) || sitio->right() > e.x(barras[i].fin))
                t.relleno = Qt::white;
        }
    }

    // Eje del tiempo bajo la última banda, con sus marcas y sus números.
    const long long paso = pasoDeMarcas(g.horizonte, e.unidad, medida);
    d.linea({kEjeGantt, e.ejeTiempo}, {e.x(g.horizonte), e.ejeTiempo});
    for (long long t = 0; paso > 0 && t <= g.horizonte; t += paso) {
        d.linea({e.x(t), e.ejeTiempo}, {e.x(t), e.ejeTiempo + kMarca});
        const QString texto = QString::number(t);
        const QRectF caja = centrado(e.x(t), e.ejeTiempo + kMarca + 20, texto);
        if (colocador.colocar({caja})) d.texto(caja.topLeft(), texto);
    }
    return d;
}

QString AyudaDeBarra(const BarraGantt& b, int maquina) {
    QStringList lineas{
        QCoreApplication::translate("Dibujo", "Trabajo: %1").arg(b.trabajo),
        QCoreApplication::translate("Dibujo", "Máquina: M%1").arg(maquina),
        QCoreApplication::translate("Dibujo", "Inicio: %1").arg(b.inicio),
        QCoreApplication::translate("Dibujo", "Fin: %1").arg(b.fin),
        QCoreApplication::translate("Dibujo", "Tiempo de proceso: %1").arg(b.fin - b.inicio)};
    if (b.limite) {
        lineas << QCoreApplication::translate("Dibujo", "Fecha límite: %1").arg(*b.limite)
               << QCoreApplication::translate("Dibujo", "Demora (L = C - d): %1")
                      .arg(b.fin - *b.limite);
        if (retrasada(b))
            lineas << QCoreApplication::translate("Dibujo",
                                                  "Retrasado: acaba después de su fecha límite.");
    }
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace cronavel
