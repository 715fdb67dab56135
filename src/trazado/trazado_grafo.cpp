#include "trazado/trazado_grafo.h"

#include <gvc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "trazado/graphviz.h"

namespace cronavel {

namespace {

using graphviz::texto;

constexpr double kPuntosPorPulgada = 72;

// Graphviz lee medidas en pulgadas, escritas sin pasar por la configuración
// regional.
template <typename T>
std::string escribir(T valor) {
    char cifras[32];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, valor).ptr;
    return std::string(cifras, fin);
}

void atributo(Agraph_t* g, int tipo, const char* nombre, const std::string& valor) {
    agattr(g, tipo, texto(nombre), texto(valor.c_str()));
}

Rechazo fallo(const graphviz::CapturaMensajes& captura, const std::string& que) {
    std::string motivo = "No se ha podido calcular la disposición del grafo: " + que + ".";
    const std::string dicho = captura.mensajes();
    if (!dicho.empty()) motivo += "\nGraphviz: " + dicho;
    return Rechazo{motivo};
}

// De las coordenadas de Graphviz (y hacia arriba) a las del trazado.
class Cambio {
public:
    explicit Cambio(boxf caja) : izquierda_(caja.LL.x), arriba_(caja.UR.y) {}
    PuntoTrazado operator()(pointf p) const { return {p.x - izquierda_, arriba_ - p.y}; }

private:
    double izquierda_;
    double arriba_;
};

// La curva de un arco, o vacía si Graphviz no lo trazó. Sin concentrar
// arcos, que aquí no se pide, dot da una sola Bézier por arco.
std::vector<PuntoTrazado> curvaDe(const splines* s, const Cambio& cambio, PuntoTrazado& punta) {
    std::vector<PuntoTrazado> curva;
    if (s == nullptr || s->size != 1) return curva;
    const bezier& b = s->list[0];
    if (b.size < 4 || (b.size - 1) % 3 != 0) return curva;
    for (int j = 0; j < b.size; ++j) curva.push_back(cambio(b.list[j]));
    punta = b.eflag ? cambio(b.ep) : curva.back();
    return curva;
}

}  // namespace

TamanoTrazado MedirTrazado(const MatrizArcos& grafo) {
    const int n = grafo.nodos();
    const int fin = n + 1;
    const auto sucesores = [&](int a, auto&& hacer) {
        const auto fila = grafo.fila(a);
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            if (b != a) hacer(b);
    };
    std::vector<int> entrantes(static_cast<std::size_t>(fin), 0);
    for (int a = 1; a <= n; ++a)
        sucesores(a, [&](int b) { ++entrantes[static_cast<std::size_t>(b)]; });
    std::vector<int> capa(static_cast<std::size_t>(fin), 0);
    std::vector<bool> hecho(static_cast<std::size_t>(fin), false);
    std::vector<int> listos;
    for (int v = n; v >= 1; --v)
        if (entrantes[static_cast<std::size_t>(v)] == 0) listos.push_back(v);
    int forzado = 1;
    for (int hechos = 0; hechos < n;) {
        if (listos.empty()) {
            // Solo quedan nodos en ciclos: uno empieza como si no tuviera antecesores.
            while (hecho[static_cast<std::size_t>(forzado)]) ++forzado;
            listos.push_back(forzado);
        }
        const int v = listos.back();
        listos.pop_back();
        if (hecho[static_cast<std::size_t>(v)]) continue;
        hecho[static_cast<std::size_t>(v)] = true;
        ++hechos;
        sucesores(v, [&](int w) {
            const std::size_t iw = static_cast<std::size_t>(w);
            if (hecho[iw]) return;
            capa[iw] = std::max(capa[iw], capa[static_cast<std::size_t>(v)] + 1);
            if (--entrantes[iw] == 0) listos.push_back(w);
        });
    }
    TamanoTrazado t{n, grafo.numArcos(), 0};
    for (int a = 1; a <= n; ++a)
        sucesores(a, [&](int b) {
            const int salto =
                std::abs(capa[static_cast<std::size_t>(b)] - capa[static_cast<std::size_t>(a)]);
            if (salto > 1) t.pasos += salto - 1;
        });
    return t;
}

