/*
 * Schedules a two-machine job shop in which each job visits machine 1, machine 2, or both in
 * either order. ReglaJackson validates the four route lists and orders each two-operation block
 * with SecuenciaJohnson. It lays both blocks without gaps from time 0 on their first machine, then
 * runs pasada on each machine for the single-machine jobs followed by the other block's second
 * operations. The shared tramos vectors m1 and m2 are filled in a fixed order, with each pass
 * reading the other machine's ends. ResolverJackson runs the rule before touching the problem,
 * then copies the result into tables A and B.
 */
#include "solvers/jackson.h"

#include <algorithm>
#include <string>

#include "core/ordenar.h"
#include "solvers/pasos_jackson.h"

namespace cronavel {

namespace {

// Tiempos de cada trabajo por máquina, desde 0.
struct Duraciones {
    std::vector<int> maquina1;
    std::vector<int> maquina2;
};

// Job numbers start at 1 and vectors at 0, so job 1 maps to index 0; callers must have already
// checked that the number is at least 1.
std::size_t posicion(Entero trabajo) { return static_cast<std::size_t>(trabajo - 1); }

// Empty lists and jobs missing from every list are accepted. The first number outside 1..n, or the
// first one already seen in any list, is rejected. Example with n = 3: ListaM1 = {1} and ListaM2M1
// = {2, 1} fails on the second 1.
Resultado<> comprobarTrabajos(const RutasJ2& rutas, std::size_t n) {
    std::vector<bool> visto(n, false);
    for (const auto* lista : {&rutas.ListaM1, &rutas.ListaM2, &rutas.ListaM1M2, &rutas.ListaM2M1})
        for (const Entero j : *lista) {
            if (j < 1 || static_cast<std::size_t>(j) > n)
                return Rechazo{"No existe el trabajo " + std::to_string(j) +
                               ": los trabajos van del 1 al " + std::to_string(n) + "."};
            if (visto[posicion(j)])
                return Rechazo{"El trabajo " + std::to_string(j) +
                               " figura más de una vez en las trayectorias."};
            visto[posicion(j)] = true;
        }
    return {};
}

// Only operations that the route includes are checked. The 30000 bound applies only to
// two-operation jobs (enBloque), which are the ones handed to SecuenciaJohnson.
Resultado<> comprobarTiempo(Entero trabajo, int maquina, int valor, bool enBloque) {
    const std::string que = TiempoDeTrabajo(posicion(trabajo), maquina);
    if (valor < 0) {
        std::string motivo = que + " es negativo (" + std::to_string(valor) + ").";
        // Es la segunda columna del fichero: en un problema generado puede ser
        // una fecha límite negativa.
        if (maquina == 2)
            motivo +=
                " En este problema la segunda columna del fichero, la de las fechas "
                "límite, da los tiempos de la máquina 2.";
        return Rechazo{motivo};
    }
    if (enBloque && valor >= kTiempoMaximoJohnson)
        return Rechazo{que + " (" + std::to_string(valor) + ") no es menor que " +
                       std::to_string(kTiempoMaximoJohnson) + "."};
    return {};
}

// Indexes tiempos directly by job number, so it must run after comprobarTrabajos has confirmed
// that every number is in 1..n.
Resultado<> comprobarTiempos(const std::vector<TiemposF2>& tiempos, const RutasJ2& rutas) {
    struct Ruta {
        const std::vector<Entero>* lista;
        bool maquina1, maquina2;
    };
    for (const Ruta& r : {Ruta{&rutas.ListaM1, true, false}, Ruta{&rutas.ListaM2, false, true},
                          Ruta{&rutas.ListaM1M2, true, true}, Ruta{&rutas.ListaM2M1, true, true}})
        for (const Entero j : *r.lista) {
            const TiemposF2& t = tiempos[posicion(j)];
            const bool enBloque = r.maquina1 && r.maquina2;
            if (r.maquina1)
                if (auto valido = comprobarTiempo(j, 1, t.maquina1, enBloque); !valido)
                    return valido;
            if (r.maquina2)
                if (auto valido = comprobarTiempo(j, 2, t.maquina2, enBloque); !valido)
                    return valido;
        }
    return {};
}

// Los trabajos de un bloque en el orden de Johnson, como posiciones desde 0.
// Con `pasos`, anota los de la construcción sobre las posiciones de `lista`.
std::vector<std::size_t> secuenciaBloque(const std::vector<Entero>& lista,
                                         const std::vector<int>& primera,
                                         const std::vector<int>& segunda,
                                         std::vector<PasoJohnson>* pasos) {
    std::vector<ParJohnson> pares;
    for (const Entero j : lista) pares.push_back({primera[posicion(j)], segunda[posicion(j)]});
    std::vector<std::size_t> trabajos;
    // SecuenciaJohnson returns positions into pares, which match positions in lista, and lista[k]
    // turns them back into job numbers. For the M2-->M1 block the caller passes machine 2 times as
    // primera.
    for (const std::size_t k : SecuenciaJohnson(pares, pasos))
        trabajos.push_back(posicion(lista[k]));
    return trabajos;
}

// Una máquina procesa `lista` en orden desde `reloj`; cada trabajo espera a
// que termine su operación en la otra máquina (`antes`, {0, 0} si no la
// tiene). Devuelve el instante en que la máquina queda libre. Con
// `colocaciones`, anota cada operación; `segunda` dice si lo es.
long long pasada(const std::vector<Entero>& lista, const std::vector<Tramo>& antes,
                 const std::vector<int>& duracion, long long reloj, std::vector<Tramo>& tramos,
                 bool segunda, std::vector<PasosJackson::Colocacion>* colocaciones) {
    for (const Entero j : lista) {
        Tramo& t = tramos[posicion(j)];
        const long long libre = reloj;
        // reloj is when the machine becomes free. Example: with reloj 5, the other operation
        // ending at 8 and duration 3, the job runs 8..11 and reloj becomes 11. libre keeps 5 for
        // the step record.
        t.inicio = std::max(reloj, antes[posicion(j)].fin);
        reloj = t.inicio + duracion[posicion(j)];
        t.fin = reloj;
        if (colocaciones)
            colocaciones->push_back({j, segunda, libre, antes[posicion(j)].fin, t.inicio, t.fin});
    }
    return reloj;
}

std::vector<int> numeros(const std::vector<Entero>& lista) {
    return std::vector<int>(lista.begin(), lista.end());
}

}  // namespace

void OrdenarListaPorFin(std::vector<Entero>& lista, const std::vector<Tramo>& tramos) {
    // stable_sort keeps list order among equal ends, such as zero-duration jobs that finish
    // together.
    std::stable_sort(lista.begin(), lista.end(), [&](Entero a, Entero b) {
        return tramos[posicion(a)].fin < tramos[posicion(b)].fin;
    });
}

Resultado<ProgramaTaller> ReglaJackson(const std::vector<TiemposF2>& tiempos, RutasJ2 rutas,
                                       PasosJackson* pasos) {
    // pasos is reset and given the input lists before validation; rechazar empties it again on any
    // later rejection.
    if (pasos) {
        *pasos = {};
        pasos->soloM1 = numeros(rutas.ListaM1);
        pasos->soloM2 = numeros(rutas.ListaM2);
        pasos->M1M2 = numeros(rutas.ListaM1M2);
        pasos->M2M1 = numeros(rutas.ListaM2M1);
    }
    const auto rechazar = [pasos](const Rechazo& r) {
        if (pasos) *pasos = {};
        return r;
    };
    if (auto validas = comprobarTrabajos(rutas, tiempos.size()); !validas)
        return rechazar(validas.rechazo());
    if (auto validos = comprobarTiempos(tiempos, rutas); !validos)
        return rechazar(validos.rechazo());
    Duraciones d;
    for (const TiemposF2& t : tiempos) {
        d.maquina1.push_back(t.maquina1);
        d.maquina2.push_back(t.maquina2);
    }
    // Los dos bloques empiezan en 0 en su primera máquina, así que sus primeras
    // operaciones están cronometradas antes de colocar ninguna segunda.
    std::vector<Tramo> m1 = TramosSinHuecos(secuenciaBloque(rutas.ListaM1M2, d.maquina1, d.maquina2,
                                                            pasos ? &pasos->bloqueM1M2 : nullptr),
                                            d.maquina1);
    std::vector<Tramo> m2 = TramosSinHuecos(secuenciaBloque(rutas.ListaM2M1, d.maquina2, d.maquina1,
                                                            pasos ? &pasos->bloqueM2M1 : nullptr),
                                            d.maquina2);
    // Sorting by end on the first machine gives the order in which block jobs leave it, which is
    // the order their second operations run in. rutas is a copy, so the caller's lists are
    // untouched.
    OrdenarListaPorFin(rutas.ListaM1M2, m1);
    OrdenarListaPorFin(rutas.ListaM2M1, m2);
    // Each block runs without gaps, so after sorting, its last job's end is when the machine first
    // becomes free. An empty block leaves the machine free at 0.
    long long reloj1 = rutas.ListaM1M2.empty() ? 0 : m1[posicion(rutas.ListaM1M2.back())].fin;
    long long reloj2 = rutas.ListaM2M1.empty() ? 0 : m2[posicion(rutas.ListaM2M1.back())].fin;
    std::vector<PasosJackson::Colocacion>* ensamblaje1 = pasos ? &pasos->ensamblaje1 : nullptr;
    std::vector<PasosJackson::Colocacion>* ensamblaje2 = pasos ? &pasos->ensamblaje2 : nullptr;
    // The machine 1 passes read m2 ends that were already set by the M2-->M1 layout, and they
    // write only m1 entries of jobs outside the M1-->M2 block. The machine 2 passes then read m1
    // ends that are already final.
    reloj1 = pasada(rutas.ListaM1, m2, d.maquina1, reloj1, m1, false, ensamblaje1);
    // The return value is dropped because nothing runs on machine 1 after the M2-->M1 second
    // operations.
    pasada(rutas.ListaM2M1, m2, d.maquina1, reloj1, m1, true, ensamblaje1);
    reloj2 = pasada(rutas.ListaM2, m1, d.maquina2, reloj2, m2, false, ensamblaje2);
    pasada(rutas.ListaM1M2, m1, d.maquina2, reloj2, m2, true, ensamblaje2);

    ProgramaTaller programa;
    programa.maquinas = {std::move(m1), std::move(m2)};
    // cmax is the largest end across both machines, since a job's last operation may be on either
    // one.
    for (int m = 0; m < 2; ++m) {
        if (auto finales = ComprobarFinales(programa.maquinas[static_cast<std::size_t>(m)], m + 1);
            !finales)
            return rechazar(finales.rechazo());
        for (const Tramo& t : programa.maquinas[static_cast<std::size_t>(m)])
            programa.cmax = std::max(programa.cmax, t.fin);
    }
    if (pasos) {
        pasos->tiempos = tiempos;
        pasos->programa = programa;
    }
    return programa;
}

std::vector<std::array<bool, 2>> MaquinasVisitadas(const RutasJ2& rutas, int n) {
    // A negative n gives an empty vector. A job listed several times gets the union of the
    // machines of its lists.
    std::vector<std::array<bool, 2>> visitas(static_cast<std::size_t>(std::max(n, 0)));
    const auto marcar = [&](const std::vector<Entero>& lista, bool maquina1, bool maquina2) {
        for (const Entero j : lista)
            if (j >= 1 && j <= n) {
                visitas[posicion(j)][0] = visitas[posicion(j)][0] || maquina1;
                visitas[posicion(j)][1] = visitas[posicion(j)][1] || maquina2;
            }
    };
    marcar(rutas.ListaM1, true, false);
    marcar(rutas.ListaM2, false, true);
    marcar(rutas.ListaM1M2, true, true);
    marcar(rutas.ListaM2M1, true, true);
    return visitas;
}

Resultado<Entero> ResolverJackson(Problema& p, const RutasJ2& rutas, PasosJackson* pasos) {
    const auto programa = ReglaJackson(TiemposPorNumero(p), rutas, pasos);
    if (!programa) return programa.rechazo();

    // ReglaJackson has accepted by now, so the problem is changed only from here on. Restablecer
    // runs before the loop reads Trabajos[j].limite, so row j is read as job j's machine-2 time.
    Restablecer(p, p.Trabajos);
    p.Trabajos2.recrear(p.NumTrabajos());
    // Only jobs listed with a machine-2 operation get a row in table B; ListaM1 jobs keep the
    // zeroed rows from recrear.
    for (const auto* lista : {&rutas.ListaM2, &rutas.ListaM1M2, &rutas.ListaM2M1})
        for (const Entero j : *lista) {
            p.Trabajos2[j].numero = j;
            p.Trabajos2[j].proceso = p.Trabajos[j].limite;
        }
    EscribirTramos(p, p.Trabajos, programa->maquinas[0]);
    EscribirTramos(p, p.Trabajos2, programa->maquinas[1]);
    // The routes are stored only when the schedule succeeds.
    p.Rutas = rutas;
    return static_cast<Entero>(programa->cmax);
}

}  // namespace cronavel
