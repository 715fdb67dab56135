/*
 * Builds the step texts and views for Lawler's rule, which fills the schedule backwards from its
 * end. Each Decision holds the end T of the unscheduled stretch, the chosen job, its cost, the
 * count of eligible jobs and how far the liberados list had grown. Elegibles rebuilds the eligible
 * set of step k from iniciales, a prefix of liberados and the jobs chosen so far, and explicacion
 * uses it to compare costs. Step k fills place trabajos.size() - k, and vista draws every chosen
 * job as a bar ending at its T.
 */
#include "solvers/pasos_lawler.h"

#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

// Name of the cost function for the texts; a value outside the four cases gives an empty string.
const char* nombre(FuncionCoste tipo) {
    switch (tipo) {
        case FuncionCoste::Tmax:
            return "Tmax";
        case FuncionCoste::Lmax:
            return "Lmax";
        case FuncionCoste::Cmax:
            return "Cmax";
        case FuncionCoste::Fmax:
            return "Fmax";
    }
    return "";
}

// Qué cuesta terminar en T con cada función, dicho para el alumno.
std::string queCuesta(FuncionCoste tipo, const std::string& T) {
    switch (tipo) {
        case FuncionCoste::Tmax:
            return Unir("el retraso (", T, " menos la fecha límite, o 0 si no llega tarde)");
        case FuncionCoste::Lmax:
            return Unir("la demora (", T, " menos la fecha límite)");
        case FuncionCoste::Cmax:
            return Unir("el instante de fin, ", T, ", el mismo para todos");
        case FuncionCoste::Fmax:
            return Unir("el tiempo de flujo, que sin fechas de llegada es el instante de fin, ", T,
                        ", el mismo para todos");
    }
    return {};
}

}  // namespace

std::vector<int> PasosLawler::Elegibles(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    // A mark per job number 1..N; index 0 is never read back.
    std::vector<bool> es(trabajos.size() + 1, false);
    for (const int j : iniciales) es[static_cast<std::size_t>(j)] = true;
    // Step 0 sees only iniciales; later steps add the prefix of liberados whose end the previous
    // decision recorded.
    const std::size_t hasta = k == 0 ? 0 : decisiones[k - 1].liberados;
    for (std::size_t i = 0; i < hasta; ++i) es[static_cast<std::size_t>(liberados[i])] = true;
    // Chosen jobs are unmarked after the releases are added, so a job already scheduled never
    // returns to the set. With iniciales {3, 5}, liberados[0] = 2, decisiones[0].liberados = 1 and
    // decisiones[0].elegido = 5, step 1 gives {2, 3}.
    for (std::size_t i = 0; i < k; ++i) es[static_cast<std::size_t>(decisiones[i].elegido)] = false;
    std::vector<int> elegibles;
    for (std::size_t j = 1; j < es.size(); ++j)
        if (es[j]) elegibles.push_back(static_cast<int>(j));
    return elegibles;
}

std::string PasosLawler::linea(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    const Decision& d = decisiones[k];
    // With 6 jobs, step 0 fills place 6 and step 5 fills place 1.
    return Numerada(
        k, Unir("T = ", Cifras(d.T), ": trabajo ", Cifras(d.elegido), " al puesto ",
                Cifras(static_cast<long long>(trabajos.size() - k)), ", coste ", Cifras(d.coste),
                " (", Cifras(static_cast<long long>(d.elegibles)), " sin sucesores pendientes)."));
}

