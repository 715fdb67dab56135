/*
 * Turns the recorded run of the two-machine procedure into numbered steps, each with a one-line
 * summary, an explanation and a chart. The steps follow a fixed order: grouping by route, the
 * Johnson steps of the M1-->M2 block, those of the M2-->M1 block, a summary of machine 1 and its
 * placements, then a summary of machine 2 and its placements. lugar maps a global step number to
 * its part and index, and cuantos must count the same sizes. Block steps reuse the Johnson text
 * helpers, while placement steps read the times stored in each Colocacion.
 */
#include "solvers/pasos_jackson.h"

#include <algorithm>

#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

constexpr const char* kEmpate = "el que figura antes en la trayectoria";

// These are label sets for the Johnson texts. The M2-->M1 set swaps the two machines because that
// block takes machine 2 as the first time. Both sets share the same tie-rule wording.
const NombresJohnson kNombresM1M2{"en M1",
                                  "en M2",
                                  "el menor tiempo en la máquina 1",
                                  "el menor tiempo en la máquina 2",
                                  "en la máquina 1",
                                  "en la máquina 2",
                                  kEmpate};
const NombresJohnson kNombresM2M1{"en M2",
                                  "en M1",
                                  "el menor tiempo en la máquina 2",
                                  "el menor tiempo en la máquina 1",
                                  "en la máquina 2",
                                  "en la máquina 1",
                                  kEmpate};

// Keeps the order of colocaciones. With segunda false it returns the jobs whose only operation is
// on this machine; with segunda true, the jobs doing their second operation here.
std::vector<int> trabajosDe(const std::vector<PasosJackson::Colocacion>& colocaciones,
                            bool segunda) {
    std::vector<int> trabajos;
    for (const PasosJackson::Colocacion& c : colocaciones)
        if (c.segunda == segunda) trabajos.push_back(c.trabajo);
    return trabajos;
}

// Returns the latest end among the bars, or 0 for a machine with no bars.
long long finDe(const std::vector<Tramo>& tramos) {
    long long fin = 0;
    for (const Tramo& t : tramos) fin = std::max(fin, t.fin);
    return fin;
}

std::string lineaColocacion(int maquina, const PasosJackson::Colocacion& c) {
    // 3 - maquina names the other machine: 1 gives 2, and 2 gives 1.
    return Unir("Máquina ", Cifras(maquina), ": trabajo ", Cifras(c.trabajo),
                c.segunda ? Unir(" (sale de M", Cifras(3 - maquina), " en ", Cifras(c.listo), ")")
                          : Unir(" (solo M", Cifras(maquina), ")"),
                " de ", Cifras(c.inicio), " a ", Cifras(c.fin), ".");
}

std::string explicacionColocacion(int maquina, const PasosJackson::Colocacion& c) {
    const std::string m = Cifras(maquina);
    const std::string duracion = Cifras(c.fin - c.inicio);
    if (!c.segunda)
        return Unir("La máquina ", m, " queda libre en ", Cifras(c.libre), ". El trabajo ",
                    Cifras(c.trabajo), " solo va a la máquina ", m, ": empieza en ",
                    Cifras(c.inicio), " y, con tiempo ", duracion, ", termina en ", Cifras(c.fin),
                    ".");
    std::string texto =
        Unir("La máquina ", m, " queda libre en ", Cifras(c.libre), " y el trabajo ",
             Cifras(c.trabajo), " sale de la máquina ", Cifras(3 - maquina), " en ",
             Cifras(c.listo), ": empieza en el mayor de los dos, ", Cifras(c.inicio),
             ", y con tiempo ", duracion, " termina en ", Cifras(c.fin), ".");
    // The idle sentence appears only when the job left the other machine after this one became
    // free. For example, libre 7 and listo 10 give a wait from 7 to 10.
    if (c.listo > c.libre)
        texto.append(Unir(" La máquina ", m, " espera sin trabajo de ", Cifras(c.libre), " a ",
                          Cifras(c.listo), "."));
    return texto;
}

}  // namespace

// Walks the parts in display order, subtracting each part's size from k until k falls inside one.
// With blocks of 3 and 2 jobs and 4 placements on machine 1: k = 0 is Grupos, 1 to 3 the M1-->M2
// block (i = 0 to 2), 4 and 5 the M2-->M1 block, 6 Maquina1, 7 to 10 Ensamblaje1, and 11 Maquina2.
// These sizes must match the sum in cuantos.
PasosJackson::Lugar PasosJackson::lugar(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    const std::pair<Parte, std::size_t> partes[] = {{Parte::Grupos, 1},
                                                    {Parte::BloqueM1M2, bloqueM1M2.size()},
                                                    {Parte::BloqueM2M1, bloqueM2M1.size()},
                                                    {Parte::Maquina1, 1},
                                                    {Parte::Ensamblaje1, ensamblaje1.size()},
                                                    {Parte::Maquina2, 1},
                                                    {Parte::Ensamblaje2, ensamblaje2.size()}};
    for (const auto& [parte, tamano] : partes) {
        if (k < tamano) return {parte, k};
        k -= tamano;
    }
    return {Parte::Ensamblaje2, k};  // no se llega: k < cuantos()
}

