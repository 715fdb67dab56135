#include "trazado/graphviz.h"

#include <gvc.h>

namespace cronavel::graphviz {

namespace {

// La función de avisos de Graphviz no lleva ningún dato de quien la puso.
thread_local std::string* destino = nullptr;

}  // namespace

void LiberarContexto::operator()(GVC_s* c) const { gvFreeContext(c); }

void CerrarGrafo::operator()(Agraph_s* g) const { agclose(g); }

Contexto AbrirContexto() { return Contexto(gvContext()); }

CapturaMensajes::CapturaMensajes()
    : funcionAnterior_(agseterrf(&CapturaMensajes::anotar)), nivelAnterior_(agseterr(AGWARN)) {
    destino = &texto_;
    agreseterrors();
}

CapturaMensajes::~CapturaMensajes() {
    destino = nullptr;
    agseterr(static_cast<agerrlevel_t>(nivelAnterior_));
    agseterrf(funcionAnterior_);
}

int CapturaMensajes::anotar(char* texto) {
    if (destino != nullptr) *destino += texto;
    return 0;
}

bool CapturaMensajes::hayError() const { return agerrors() >= AGERR; }

std::string CapturaMensajes::mensajes() const {
    std::string t = texto_;
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
    return t;
}

Disposicion::Disposicion(GVC_s* contexto, Agraph_s* grafo, const char* motor)
    : contexto_(contexto), grafo_(grafo), valida_(gvLayout(contexto, grafo, motor) == 0) {}

// También tras un fallo: lo que la disposición dejó a medias se libera igual.
Disposicion::~Disposicion() { gvFreeLayout(contexto_, grafo_); }

}  // namespace cronavel::graphviz