std::string PasosLawler::explicacion(std::size_t k, char) const {
    const std::vector<int> elegibles = Elegibles(k);
    const Decision& d = decisiones[k];
    const std::string T = Cifras(d.T);
    // Job numbers start at 1, rows at 0.
    const auto limite = [&](int j) { return trabajos[static_cast<std::size_t>(j - 1)].limite; };
    const auto proceso = [&](int j) { return trabajos[static_cast<std::size_t>(j - 1)].proceso; };

    std::string texto = Unir("El tramo sin programar acaba en T = ", T, ". ");
    texto.append(elegibles.size() == 1
                     ? Unir("De los pendientes, solo el trabajo ", Enumerar(elegibles),
                            " no tiene sucesores pendientes. ")
                     : Unir("De los pendientes, no tienen sucesores pendientes los trabajos ",
                            Enumerar(elegibles), ". "));
    texto.append(Unir("Con la función ", nombre(tipo), ", el coste de terminar en ", T, " es ",
                      queCuesta(tipo, T)));
    // Only Tmax and Lmax depend on each job's due date, so only they list a cost per eligible job;
    // for Cmax and Fmax it is T for all of them.
    if (tipo == FuncionCoste::Tmax || tipo == FuncionCoste::Lmax) {
        texto.append(": ");
        for (std::size_t i = 0; i < elegibles.size(); ++i) {
            const int j = elegibles[i];
            if (i > 0) texto.append(i + 1 == elegibles.size() ? " y " : ", ");
            texto.append(Unir(i == 0 ? "el trabajo " : "el ", Cifras(j), " (fecha límite ",
                              Cifras(limite(j)), ") cuesta ", Cifras(Coste(d.T, limite(j), tipo))));
        }
    }
    // Other eligible jobs whose cost equals the chosen one's; the text then says ties go to the
    // lowest number.
    std::vector<int> iguales;
    for (const int j : elegibles)
        if (j != d.elegido && Coste(d.T, limite(j), tipo) == d.coste) iguales.push_back(j);
    texto.append(
        Unir(". El menor coste es ", Cifras(d.coste), ", del trabajo ", Cifras(d.elegido)));
    if (!iguales.empty())
        texto.append(Unir(" (", iguales.size() == 1 ? "también lo tiene " : "también lo tienen ",
                          TrabajoOTrabajos(iguales),
                          "; a igual coste la regla elige el de número más bajo)"));
    // The start is T minus the chosen job's processing time: T = 20 and p = 4 give "de 16 a 20".
    texto.append(Unir(": va el último de los pendientes, en el puesto ",
                      Cifras(static_cast<long long>(trabajos.size() - k)), ", de ",
                      Cifras(d.T - proceso(d.elegido)), " a ", T, "."));

    // The jobs released by this step are liberados[previous count .. this count).
    const std::size_t desde = k == 0 ? 0 : decisiones[k - 1].liberados;
    const std::vector<int> nuevos(liberados.begin() + static_cast<std::ptrdiff_t>(desde),
                                  liberados.begin() + static_cast<std::ptrdiff_t>(d.liberados));
    if (!nuevos.empty())
        texto.append(Unir(" Con él programado, ",
                          nuevos.size() == 1 ? "queda sin sucesores pendientes "
                                             : "quedan sin sucesores pendientes ",
                          TrabajoOTrabajos(nuevos), "."));
    // On the last step, the largest cost over all decisions is reported as the schedule's value.
    if (k + 1 == cuantos()) {
        long long mayor = decisiones.front().coste;
        for (const Decision& x : decisiones) mayor = std::max(mayor, x.coste);
        texto.append(Unir(" Todos los trabajos están programados: el mayor coste del programa, ",
                          nombre(tipo), ", es ", Cifras(mayor), "."));
    }
    return texto;
}

VistaPaso PasosLawler::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    VistaPaso vista;
    // The horizon is the T of step 0, where the backward construction starts.
    vista.horizonte = decisiones.front().T;
    vista.maquinas.resize(1);
    for (std::size_t i = 0; i <= k; ++i) {
        const Decision& d = decisiones[i];
        const int p = trabajos[static_cast<std::size_t>(d.elegido - 1)].proceso;
        // Each bar runs from T - p to T; only the bar of step k is highlighted.
        vista.maquinas[0].push_back({d.elegido, d.T - p, d.T, i == k});
    }
    OrdenarBarras(vista);
    return vista;
}

}  // namespace cronavel
