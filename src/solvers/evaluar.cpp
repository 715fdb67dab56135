/*
 * Turns a proposed order into per-machine job tables and their measures. The single machine runs
 * jobs back to back from 0. Both flow shops go through planificarFlujo: the first machine has no
 * gaps, and each later machine makes a pass after the previous one. J2 simulates its two machines
 * alternately until both orders are exhausted or they block each other. Every table is filled by
 * job number and then stably sorted by finish, so jobs with equal finishes stay in number order.
 */
#include "solvers/evaluar.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "solvers/taller.h"

namespace cronavel {

namespace {

// Maps job numbers 1..N to vector indices 0..N-1.
std::size_t posicion(int trabajo) { return static_cast<std::size_t>(trabajo - 1); }

// Como OrdenarPorFin sobre una tabla en orden de número.
void ordenarPorFin(TablaTrabajos& tabla) {
    // The sort is stable, so jobs 2 and 5 that both end at 10 keep the order 2, then 5.
    Trabajo* primero = tabla.desde1();
    std::stable_sort(primero, primero + tabla.filas(),
                     [](const Trabajo& a, const Trabajo& b) { return a.fin < b.fin; });
}

Trabajo fila(int numero, int proceso, int limite, const Tramo& tramo) {
    // Los tramos llegan comprobados (ComprobarFinales): caben en 16 bits.
    return {static_cast<Entero>(numero),
            static_cast<Entero>(proceso),
            static_cast<Entero>(limite),
            static_cast<Entero>(tramo.inicio),
            static_cast<Entero>(tramo.fin),
            0,
            0};
}

Resultado<> noNegativo(std::size_t k, int maquina, int valor) {
    if (valor < 0)
        return Rechazo{TiempoDeTrabajo(k, maquina) + " es negativo (" + std::to_string(valor) +
                       ")."};
    return {};
}

// For example, the order {3, 1, 2} becomes the indices {2, 0, 1}.
std::vector<std::size_t> posiciones(const std::vector<int>& orden) {
    std::vector<std::size_t> r;
    r.reserve(orden.size());
    for (const int k : orden) r.push_back(posicion(k));
    return r;
}

// Las máquinas de un taller de flujo, todas en el orden dado: la primera
// sin huecos y cada una de las siguientes tras la anterior.
Resultado<Planificacion> planificarFlujo(const std::vector<std::vector<int>>& duracion,
                                         const std::vector<int>& limiteA,
                                         const std::vector<int>& orden) {
    const std::size_t n = limiteA.size();
    // Negative times are rejected before any scheduling and without naming a data box, because no
    // order could avoid them.
    for (std::size_t m = 0; m < duracion.size(); ++m)
        for (std::size_t k = 0; k < n; ++k)
            if (auto v = noNegativo(k, static_cast<int>(m) + 1, duracion[m][k]); !v)
                return v.rechazo();
    const std::vector<std::size_t> secuencia = posiciones(orden);
    // Example with p1 {2, 3}, p2 {4, 1} and order {1, 2}. On machine 1, job 1 runs [0, 2] and job
    // 2 runs [2, 5]. On machine 2, job 1 runs [2, 6], and job 2 waits until 6 to run [6, 7].
    std::vector<std::vector<Tramo>> tramos{TramosSinHuecos(secuencia, duracion[0])};
    for (std::size_t m = 1; m < duracion.size(); ++m)
        tramos.push_back(PasadaEnOrden(secuencia, tramos[m - 1], duracion[m]));
    // An overflowing finish depends on the order, so the focus moves to sequence box 1.
    for (std::size_t m = 0; m < tramos.size(); ++m)
        if (auto v = ComprobarFinales(tramos[m], static_cast<int>(m) + 1); !v)
            return Rechazo{v.rechazo().motivo, Dato::Secuencia, 1};

    Planificacion r;
    for (std::size_t m = 0; m < duracion.size(); ++m) {
        TablaTrabajos tabla(static_cast<int>(n));
        for (std::size_t k = 0; k < n; ++k)
            tabla[static_cast<int>(k) + 1] = fila(static_cast<int>(k) + 1, duracion[m][k],
                                                  m == 0 ? limiteA[k] : 0, tramos[m][k]);
        ordenarPorFin(tabla);
        r.maquinas.push_back(std::move(tabla));
    }
    // La última máquina toma los trabajos en el orden dado: ese es su orden
    // de fin.
    std::vector<TrabajoTerminado> terminados;
    terminados.reserve(n);
    // Each measure gets the job's total time over all machines, a due date of 0, and its finish on
    // the last machine.
    for (const std::size_t k : secuencia) {
        int total = 0;
        for (const auto& d : duracion) total += d[k];
        terminados.push_back(
            {static_cast<int>(k) + 1, total, 0, static_cast<int>(tramos.back()[k].fin)});
    }
    auto medidas = Medir(terminados, Precision::Doble);
    if (!medidas) return medidas.rechazo();
    r.medidas = *medidas;
    return r;
}

}  // namespace

Resultado<Planificacion> PlanificarUnaMaquina(const std::vector<TrabajoUnaMaquina>& trabajos,
                                              const std::vector<int>& orden, Precision precision) {
    // The reason is kept, but no data box is flagged.
    if (auto validos = ComprobarTrabajos(trabajos); !validos)
        return Rechazo{validos.rechazo().motivo};
    const int n = static_cast<int>(trabajos.size());
    TablaTrabajos tabla(n);
    std::vector<TrabajoTerminado> terminados;
    terminados.reserve(trabajos.size());
    // For example, with times {3, 2} and order {2, 1}, job 2 runs [0, 2] and job 1 runs [2, 5].
    int reloj = 0;
    for (const int k : orden) {
        const TrabajoUnaMaquina& t = trabajos[posicion(k)];
        const Tramo tramo{reloj, reloj + t.proceso};
        reloj += t.proceso;
        // Rows are indexed by job number, so before sorting the table is in number order whatever
        // the sequence was.
        tabla[k] = fila(k, t.proceso, t.limite, tramo);
        terminados.push_back({k, t.proceso, t.limite, reloj});
    }
    auto medidas = Medir(terminados, precision);
    // A measure that does not fit depends on the order, so the focus moves to sequence box 1.
    if (!medidas) return Rechazo{medidas.rechazo().motivo, Dato::Secuencia, 1};
    ordenarPorFin(tabla);
    Planificacion r;
    r.maquinas.push_back(std::move(tabla));
    r.medidas = *medidas;
    return r;
}

Resultado<Planificacion> PlanificarF2(const std::vector<TiemposF2>& tiempos,
                                      const std::vector<int>& orden) {
    std::vector<std::vector<int>> duracion(2);
    for (const TiemposF2& t : tiempos) {
        duracion[0].push_back(t.maquina1);
        duracion[1].push_back(t.maquina2);
    }
    // La tabla A guarda el tiempo de la máquina 2 en la columna de la fecha
    // límite, de donde sale.
    return planificarFlujo(duracion, duracion[1], orden);
}

Resultado<Planificacion> PlanificarF3(const std::vector<TiemposTres>& tiempos,
                                      const std::vector<int>& orden) {
    std::vector<std::vector<int>> duracion(3);
    for (const TiemposTres& t : tiempos) {
        duracion[0].push_back(t.maquina1);
        duracion[1].push_back(t.maquina2);
        duracion[2].push_back(t.maquina3);
    }
    // F3 has no due-date column, so zeros fill the first machine's table.
    return planificarFlujo(duracion, std::vector<int>(tiempos.size(), 0), orden);
}

Resultado<Planificacion> PlanificarJ2(const std::vector<TiemposF2>& tiempos, const RutasJ2& rutas,
                                      const std::vector<int>& maquina1,
                                      const std::vector<int>& maquina2) {
    const std::size_t n = tiempos.size();
    // Por dónde empieza cada trabajo: 0 si no tiene dos operaciones.
    std::vector<int> empieza(n, 0);
    std::vector<bool> enRuta(n, false);
    std::vector<bool> pasa1(n, false);
    std::vector<bool> pasa2(n, false);
    for (const auto& [lista, m1, m2, primera] :
         {std::tuple{&rutas.ListaM1, true, false, 0}, std::tuple{&rutas.ListaM2, false, true, 0},
          std::tuple{&rutas.ListaM1M2, true, true, 1}, std::tuple{&rutas.ListaM2M1, true, true, 2}})
        for (const Entero j : *lista) {
            const std::size_t k = posicion(j);
            enRuta.at(k) = true;
            pasa1[k] = m1;
            pasa2[k] = m2;
            empieza[k] = primera;
            // Only the operations that the job's route uses are checked for negative times.
            if (m1)
                if (auto v = noNegativo(k, 1, tiempos[k].maquina1); !v) return v.rechazo();
            if (m2)
                if (auto v = noNegativo(k, 2, tiempos[k].maquina2); !v) return v.rechazo();
        }

    std::vector<Tramo> t1(n);
    std::vector<Tramo> t2(n);
    std::vector<bool> hecho1(n, false);
    std::vector<bool> hecho2(n, false);
    // 64-bit clocks let sums go beyond 16 bits without overflow until ComprobarFinales rejects
    // them.
    long long reloj1 = 0;
    long long reloj2 = 0;
    std::size_t i1 = 0;
    std::size_t i2 = 0;
    // Cada máquina avanza hasta que su siguiente operación espera a la
    // primera del trabajo en la otra; si ninguna puede avanzar, se esperan
    // la una a la otra.
    while (i1 < maquina1.size() || i2 < maquina2.size()) {
        bool avanza = false;
        // The increment expression sets avanza only after an operation has actually been placed; a
        // break leaves it unchanged.
        for (; i1 < maquina1.size(); ++i1, avanza = true) {
            const std::size_t k = posicion(maquina1[i1]);
            // A job that starts on machine 2 blocks machine 1 until its machine-2 operation is
            // done.
            if (empieza[k] == 2 && !hecho2[k]) break;
            t1[k].inicio = std::max(reloj1, empieza[k] == 2 ? t2[k].fin : 0LL);
            reloj1 = t1[k].fin = t1[k].inicio + tiempos[k].maquina1;
            hecho1[k] = true;
        }
        for (; i2 < maquina2.size(); ++i2, avanza = true) {
            const std::size_t k = posicion(maquina2[i2]);
            if (empieza[k] == 1 && !hecho1[k]) break;
            t2[k].inicio = std::max(reloj2, empieza[k] == 1 ? t1[k].fin : 0LL);
            reloj2 = t2[k].fin = t2[k].inicio + tiempos[k].maquina2;
            hecho2[k] = true;
        }
        // Example: maquina1 {2, 1} and maquina2 {1, 2}, where job 2 starts on M2 and job 1 starts
        // on M1. Machine 1 stops at 2 and machine 2 stops at 1, so neither can advance.
        if (!avanza) {
            const std::string a = std::to_string(maquina1[i1]);
            const std::string b = std::to_string(maquina2[i2]);
            return Rechazo{"Las dos órdenes se esperan sin fin: el trabajo " + a +
                               ", que empieza en la máquina 2, va en la máquina 1 antes que el " +
                               b + ", y el " + b +
                               ", que empieza en la máquina 1, va en la máquina 2 antes que el " +
                               a + ".",
                           Dato::Secuencia, 1};
        }
    }
    // A finish that does not fit puts the focus on the box of the machine where it happened.
    for (const auto& [tramos, m] : {std::pair{&t1, 1}, std::pair{&t2, 2}})
        if (auto v = ComprobarFinales(*tramos, m); !v)
            return Rechazo{v.rechazo().motivo, Dato::Secuencia, m};

    Planificacion r;
    TablaTrabajos a(static_cast<int>(n));
    TablaTrabajos b(static_cast<int>(n));
    std::vector<TrabajoTerminado> terminados;
    for (std::size_t k = 0; k < n; ++k) {
        const int j = static_cast<int>(k) + 1;
        const TiemposF2& t = tiempos[k];
        // Every job gets a row in table A, and its due-date column holds p2.
        a[j] = fila(j, t.maquina1, t.maquina2, t1[k]);
        // Jobs that skip machine 2 keep their row in B as it was built.
        if (pasa2[k]) b[j] = fila(j, t.maquina2, 0, t2[k]);
        // Jobs in no route stay in the tables but are left out of the measures.
        if (!enRuta[k]) continue;
        const int proceso = (pasa1[k] ? t.maquina1 : 0) + (pasa2[k] ? t.maquina2 : 0);
        // A job finishes when the later of its operations ends.
        terminados.push_back({j, proceso, 0, static_cast<int>(std::max(t1[k].fin, t2[k].fin))});
    }
    ordenarPorFin(a);
    ordenarPorFin(b);
    r.maquinas = {std::move(a), std::move(b)};
    // Medir receives jobs in finish order, as in the flow shops, where the sequence itself is
    // already that order.
    std::stable_sort(terminados.begin(), terminados.end(),
                     [](const auto& x, const auto& y) { return x.fin < y.fin; });
    auto medidas = Medir(terminados, Precision::Doble);
    // The reason is kept without a data box, because J2 rejects the measures without pointing at a
    // machine.
    if (!medidas) return Rechazo{medidas.rechazo().motivo};
    r.medidas = *medidas;
    return r;
}

}  // namespace cronavel
