/*
 * Reads a problem's loaded data and a student's typed sequences for practice mode, and evaluates
 * them. TomarDatos checks the problem number 1..8, copies the job rows into the shape that problem
 * needs and checks its extra data (graph, chains, delta, routes). EvaluarSecuencia then parses
 * each text box, checks precedence, chain or route rules, plans the schedule and adds chain marks
 * or a not-allowed message. CadenasDeLaTabla and RutasDelProblema recover the chains and routes
 * left in the problem when it was solved in its own window. Bad data comes back as a Rechazo; a
 * wrong box count or a missing graph throws instead.
 */
#include "solvers/practica.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "core/comprobar_orden.h"

namespace cronavel {

namespace {

// Las filas 1..NumTrabajos de una tabla por número de trabajo, si nombran
// cada trabajo 1..N una vez.
std::optional<std::vector<Trabajo>> porNumero(const Problema& p, const TablaTrabajos& tabla) {
    // Needs at least one job and at least n rows; fewer rows give nullopt.
    const int n = p.NumTrabajos();
    if (n < 1 || tabla.filas() < n) return std::nullopt;
    std::vector<Trabajo> filas(static_cast<std::size_t>(n));
    std::vector<bool> vista(static_cast<std::size_t>(n) + 1, false);
    // Reads table rows 1..n and stores each by its own numero, so rows may come in any order:
    // numbers 2, 3, 1 are stored as row 3, row 1, row 2. An out-of-range or repeated number gives
    // nullopt.
    for (int i = 1; i <= n; ++i) {
        const Trabajo& t = tabla[i];
        if (t.numero < 1 || t.numero > n || vista[static_cast<std::size_t>(t.numero)])
            return std::nullopt;
        vista[static_cast<std::size_t>(t.numero)] = true;
        filas[static_cast<std::size_t>(t.numero - 1)] = t;
    }
    return filas;
}

// A rejection that carries only its message.
Rechazo faltanDatos(const std::string& motivo) { return Rechazo{motivo}; }

// Cada trabajo 1..n una vez entre todas las listas.
Resultado<> unaVezCada(const std::vector<const std::vector<int>*>& listas, int n,
                       const std::string& quien) {
    // Marks job numbers 1..n; stops at the first number out of range or repeated and names the
    // lists with quien. It does not require every job to appear.
    std::vector<bool> visto(static_cast<std::size_t>(n) + 1, false);
    for (const auto* lista : listas)
        for (const int j : *lista) {
            if (j < 1 || j > n)
                return faltanDatos(quien + " nombran el trabajo " + std::to_string(j) +
                                   ", que no existe: los trabajos van del 1 al " +
                                   std::to_string(n) + ".");
            if (visto[static_cast<std::size_t>(j)])
                return faltanDatos(quien + " nombran el trabajo " + std::to_string(j) +
                                   " más de una vez.");
            visto[static_cast<std::size_t>(j)] = true;
        }
    return {};
}

Resultado<> rutasValidas(const RutasJ2& rutas, int n) {
    // Each route list is copied into a vector<int> so unaVezCada can take it, in the order M1, M2,
    // M1-->M2, M2-->M1.
    std::vector<std::vector<int>> listas;
    for (const auto* lista : {&rutas.ListaM1, &rutas.ListaM2, &rutas.ListaM1M2, &rutas.ListaM2M1})
        listas.emplace_back(lista->begin(), lista->end());
    return unaVezCada({&listas[0], &listas[1], &listas[2], &listas[3]}, n, "Las trayectorias");
}

Resultado<> cadenasValidas(const CadenasEscritas& cadenas, int n) {
    // No chains at all, or an empty chain, is rejected before the per-job check.
    if (cadenas.empty())
        return faltanDatos(
            "No hay cadenas: escríbalas y resuelva el problema 2 en su ventana antes de "
            "practicar con él.");
    std::vector<const std::vector<int>*> listas;
    for (const auto& c : cadenas) {
        if (c.empty()) return faltanDatos("Hay una cadena sin trabajos.");
        listas.push_back(&c);
    }
    if (auto v = unaVezCada(listas, n, "Las cadenas"); !v) return v;
    std::size_t total = 0;
    for (const auto& c : cadenas) total += c.size();
    // Since no job repeats and all are in range, a total of n means every job appears; chains {1,
    // 2} and {4} with n = 5 total 3 and are rejected.
    if (total != static_cast<std::size_t>(n))
        return faltanDatos("Las cadenas no incluyen todos los trabajos del problema.");
    return {};
}

// Problemas 3 y 4: el primer trabajo, en el orden de proceso, que acaba más
// de `limite` unidades después de su fecha límite.
std::string noPermitida(const std::vector<TrabajoUnaMaquina>& trabajos,
                        const std::vector<int>& orden, int problema, int delta) {
    // Problem 3 allows no lateness, problem 4 up to delta. With delta 2, a job ending at 12 with
    // due date 9 is 3 late and is reported.
    const int limite = problema == 3 ? 0 : delta;
    int fin = 0;
    for (const int k : orden) {
        const TrabajoUnaMaquina& t = trabajos[static_cast<std::size_t>(k - 1)];
        fin += t.proceso;
        const int retraso = fin - t.limite;
        if (retraso <= limite) continue;
        const std::string cuando =
            "No permitida: el trabajo " + std::to_string(k) + " termina en " + std::to_string(fin);
        if (problema == 3)
            return cuando + ", después de su fecha límite " + std::to_string(t.limite) + ".";
        return cuando + ", " + std::to_string(retraso) + " después de su fecha límite " +
               std::to_string(t.limite) + ", y Delta es " + std::to_string(delta) + ".";
    }
    // Empty when every job ends within its allowance.
    return {};
}

// Problema 2: la cadena y la posición de cada trabajo en su tabla, como las
// deja ResolverCadenas.
void marcarCadenas(TablaTrabajos& tabla, const CadenasEscritas& cadenas) {
    // Indexed by job number: (chain number, position in it), both from 1.
    std::vector<std::pair<Entero, Entero>> de(static_cast<std::size_t>(tabla.filas()) + 1);
    for (std::size_t j = 0; j < cadenas.size(); ++j)
        for (std::size_t q = 0; q < cadenas[j].size(); ++q)
            de.at(static_cast<std::size_t>(cadenas[j][q])) = {static_cast<Entero>(j + 1),
                                                              static_cast<Entero>(q + 1)};
    for (int i = 1; i <= tabla.filas(); ++i) {
        Trabajo& t = tabla[i];
        // extra2 gets the chain and extra1 the position, the pair CadenasDeLaTabla reads back; .at
        // throws if a row's number exceeds the row count.
        std::tie(t.extra2, t.extra1) = de.at(static_cast<std::size_t>(t.numero));
    }
}

Resultado<Evaluacion> evaluarJ2(const DatosPractica& datos, const Practica& practica,
                                const std::vector<std::string>& textos,
                                const std::vector<Caja>& cajas) {
    const RutasJ2& rutas = practica.rutas;
    const int n = static_cast<int>(datos.tiemposF2.size());
    // La trayectoria de cada trabajo y las máquinas por las que pasa.
    std::vector<const char*> ruta(static_cast<std::size_t>(n) + 1, nullptr);
    std::array<std::vector<bool>, 2> pasa{std::vector<bool>(ruta.size(), false),
                                          std::vector<bool>(ruta.size(), false)};
    // Jobs on either two-machine route visit both machines.
    for (const auto& [lista, nombre, m1, m2] :
         {std::tuple{&rutas.ListaM1, "M1", true, false},
          std::tuple{&rutas.ListaM2, "M2", false, true},
          std::tuple{&rutas.ListaM1M2, "M1-->M2", true, true},
          std::tuple{&rutas.ListaM2M1, "M2-->M1", true, true}})
        for (const Entero j : *lista) {
            const auto k = static_cast<std::size_t>(j);
            ruta.at(k) = nombre;
            pasa[0][k] = m1;
            pasa[1][k] = m2;
        }
    Evaluacion e;
    e.problema = 8;
    for (std::size_t m = 0; m < 2; ++m) {
        // Explains to the student why a job typed in box m is refused: it is in no route, or its
        // route skips machine m.
        const MotivoAjeno motivo = [&](int k) -> std::string {
            const std::string trabajo = "el trabajo " + std::to_string(k);
            const char* nombre = ruta[static_cast<std::size_t>(k)];
            if (!nombre) return trabajo + " no está en ninguna trayectoria";
            return trabajo + " no pasa por la máquina " + std::to_string(m + 1) +
                   ": su trayectoria es " + nombre;
        };
        // The machine 1 box is read first, and the first rejected box ends the evaluation.
        auto orden = LeerOrden(textos[m], n, Elementos::Trabajos, cajas[m], {pasa[m], motivo});
        if (!orden) return orden.rechazo();
        e.ordenes.push_back(std::move(*orden));
    }
    // ordenes[0] is the machine 1 order and ordenes[1] the machine 2 order.
    auto plan = PlanificarJ2(datos.tiemposF2, rutas, e.ordenes[0], e.ordenes[1]);
    if (!plan) return plan.rechazo();
    e.planificacion = std::move(*plan);
    return e;
}

}  // namespace

Resultado<DatosPractica> TomarDatos(const Problema& p, const Practica& practica) {
    const int q = practica.problema;
    if (q < 1 || q > 8) return faltanDatos("No existe el problema " + std::to_string(q) + ".");
    const auto a = porNumero(p, p.Trabajos);
    if (!a) return faltanDatos("No hay trabajos cargados.");
    const int n = p.NumTrabajos();
    DatosPractica datos;
    // Problems 1..5 take processing time and due date; 7 takes one time from each of three tables;
    // 6 and 8 take two times from the proceso and limite columns of the first table.
    if (q <= 5) {
        for (const Trabajo& t : *a) datos.trabajos.push_back({t.proceso, t.limite});
    } else if (q == 7) {
        const auto b = porNumero(p, p.Trabajos2);
        const auto c = porNumero(p, p.Trabajos3);
        if (!b || !c)
            return faltanDatos(
                "No hay un fichero de tres columnas cargado: ábralo en la ventana del problema "
                "7.");
        // Rows line up by job number because porNumero stored each table by number.
        for (std::size_t k = 0; k < a->size(); ++k)
            datos.tiemposF3.push_back({(*a)[k].proceso, (*b)[k].proceso, (*c)[k].proceso});
    } else {
        for (const Trabajo& t : *a) datos.tiemposF2.push_back({t.proceso, t.limite});
    }
    switch (q) {
        case 1:
            // The graph must exist and have exactly one node per job.
            if (p.NumNodos() < 1)
                return faltanDatos(
                    "No hay un grafo de precedencia cargado: ábralo o genérelo en la ventana "
                    "del problema 1.");
            if (p.NumNodos() != n)
                return faltanDatos("El grafo tiene " + std::to_string(p.NumNodos()) +
                                   " nodos y el problema " + std::to_string(n) + " trabajos.");
            datos.grafo = &p.Grafo;
            break;
        case 2:
            if (auto v = cadenasValidas(practica.cadenas, n); !v) return v.rechazo();
            break;
        case 4:
            // Delta must be non-negative and must have a value in entero.
            if (practica.delta.valor < 0)
                return Rechazo{"No se admiten valores negativos para delta", Dato::Delta};
            if (!practica.delta.entero)
                return Rechazo{"El valor de delta no cabe en un entero de 16 bits (hasta " +
                                   std::to_string(kEnteroMax) + ").",
                               Dato::Delta};
            break;
        case 8:
            if (auto v = rutasValidas(practica.rutas, n); !v) return v.rechazo();
            break;
        default:
            break;
    }
    return datos;
}

std::vector<Caja> CajasDelProblema(int problema) {
    // Problem 8 has one box per machine; every other problem has a single sequence box.
    if (problema == 8) return {{"Máquina 1", 1}, {"Máquina 2", 2}};
    return {{"Secuencia", 1}};
}

Resultado<Evaluacion> EvaluarSecuencia(const DatosPractica& datos, const Practica& practica,
                                       const std::vector<std::string>& textos) {
    const int q = practica.problema;
    const std::vector<Caja> cajas = CajasDelProblema(q);
    // A mismatched box count or a missing graph throws std::invalid_argument instead of returning
    // a Rechazo.
    if (textos.size() != cajas.size())
        throw std::invalid_argument("el problema " + std::to_string(q) + " tiene " +
                                    std::to_string(cajas.size()) + " cajas de secuencia");
    if (q == 1 && !datos.grafo) throw std::invalid_argument("el problema 1 necesita su grafo");
    if (q == 8) return evaluarJ2(datos, practica, textos, cajas);

    // n is the size of whichever vector TomarDatos filled for this problem.
    const int n = static_cast<int>(q <= 5   ? datos.trabajos.size()
                                   : q == 6 ? datos.tiemposF2.size()
                                            : datos.tiemposF3.size());
    // Problem 2 parses the text against its chains; the others read a plain order of jobs.
    auto orden = q == 2 ? LeerSecuenciaCadenas(textos[0], practica.cadenas, n, cajas[0])
                        : LeerOrden(textos[0], n, Elementos::Trabajos, cajas[0]);
    if (!orden) return orden.rechazo();
    if (q == 1)
        if (auto v = ComprobarPrecedencias(*orden, *datos.grafo, cajas[0]); !v) return v.rechazo();
    // The single-machine problems plan in single precision for 4 and 5 and in double precision
    // otherwise.
    auto plan = q == 6 ? PlanificarF2(datos.tiemposF2, *orden)
                : q == 7
                    ? PlanificarF3(datos.tiemposF3, *orden)
                    : PlanificarUnaMaquina(datos.trabajos, *orden,
                                           q == 4 || q == 5 ? Precision::Simple : Precision::Doble);
    if (!plan) return plan.rechazo();
    Evaluacion e;
    e.problema = q;
    if (q == 2) marcarCadenas(plan->maquinas[0], practica.cadenas);
    // Delta is used only by problem 4; when entero has no value, kEnteroMax takes its place.
    if (q == 3 || q == 4)
        e.noPermitida =
            noPermitida(datos.trabajos, *orden, q, practica.delta.entero.value_or(kEnteroMax));
    e.ordenes.push_back(std::move(*orden));
    e.planificacion = std::move(*plan);
    return e;
}

Resultado<Evaluacion> EvaluarSecuencia(const Problema& p, const Practica& practica,
                                       const std::vector<std::string>& textos) {
    // Collects and checks the data, then evaluates; a rejection from either stage is returned as
    // is.
    const auto datos = TomarDatos(p, practica);
    if (!datos) return datos.rechazo();
    return EvaluarSecuencia(*datos, practica, textos);
}

Resultado<CadenasEscritas> CadenasDeLaTabla(const Problema& p) {
    const Rechazo sinCadenas = faltanDatos(
        "No hay cadenas para estos trabajos: escríbalas y resuelva el problema 2 en su ventana "
        "antes de practicar con él.");
    const auto filas = porNumero(p, p.Trabajos);
    const std::size_t c = p.Cadenas.size();
    // Needs the rows by number and at least one recorded chain.
    if (!filas || c == 0) return sinCadenas;
    CadenasEscritas cadenas(c);
    for (const Trabajo& t : *filas) {
        // Each row's extra2 names its chain (1..c) and extra1 its position (from 1); other values
        // reject everything.
        if (t.extra2 < 1 || static_cast<std::size_t>(t.extra2) > c || t.extra1 < 1)
            return sinCadenas;
        auto& cadena = cadenas[static_cast<std::size_t>(t.extra2 - 1)];
        const auto q = static_cast<std::size_t>(t.extra1);
        // Grows the chain with 0 as an empty slot: job 4 with extra2 = 2 and extra1 = 3 makes
        // cadenas[1] size 3 with cadenas[1][2] = 4. A position filled twice is rejected.
        if (cadena.size() < q) cadena.resize(q, 0);
        if (cadena[q - 1] != 0) return sinCadenas;
        cadena[q - 1] = t.numero;
    }
    // Sin huecos: cada posición 1..longitud de cada cadena con su trabajo.
    for (const auto& cadena : cadenas)
        if (cadena.empty() || std::find(cadena.begin(), cadena.end(), 0) != cadena.end())
            return sinCadenas;
    return cadenas;
}

Resultado<RutasJ2> RutasDelProblema(const Problema& p) {
    // Without recorded routes the student is asked to solve problem 8 first; otherwise a copy of
    // them is returned.
    if (!p.Rutas)
        return faltanDatos(
            "No hay trayectorias para estos trabajos: escríbalas y resuelva el problema 8 en su "
            "ventana antes de practicar con él.");
    return *p.Rutas;
}

}  // namespace cronavel
