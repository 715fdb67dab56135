/*
 * Builds the step texts and diagrams for the two-machine flow shop walkthrough, and holds the
 * pieces it shares with the three-machine one. Step k reads construccion[k], whose colocado is a
 * position in the solved programa. linea gives a numbered one-line summary. explicacion joins the
 * Johnson explanation over the (machine 1, machine 2) pairs with the spans the placed job
 * occupies, and adds the closing sentence on the last step. vista draws every job placed so far.
 * Each method first checks k against cuantos().
 */
#include "solvers/pasos_johnson.h"

#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

// Wording for the two-machine case, handed to LineaJohnson and ExplicacionJohnson in
// NombresJohnson's field order.
const NombresJohnson kNombres{"en M1",
                              "en M2",
                              "el menor tiempo en la máquina 1",
                              "el menor tiempo en la máquina 2",
                              "en la máquina 1",
                              "en la máquina 2",
                              "el de número más bajo"};

// Rebuilt on each call in the order of tiempos, so pair k belongs to job k + 1.
std::vector<ParJohnson> pares(const std::vector<TiemposF2>& tiempos) {
    std::vector<ParJohnson> p;
    for (const TiemposF2& t : tiempos) p.push_back({t.maquina1, t.maquina2});
    return p;
}

}  // namespace

std::string PasosJohnson::linea(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    return Numerada(k, LineaJohnson(construccion[k], {}, kNombres));
}

std::string PasosJohnson::explicacion(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    // The closing sentence is added only on the last step; with 5 placed jobs, that is k = 4.
    return Unir(ExplicacionJohnson(construccion, k, pares(tiempos), {}, kNombres), " ",
                FraseTramos(programa, construccion[k].colocado),
                k + 1 == cuantos() ? Unir(" ", FraseFinal(programa, construccion)) : "");
}

VistaPaso PasosJohnson::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    return VistaTaller(programa, construccion, static_cast<std::ptrdiff_t>(k));
}

VistaPaso VistaTaller(const ProgramaTaller& programa, const std::vector<PasoJohnson>& construccion,
                      std::ptrdiff_t k) {
    VistaPaso vista;
    vista.horizonte = programa.cmax;
    vista.maquinas.resize(programa.maquinas.size());
    // Runs for steps 0..k inclusive; with k = -1 it does not run, leaving only the horizon and
    // empty machine rows.
    for (std::ptrdiff_t i = 0; i <= k; ++i) {
        const std::size_t posicion = construccion.at(static_cast<std::size_t>(i)).colocado;
        for (std::size_t m = 0; m < programa.maquinas.size(); ++m) {
            const Tramo& t = programa.maquinas[m].at(posicion);
            // One bar per machine for each placed job, labelled with position + 1; only the bars
            // of the job placed in step k are highlighted.
            vista.maquinas[m].push_back({static_cast<int>(posicion) + 1, t.inicio, t.fin, i == k});
        }
    }
    // Bars are pushed in placement order, not start order, and the whole view goes through
    // OrdenarBarras before it is returned.
    OrdenarBarras(vista);
    return vista;
}

std::string FraseTramos(const ProgramaTaller& programa, std::size_t posicion) {
    std::string texto = "Ocupa ";
    const std::size_t maquinas = programa.maquinas.size();
    for (std::size_t m = 0; m < maquinas; ++m) {
        const Tramo& t = programa.maquinas[m].at(posicion);
        // ", " goes before each middle machine and " y " before the last; with three machines: "la
        // máquina 1 de .., la máquina 2 de .. y la máquina 3 de ..".
        if (m > 0) texto.append(m + 1 == maquinas ? " y " : ", ");
        texto.append(Unir("la máquina ", Cifras(static_cast<long long>(m) + 1), " de ",
                          Cifras(t.inicio), " a ", Cifras(t.fin)));
    }
    return texto.append(".");
}

std::string FraseFinal(const ProgramaTaller& programa,
                       const std::vector<PasoJohnson>& construccion) {
    // The machine named is the last one, numbered by the machine count, and it is reported as
    // ending at cmax.
    return Unir("La secuencia queda completa: ", Enumerar(SecuenciaDePasos(construccion, {})),
                ". La máquina ", Cifras(static_cast<long long>(programa.maquinas.size())),
                " termina en ", Cifras(programa.cmax), ": Cmax = ", Cifras(programa.cmax), ".");
}

}  // namespace cronavel