std::size_t PasosJackson::cuantos() const {
    // Sin programa no hay nada anotado que enseñar.
    if (programa.maquinas.empty()) return 0;
    // The three single steps are Grupos, Maquina1 and Maquina2. Every other step is either one
    // Johnson step or one placement.
    return 3 + bloqueM1M2.size() + bloqueM2M1.size() + ensamblaje1.size() + ensamblaje2.size();
}

std::string PasosJackson::linea(std::size_t k, char) const {
    const Lugar l = lugar(k);
    switch (l.parte) {
        case Parte::Grupos:
            return Numerada(k, Unir("Trayectorias: M1: ", EnumerarCorto(soloM1), "; M2: ",
                                    EnumerarCorto(soloM2), "; M1-->M2: ", EnumerarCorto(M1M2),
                                    "; M2-->M1: ", EnumerarCorto(M2M1), "."));
        case Parte::BloqueM1M2:
            return Numerada(k,
                            Unir("M1-->M2. ", LineaJohnson(bloqueM1M2[l.i], M1M2, kNombresM1M2)));
        case Parte::BloqueM2M1:
            return Numerada(k,
                            Unir("M2-->M1. ", LineaJohnson(bloqueM2M1[l.i], M2M1, kNombresM2M1)));
        case Parte::Maquina1:
            // SecuenciaDePasos turns the block's steps into job numbers in sequence order, using
            // M1M2 to map list positions to job numbers.
            return Numerada(k, Unir("Máquina 1: bloque M1-->M2 (",
                                    EnumerarCorto(SecuenciaDePasos(bloqueM1M2, M1M2)),
                                    "); solo M1 (", EnumerarCorto(trabajosDe(ensamblaje1, false)),
                                    "); M2-->M1 según salen de M2 (",
                                    EnumerarCorto(trabajosDe(ensamblaje1, true)), ")."));
        case Parte::Ensamblaje1:
            return Numerada(k, lineaColocacion(1, ensamblaje1[l.i]));
        case Parte::Maquina2:
            return Numerada(k, Unir("Máquina 2: bloque M2-->M1 (",
                                    EnumerarCorto(SecuenciaDePasos(bloqueM2M1, M2M1)),
                                    "); solo M2 (", EnumerarCorto(trabajosDe(ensamblaje2, false)),
                                    "); M1-->M2 según salen de M1 (",
                                    EnumerarCorto(trabajosDe(ensamblaje2, true)), ")."));
        case Parte::Ensamblaje2:
            return Numerada(k, lineaColocacion(2, ensamblaje2[l.i]));
    }
    return {};
}