Resultado<Trazado> Trazador::trazar(const MatrizArcos& grafo, const OpcionesTrazado& opciones) {
    const TamanoTrazado tamano = MedirTrazado(grafo);
    if (tamano.total() > kMaxTamanoTrazado)
        return Rechazo{
            "El grafo es demasiado grande para dibujarlo: entre sus " + escribir(tamano.nodos) +
            " nodos, sus " + escribir(tamano.arcos) + " arcos y los " + escribir(tamano.pasos) +
            " puntos de paso de los arcos que saltan capas suman " + escribir(tamano.total()) +
            ", y se dibujan hasta " + escribir(kMaxTamanoTrazado) + "."};
    const int n = tamano.nodos;

    // Se declaran en el orden inverso al que se liberan: primero la
    // disposición, después el grafo y por último la captura.
    const graphviz::CapturaMensajes captura;
    if (!contexto_) contexto_ = graphviz::AbrirContexto();
    if (!contexto_) return fallo(captura, "Graphviz no se ha iniciado");
    const graphviz::Grafo g(agopen(texto("precedencia"), Agdirected, nullptr));
    if (!g) return fallo(captura, "no se ha creado el grafo");

    const std::string diametro = escribir(opciones.diametro / kPuntosPorPulgada);
    atributo(g.get(), AGRAPH, "rankdir", "LR");
    // Sin límite, la colocación de los nodos dentro de cada capa (símplex de
    // redes) crece mucho más deprisa que el grafo cuando hay muchos puntos de
    // paso: una cadena de 100 nodos con arcos del primero a todos los demás
    // tarda medio minuto. Con tantas iteraciones como nodos tarda menos de un
    // segundo, y en los grafos generados el dibujo apenas cambia: algunos
    // nodos quedan un poco más arriba o más abajo en su capa.
    atributo(g.get(), AGRAPH, "nslimit", "1");
    atributo(g.get(), AGRAPH, "nodesep", escribir(opciones.separacionNodos / kPuntosPorPulgada));
    atributo(g.get(), AGRAPH, "ranksep", escribir(opciones.separacionCapas / kPuntosPorPulgada));
    atributo(g.get(), AGNODE, "shape", "circle");
    atributo(g.get(), AGNODE, "fixedsize", "true");
    atributo(g.get(), AGNODE, "width", diametro);
    atributo(g.get(), AGNODE, "height", diametro);
    // El número lo escribe quien dibuja: Graphviz no mide ningún texto.
    atributo(g.get(), AGNODE, "label", "");

    std::vector<Agnode_t*> nodos(static_cast<std::size_t>(n) + 1, nullptr);
    for (int v = 1; v <= n; ++v) {
        nodos[static_cast<std::size_t>(v)] = agnode(g.get(), texto(escribir(v).c_str()), 1);
        if (nodos[static_cast<std::size_t>(v)] == nullptr)
            return fallo(captura, "no se ha creado el nodo " + escribir(v));
    }
    struct Arco {
        int desde;
        int hasta;
        Agedge_t* arista;
    };
    std::vector<Arco> arcos;
    arcos.reserve(static_cast<std::size_t>(tamano.arcos));
    const int fin = n + 1;
    for (int a = 1; a <= n; ++a) {
        const auto fila = grafo.fila(a);
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin)) {
            Agedge_t* e = agedge(g.get(), nodos[static_cast<std::size_t>(a)],
                                 nodos[static_cast<std::size_t>(b)], nullptr, 1);
            if (e == nullptr)
                return fallo(captura,
                             "no se ha creado el arco " + escribir(a) + " -> " + escribir(b));
            arcos.push_back({a, b, e});
        }
    }

    const graphviz::Disposicion disposicion(contexto_.get(), g.get(), "dot");
    if (!disposicion.valida() || captura.hayError())
        return fallo(captura, "Graphviz no ha terminado");

    const Cambio cambio(GD_bb(g.get()));
    Trazado t;
    t.ancho = GD_bb(g.get()).UR.x - GD_bb(g.get()).LL.x;
    t.alto = GD_bb(g.get()).UR.y - GD_bb(g.get()).LL.y;
    t.nodos.reserve(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v) {
        Agnode_t* nodo = nodos[static_cast<std::size_t>(v)];
        t.nodos.push_back({v, cambio(ND_coord(nodo)), ND_width(nodo) * kPuntosPorPulgada,
                           ND_height(nodo) * kPuntosPorPulgada});
    }
    t.arcos.reserve(arcos.size());
    for (const Arco& arco : arcos) {
        ArcoTrazado trazado{arco.desde, arco.hasta, {}, {}};
        trazado.curva = curvaDe(ED_spl(arco.arista), cambio, trazado.punta);
        if (trazado.curva.empty())
            return fallo(captura, "el arco " + escribir(arco.desde) + " -> " +
                                      escribir(arco.hasta) + " se ha quedado sin trazar");
        t.arcos.push_back(std::move(trazado));
    }
    return t;
}

}  // namespace cronavel
