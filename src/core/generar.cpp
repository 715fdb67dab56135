/*
 * Builds random single-machine instances. GenerarTiempos and GenerarLimites each draw from a copy
 * of the problem's generator into a separate table or vector. They commit both the values and the
 * generator only after every value is accepted, so a rejection leaves the problem untouched.
 * GenerarProblema seeds a fresh Problema, runs the two in that order and returns the table.
 */
#include "core/generar.h"

#include <vector>

namespace cronavel {

Resultado<Entero> GenerarTiempos(Problema& p) {
    const int n = p.NumTrabajos();
    // Rejected before any value is drawn, so the generator copy is simply dropped.
    if (n < 1) return kNumTrabajosNoValido;
    Generador generador = p.generador;
    TablaTrabajos tabla(n);
    Entero suma = 0;
    for (int j = 1; j <= n; ++j) {
        // r tiene 24 bits de mantisa: en doble precisión r × 99 + 1 es exacto
        // y el redondeo no depende de cómo evalúe el compilador.
        const double r = generador.siguiente();
        // r lies in [0, 1), so r × 99 + 1 lies in [1, 100) and rounds into 1..100. For example, r
        // = 0.25 gives 25.75, which becomes 26.
        const Entero proceso = *redondearEntero(r * 99.0 + 1.0);
        // sumar yields nothing on overflow; the running total is what becomes P.
        const auto nuevaSuma = sumar(suma, proceso);
        if (!nuevaSuma)
            return Rechazo{
                "La suma de los tiempos de proceso pasa de 32767. Reduzca el número de trabajos "
                "(con 327 o menos nunca pasa).",
                Dato::N};
        suma = *nuevaSuma;
        Trabajo& t = tabla[j];
        t.numero = static_cast<Entero>(j);
        t.proceso = proceso;
    }
    p.Trabajos = std::move(tabla);
    p.generador = generador;
    return suma;
}

Resultado<> GenerarLimites(Problema& p, double TF, double RDD, Entero P) {
    const int n = p.NumTrabajos();
    Generador generador = p.generador;
    // For example, P = 1000, TF = 0.5 and RDD = 0.4 give bajo = 300 and alto = 700, so each limit
    // is drawn in [300, 700).
    const double alto = P * ((1 - TF) + RDD / 2);
    const double bajo = P * ((1 - TF) - RDD / 2);
    std::vector<Entero> limites;
    for (int j = 1; j <= n; ++j) {
        const double r = generador.siguiente();
        // An empty result means the rounded value does not fit in 16 bits; this is checked job by
        // job before anything is written.
        const auto limite = redondearEntero((alto - bajo) * r + bajo);
        if (!limite)
            return Rechazo{
                "Con estos valores de TF y RDD alguna fecha límite queda fuera del intervalo de "
                "-32768 a 32767.",
                Dato::TF};
        limites.push_back(*limite);
    }
    // Limits are copied only after all n fit. p.Trabajos must already have rows 1..n, as
    // GenerarTiempos leaves them.
    for (int j = 1; j <= n; ++j) p.Trabajos[j].limite = limites[static_cast<std::size_t>(j - 1)];
    p.generador = generador;
    return {};
}

Resultado<ProblemaNuevo> GenerarProblema(Generador& generador,
                                         const ParametrosGeneracion& parametros) {
    if (parametros.n < 1) return kNumTrabajosNoValido;
    Problema nuevo;
    nuevo.Trabajos.recrear(parametros.n);
    // Resetting before seeding makes the seed alone fix the sequence, because sembrar mixes the
    // seed with the current state.
    nuevo.generador.reiniciar();
    nuevo.generador.sembrar(parametros.semilla);
    const auto P = GenerarTiempos(nuevo);
    if (!P) return P.rechazo();
    if (auto limites = GenerarLimites(nuevo, parametros.TF, parametros.RDD, *P); !limites)
        return limites.rechazo();
    // The caller's generator advances only when both stages succeed.
    generador = nuevo.generador;
    return ProblemaNuevo(std::move(nuevo.Trabajos));
}

}  // namespace cronavel
