/*
 * Applies Johnson's rule to the two-machine flow shop. ReglaJohnson validates the times and gets a
 * sequence from SecuenciaJohnson. It lays that sequence on machine 1 without gaps and passes those
 * tramos to PasadaAdelante for machine 2. ResolverJohnson feeds it the times by job number and
 * writes the result into tables A and B only after it succeeds.
 */
#include "solvers/johnson.h"

#include <algorithm>

#include "core/ordenar.h"
#include "solvers/pasos_johnson.h"

namespace cronavel {

namespace {

Resultado<> comprobarTiempos(const std::vector<TiemposF2>& tiempos) {
    if (tiempos.empty()) return Rechazo{"El problema no tiene trabajos."};
    // The long long total avoids int overflow before the comparison with kEnteroMax. Machine 1 has
    // no gaps, so this sum is when it ends. Example: two jobs of 20000 give 40000 and are
    // rejected.
    long long suma = 0;
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const TiemposF2& x = tiempos[k];
        if (x.maquina1 < 0)
            return Rechazo{TiempoDeTrabajo(k, 1) + " es negativo (" + std::to_string(x.maquina1) +
                           ")."};
        // Es la segunda columna del fichero: en un problema generado puede ser
        // una fecha límite negativa.
        if (x.maquina2 < 0)
            return Rechazo{TiempoDeTrabajo(k, 2) + " es negativo (" + std::to_string(x.maquina2) +
                           "). En este problema la segunda columna del fichero, la de las fechas "
                           "límite, da los tiempos de la máquina 2."};
        for (const auto& [maquina, valor] : {std::pair{1, x.maquina1}, std::pair{2, x.maquina2}})
            if (valor >= kTiempoMaximoJohnson)
                return Rechazo{TiempoDeTrabajo(k, maquina) + " (" + std::to_string(valor) +
                               ") no es menor que " + std::to_string(kTiempoMaximoJohnson) + "."};
        suma += x.maquina1;
    }
    if (suma > kEnteroMax)
        return Rechazo{"La suma de los tiempos de proceso de la máquina 1 (" +
                       std::to_string(suma) + ") pasa de " + std::to_string(kEnteroMax) + "."};
    return {};
}

}  // namespace

Resultado<ProgramaTaller> ReglaJohnson(const std::vector<TiemposF2>& tiempos, PasosJohnson* pasos) {
    // pasos is emptied first and receives the construction steps only on success, so a rejection
    // leaves it empty.
    if (pasos) *pasos = {};
    if (auto valido = comprobarTiempos(tiempos); !valido) return valido.rechazo();
    std::vector<ParJohnson> pares;
    std::vector<int> maquina1;
    std::vector<int> maquina2;
    for (const TiemposF2& x : tiempos) {
        pares.push_back({x.maquina1, x.maquina2});
        maquina1.push_back(x.maquina1);
        maquina2.push_back(x.maquina2);
    }
    ProgramaTaller programa;
    std::vector<PasoJohnson> construccion;
    programa.maquinas.push_back(
        TramosSinHuecos(SecuenciaJohnson(pares, pasos ? &construccion : nullptr), maquina1));
    // Only machine 2 ends are checked and used for cmax: each job's machine-2 operation follows
    // its machine-1 operation, so it ends no earlier.
    programa.maquinas.push_back(PasadaAdelante(programa.maquinas[0], maquina2));
    if (auto finales = ComprobarFinales(programa.maquinas[1], 2); !finales)
        return finales.rechazo();
    for (const Tramo& t : programa.maquinas[1]) programa.cmax = std::max(programa.cmax, t.fin);
    if (pasos) {
        pasos->tiempos = tiempos;
        pasos->construccion = std::move(construccion);
        pasos->programa = programa;
    }
    return programa;
}

std::vector<TiemposF2> TiemposPorNumero(const Problema& p) {
    std::vector<Trabajo> cargados;
    for (int i = 1; i <= p.NumTrabajos(); ++i) cargados.push_back(p.Trabajos[i]);
    // Sorting stably by numero puts at tiempos[k] the row numbered k + 1 when the numbers are
    // 1..n, whatever order an earlier resolution left the rows in.
    std::stable_sort(cargados.begin(), cargados.end(),
                     [](const Trabajo& a, const Trabajo& b) { return a.numero < b.numero; });
    std::vector<TiemposF2> tiempos;
    for (const Trabajo& t : cargados) tiempos.push_back({t.proceso, t.limite});
    return tiempos;
}

Resultado<Entero> ResolverJohnson(Problema& p, PasosJohnson* pasos) {
    const int n = p.NumTrabajos();
    const auto programa = ReglaJohnson(TiemposPorNumero(p), pasos);
    if (!programa) return programa.rechazo();

    // Restablecer runs before row i's limite is read, so row i is read as job i.
    Restablecer(p, p.Trabajos);
    p.Trabajos2.recrear(n);
    for (int i = 1; i <= n; ++i) {
        p.Trabajos2[i].proceso = p.Trabajos[i].limite;
        p.Trabajos2[i].numero = static_cast<Entero>(i);
    }
    EscribirTramos(p, p.Trabajos, programa->maquinas[0]);
    EscribirTramos(p, p.Trabajos2, programa->maquinas[1]);
    return static_cast<Entero>(programa->cmax);
}

}  // namespace cronavel
