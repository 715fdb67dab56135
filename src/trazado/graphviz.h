#pragma once
// Graphviz desde C++: cada objeto de la biblioteca de C vive en un dueño que
// lo libera al salir (el contexto, el grafo y la disposición calculada, en el
// orden que pide la biblioteca), y lo que la biblioteca escribiría en la
// salida de errores se recoge para decírselo al usuario. Este fichero no
// incluye las cabeceras de Graphviz: quien solo guarda un contexto no las ve.

#include <memory>
#include <string>

struct GVC_s;
struct Agraph_s;

namespace cronavel::graphviz {

struct LiberarContexto {
    void operator()(GVC_s* c) const;
};
struct CerrarGrafo {
    void operator()(Agraph_s* g) const;
};

using Contexto = std::unique_ptr<GVC_s, LiberarContexto>;
using Grafo = std::unique_ptr<Agraph_s, CerrarGrafo>;

// Un contexto con los complementos de Graphviz que están instalados. Abrirlo
// lee su configuración, y la versión 2.42 no devuelve esa memoria al cerrarlo:
// quien dispone varios grafos usa uno solo.
Contexto AbrirContexto();

// Mientras vive, los avisos y errores de Graphviz se anotan aquí en lugar de
// salir por la salida de errores, y el recuento de errores de la biblioteca
// empieza de cero. La biblioteca solo admite una función de avisos para todo
// el proceso: una captura no se anida ni se comparte entre hilos.
class CapturaMensajes {
public:
    CapturaMensajes();
    ~CapturaMensajes();
    CapturaMensajes(const CapturaMensajes&) = delete;
    CapturaMensajes& operator=(const CapturaMensajes&) = delete;

    // Algún mensaje de nivel de error desde que empezó la captura.
    bool hayError() const;
    // Todo lo anotado, avisos incluidos, sin el salto de línea final.
    std::string mensajes() const;

private:
    static int anotar(char* texto);

    std::string texto_;
    int (*funcionAnterior_)(char*);
    int nivelAnterior_;
};

// Una disposición calculada sobre un grafo: sus datos cuelgan de los nodos y
// arcos del grafo hasta que se libera, antes que el grafo.
class Disposicion {
public:
    // Calcula la disposición con el motor `motor` ("dot"); valida() dice si
    // la biblioteca la terminó.
    Disposicion(GVC_s* contexto, Agraph_s* grafo, const char* motor);
    ~Disposicion();
    Disposicion(const Disposicion&) = delete;
    Disposicion& operator=(const Disposicion&) = delete;

    bool valida() const { return valida_; }

private:
    GVC_s* contexto_;
    Agraph_s* grafo_;
    bool valida_;
};

// Las funciones de Graphviz piden char* para textos que no cambian.
inline char* texto(const char* t) { return const_cast<char*>(t); }

}  // namespace cronavel::graphviz
