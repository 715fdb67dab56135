#include "solvers/candidatos.h"

#include <algorithm>

namespace cronavel {

Candidatos::Candidatos(const std::vector<TrabajoUnaMaquina>& trabajos,
                       const std::vector<std::size_t>& porLimite, int holgura, Desempate desempate)
    : trabajos_(trabajos),
      porLimite_(porLimite),
      holgura_(holgura),
      desempate_(desempate),
      listos_(Menor{this}) {}

bool Candidatos::Menor::operator()(std::size_t a, std::size_t b) const {
    // Cierto si `a` cede ante `b`: el montículo saca primero al que no cede.
    const TrabajoUnaMaquina& x = c->trabajos_[a];
    const TrabajoUnaMaquina& y = c->trabajos_[b];
    if (x.proceso != y.proceso) return x.proceso < y.proceso;
    if (c->desempate_ == Desempate::PorLimite && x.limite != y.limite) return x.limite < y.limite;
    return a > b;
}

std::optional<std::size_t> Candidatos::SeleccionarCandidato(int T) {
    while (siguiente_ < porLimite_.size() &&
           trabajos_[porLimite_[siguiente_]].limite + holgura_ >= T)
        listos_.push(porLimite_[siguiente_++]);
    if (listos_.empty()) return std::nullopt;
    const std::size_t elegido = listos_.top();
    listos_.pop();
    return elegido;
}

std::optional<Secuencia> ConstruirHaciaAtras(const std::vector<TrabajoUnaMaquina>& trabajos,
                                             const std::vector<std::size_t>& porLimite, int holgura,
                                             Desempate desempate) {
    int T = 0;
    for (const TrabajoUnaMaquina& t : trabajos) T += t.proceso;
    Candidatos candidatos(trabajos, porLimite, holgura, desempate);
    Secuencia secuencia(trabajos.size());
    for (std::size_t puesto = trabajos.size(); puesto-- > 0;) {
        const auto elegido = candidatos.SeleccionarCandidato(T);
        if (!elegido) return std::nullopt;
        secuencia[puesto] = *elegido;
        T -= trabajos[*elegido].proceso;
    }
    return secuencia;
}

}  // namespace cronavel
