/*
 * Renders each step of Smith's backward construction from the recorded decisions. Step k places
 * job decisiones[k].elegido so that it ends at decisiones[k].T, in slot trabajos.size() - k
 * counting from 1. Permitidos rebuilds the jobs that were allowed at a step from a prefix of
 * admision, minus the jobs chosen at earlier steps, and explicacion uses it to list them. linea
 * and vista read the decisions directly, and vista replays steps 0 to k as bars.
 */
#include "solvers/pasos_hacia_atras.h"

#include "solvers/textos_pasos.h"

namespace cronavel {

std::vector<std::size_t> PasosHaciaAtras::Permitidos(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    // Marks the first admitidos entries of admision as allowed, then unmarks the jobs chosen at
    // steps 0 to k-1, which leaves the admitted jobs still pending. Scanning es by index returns
    // the positions in increasing order, not in admission order.
    std::vector<bool> es(trabajos.size(), false);
    for (std::size_t i = 0; i < decisiones[k].admitidos; ++i) es[admision[i]] = true;
    for (std::size_t i = 0; i < k; ++i) es[decisiones[i].elegido] = false;
    std::vector<std::size_t> permitidos;
    for (std::size_t j = 0; j < es.size(); ++j)
        if (es[j]) permitidos.push_back(j);
    return permitidos;
}

std::string PasosHaciaAtras::linea(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    // Steps run from the end, so step k fills slot n - k counting from 1. With 5 jobs, step 0
    // fills slot 5 and step 4 fills slot 1. Job numbers are positions plus one.
    const Decision& d = decisiones[k];
    // Todo colocado antes estaba permitido: los permitidos son los admitidos
    // que quedan.
    return Numerada(
        k, Unir("T = ", Cifras(d.T), ": trabajo ", Cifras(static_cast<long long>(d.elegido) + 1),
                " (tiempo ", Cifras(trabajos[d.elegido].proceso), ") al puesto ",
                Cifras(static_cast<long long>(trabajos.size() - k)), " (",
                Cifras(static_cast<long long>(d.admitidos - k)),
                d.admitidos - k == 1 ? " permitido)." : " permitidos)."));
}

std::string PasosHaciaAtras::explicacion(std::size_t k, char) const {
    const std::vector<std::size_t> permitidos = Permitidos(k);
    const Decision& d = decisiones[k];
    const std::string T = Cifras(d.T);
    // Only the wording and the extra "+ Delta" sum depend on conDelta. The deadline printed for
    // each job is always limite + holgura.
    const std::string fecha = conDelta ? "fecha tope" : "fecha límite";
    const auto numero = [](std::size_t j) { return Cifras(static_cast<long long>(j) + 1); };
    const auto tope = [&](std::size_t j) { return trabajos[j].limite + holgura; };

    std::string texto = Unir("El tramo sin colocar acaba en T = ", T, ". Pueden terminar en ", T,
                             " los pendientes cuya ", fecha);
    if (conDelta) texto.append(Unir(", la fecha límite más Delta = ", Cifras(holgura), ","));
    texto.append(Unir(" no es anterior a ", T, ": "));
    for (std::size_t i = 0; i < permitidos.size(); ++i) {
        const std::size_t j = permitidos[i];
        // Builds "el trabajo 2 (...), el 4 (...) y el 5 (...)": a comma before each middle item
        // and " y " before the last one.
        if (i > 0) texto.append(i + 1 == permitidos.size() ? " y " : ", ");
        texto.append(Unir(i == 0 ? "el trabajo " : "el ", numero(j), " (tiempo ",
                          Cifras(trabajos[j].proceso), ", ", fecha, " "));
        if (conDelta) texto.append(Unir(Cifras(trabajos[j].limite), " + ", Cifras(holgura), " = "));
        texto.append(Unir(Cifras(tope(j)), ")"));
    }
    const TrabajoUnaMaquina& elegido = trabajos[d.elegido];
    texto.append(Unir(". De ellos, el de mayor tiempo de proceso es el ", numero(d.elegido),
                      ", con ", Cifras(elegido.proceso)));

    // Collects the other permitted jobs with the same processing time as the chosen one.
    // mismaFecha records whether any of them also shares its limite, which only changes the
    // wording of the PorLimite rule. Comparing limite instead of limite + holgura gives the same
    // answer, because the same holgura is added to every job.
    std::vector<int> iguales;
    bool mismaFecha = false;
    for (const std::size_t j : permitidos)
        if (j != d.elegido && trabajos[j].proceso == elegido.proceso) {
            iguales.push_back(static_cast<int>(j) + 1);
            mismaFecha = mismaFecha || trabajos[j].limite == elegido.limite;
        }
    if (!iguales.empty()) {
        std::string regla = "el de número más bajo";
        if (desempate == Desempate::PorLimite)
            regla = mismaFecha ? Unir("el de ", fecha,
                                      " más tardía y, si también coincide, el de número más bajo")
                               : Unir("el de ", fecha, " más tardía");
        texto.append(Unir(" (también tarda ", Cifras(elegido.proceso), " ",
                          TrabajoOTrabajos(iguales), "; a igual tiempo la regla elige ", regla,
                          ")"));
    }
    // The chosen job occupies the interval from T - proceso to T; for example, T = 20 with proceso
    // 6 gives 14 to 20.
    texto.append(Unir(": va el último de los pendientes, en el puesto ",
                      Cifras(static_cast<long long>(trabajos.size() - k)), ", de ",
                      Cifras(d.T - elegido.proceso), " a ", T,
                      ". Es la regla de Smith: el trabajo más largo que puede acabar en T sin "
                      "pasar de su ",
                      fecha, " se deja para el final, lo que hace mínima la suma de los fines."));
    if (k + 1 == cuantos())
        texto.append(" Todos los trabajos están colocados, sin huecos desde 0.");
    return texto;
}

VistaPaso PasosHaciaAtras::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    VistaPaso vista;
    // The first decision is made at the end of the whole schedule, so its T is at or beyond every
    // bar drawn here.
    vista.horizonte = decisiones.front().T;
    vista.maquinas.resize(1);
    for (std::size_t i = 0; i <= k; ++i) {
        const Decision& d = decisiones[i];
        vista.maquinas[0].push_back(
            {static_cast<int>(d.elegido) + 1, d.T - trabajos[d.elegido].proceso, d.T, i == k});
    }
    OrdenarBarras(vista);
    return vista;
}

}  // namespace cronavel