std::string PasosJackson::explicacion(std::size_t k, char) const {
    const Lugar l = lugar(k);
    std::string texto;
    switch (l.parte) {
        case Parte::Grupos:
            texto = Unir(
                "Los trabajos se agrupan por su trayectoria. Solo la máquina 1: ", Enumerar(soloM1),
                ". Solo la máquina 2: ", Enumerar(soloM2),
                ". Primero la máquina 1 y después la 2 (M1-->M2): ", Enumerar(M1M2),
                ". Primero la máquina 2 y después la 1 (M2-->M1): ", Enumerar(M2M1),
                ". Los M1-->M2 se ordenan por la regla de Johnson con la máquina 1 primero, y los "
                "M2-->M1 con la máquina 2 primero.");
            break;
        case Parte::BloqueM1M2:
        case Parte::BloqueM2M1: {
            const bool de12 = l.parte == Parte::BloqueM1M2;
            const std::vector<PasoJohnson>& bloque = de12 ? bloqueM1M2 : bloqueM2M1;
            const std::vector<int>& lista = de12 ? M1M2 : M2M1;
            // Rebuilds the pairs in the list's order so that their positions match those stored in
            // the steps. For the M2-->M1 block the machine 2 time goes in primero, since the
            // Johnson rule is applied with that machine first. Job numbers start at 1, hence j -
            // 1.
            std::vector<ParJohnson> pares;
            for (const int j : lista) {
                const TiemposF2& t = tiempos.at(static_cast<std::size_t>(j - 1));
                pares.push_back(de12 ? ParJohnson{t.maquina1, t.maquina2}
                                     : ParJohnson{t.maquina2, t.maquina1});
            }
            const int primera = de12 ? 1 : 2;
            // colocado is a position in the list. lista turns it into the job number, which
            // indexes the finished program's bars on the block's first machine.
            const int trabajo = lista.at(bloque[l.i].colocado);
            const Tramo& t = programa.maquinas.at(static_cast<std::size_t>(primera - 1))
                                 .at(static_cast<std::size_t>(trabajo - 1));
            texto = Unir(
                de12 ? "Bloque M1-->M2, con la máquina 1 primero. "
                     : "Bloque M2-->M1, con la máquina 2 primero. ",
                ExplicacionJohnson(bloque, l.i, pares, lista, de12 ? kNombresM1M2 : kNombresM2M1),
                " En la máquina ", Cifras(primera), " ocupa de ", Cifras(t.inicio), " a ",
                Cifras(t.fin), ".");
            if (l.i + 1 == bloque.size())
                texto.append(Unir(" El bloque queda en el orden ",
                                  Enumerar(SecuenciaDePasos(bloque, lista)), " y ocupa la máquina ",
                                  Cifras(primera), " sin huecos de 0 a ", Cifras(t.fin), "."));
            break;
        }
        case Parte::Maquina1:
        case Parte::Maquina2: {
            const bool una = l.parte == Parte::Maquina1;
            const std::string m = una ? "1" : "2";
            const std::string otra = una ? "2" : "1";
            const std::vector<Colocacion>& ensamblaje = una ? ensamblaje1 : ensamblaje2;
            // The summary lists, in order, what the placements that follow will do: the block,
            // then the single-machine jobs, then the second operations in the order they leave the
            // other machine. The single-machine and second-operation clauses are added only when
            // their group is nonempty.
            const std::vector<int> bloque =
                una ? SecuenciaDePasos(bloqueM1M2, M1M2) : SecuenciaDePasos(bloqueM2M1, M2M1);
            const char* propio = una ? "M1-->M2" : "M2-->M1";
            texto =
                bloque.empty()
                    ? Unir("La máquina ", m, " no tiene bloque ", propio, ": empieza en 0.")
                    : Unir("La máquina ", m, " procesa primero el bloque ", propio,
                           " en el orden de Johnson, sin huecos desde 0: ", Enumerar(bloque), ".");
            if (const std::vector<int> solo = trabajosDe(ensamblaje, false); !solo.empty())
                texto.append(Unir(" Después, en el orden dado, los trabajos que solo van a ella: ",
                                  Enumerar(solo), "."));
            if (const std::vector<int> segundas = trabajosDe(ensamblaje, true); !segundas.empty())
                texto.append(Unir(" Por último, los ", una ? "M2-->M1" : "M1-->M2",
                                  ", en el orden en que salen de la máquina ", otra, ": ",
                                  Enumerar(segundas), "."));
            if (!ensamblaje.empty())
                texto.append(
                    Unir(" Cada operación empieza en cuanto la máquina queda libre y, si "
                         "es la segunda del trabajo, en cuanto ha salido de la máquina ",
                         otra, "."));
            break;
        }
        case Parte::Ensamblaje1:
            texto = explicacionColocacion(1, ensamblaje1[l.i]);
            break;
        case Parte::Ensamblaje2:
            texto = explicacionColocacion(2, ensamblaje2[l.i]);
            break;
    }
    // Only the last step closes with both machines' ends and Cmax. That step is a placement on
    // machine 2, or the machine 2 summary when machine 2 has no placements.
    if (k + 1 == cuantos())
        texto.append(Unir(" Las dos máquinas están completas: la 1 termina en ",
                          Cifras(finDe(programa.maquinas.at(0))), " y la 2 en ",
                          Cifras(finDe(programa.maquinas.at(1))),
                          ". Cmax = ", Cifras(programa.cmax), "."));
    return texto;
}

VistaPaso PasosJackson::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    VistaPaso vista;
    vista.horizonte = programa.cmax;
    vista.maquinas.resize(2);
    // La barra de la primera operación de un trabajo de un bloque, tal como
    // queda en el programa.
    const auto deBloque = [&](std::size_t maquina, int trabajo, bool destacada) {
        const Tramo& t = programa.maquinas.at(maquina).at(static_cast<std::size_t>(trabajo - 1));
        vista.maquinas[maquina].push_back({trabajo, t.inicio, t.fin, destacada});
    };
    // Replays steps 0 to k so the chart holds everything placed so far, with only step k
    // highlighted. Grouping and machine-summary steps add no bar, so at those steps nothing is
    // highlighted.
    for (std::size_t paso = 0; paso <= k; ++paso) {
        const Lugar l = lugar(paso);
        const bool destacada = paso == k;
        switch (l.parte) {
            case Parte::BloqueM1M2:
                deBloque(0, M1M2.at(bloqueM1M2[l.i].colocado), destacada);
                break;
            case Parte::BloqueM2M1:
                deBloque(1, M2M1.at(bloqueM2M1[l.i].colocado), destacada);
                break;
            case Parte::Ensamblaje1: {
                const Colocacion& c = ensamblaje1[l.i];
                vista.maquinas[0].push_back({c.trabajo, c.inicio, c.fin, destacada});
                break;
            }
            case Parte::Ensamblaje2: {
                const Colocacion& c = ensamblaje2[l.i];
                vista.maquinas[1].push_back({c.trabajo, c.inicio, c.fin, destacada});
                break;
            }
            case Parte::Grupos:
            case Parte::Maquina1:
            case Parte::Maquina2:
                break;
        }
    }
    OrdenarBarras(vista);
    return vista;
}

}  // namespace cronavel
