/*
 * Handles the three-machine flow shop with a dominated middle machine. MaquinaIntermediaDominada
 * checks that machine 2's largest time is no greater than the smallest time on machine 1 or on
 * machine 3. ReglaJohnsonF3 then applies Johnson's rule to the pairs (p1 + p2, p2 + p3) and runs
 * all three machines in that one sequence. ResolverJohnsonF3 collects the times from tables A, B
 * and C by job number, runs the check and the rule, and writes tramos back only when both succeed.
 */
#include "solvers/johnson_f3.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/ordenar.h"
#include "solvers/pasos_johnson_f3.h"
#include "solvers/taller.h"

namespace cronavel {

namespace {

std::array<int, 3> porMaquina(const TiemposTres& t) { return {t.maquina1, t.maquina2, t.maquina3}; }

// tope depends on the caller: kTiempoMaximoDominancia for the dominance check,
// kTiempoMaximoJohnson for the rule.
Resultado<> comprobarTiempos(const std::vector<TiemposTres>& tiempos, int tope) {
    if (tiempos.empty()) return Rechazo{"El problema no tiene trabajos."};
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const auto valores = porMaquina(tiempos[k]);
        for (int m = 1; m <= 3; ++m) {
            const int v = valores[static_cast<std::size_t>(m - 1)];
            if (v < 0)
                return Rechazo{TiempoDeTrabajo(k, m) + " es negativo (" + std::to_string(v) + ")."};
            if (v >= tope)
                return Rechazo{TiempoDeTrabajo(k, m) + " (" + std::to_string(v) +
                               ") no es menor que " + std::to_string(tope) + "."};
        }
    }
    return {};
}

Resultado<> comprobarSumas(const std::vector<TiemposTres>& tiempos) {
    long long total = 0;
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const TiemposTres& t = tiempos[k];
        // Each pair sum is a value SecuenciaJohnson compares, so it must stay below
        // kTiempoMaximoJohnson even when each time passed alone. Example: 20000 on machine 1 and
        // 15000 on machine 2 give 35000, which is rejected.
        for (const auto& [desde, suma] :
             {std::pair{1, t.maquina1 + t.maquina2}, std::pair{2, t.maquina2 + t.maquina3}})
            if (suma >= kTiempoMaximoJohnson)
                return Rechazo{"La suma de los tiempos de proceso del trabajo " +
                               std::to_string(k + 1) + " en las máquinas " + std::to_string(desde) +
                               " y " + std::to_string(desde + 1) + " (" + std::to_string(suma) +
                               ") no es menor que " + std::to_string(kTiempoMaximoJohnson) + "."};
        total += t.maquina1;
    }
    if (total > kEnteroMax)
        return Rechazo{"La suma de los tiempos de proceso de la máquina 1 (" +
                       std::to_string(total) + ") pasa de " + std::to_string(kEnteroMax) + "."};
    return {};
}

// Los tiempos de proceso de una tabla por número de trabajo: tras leer el
// fichero cada fila lleva su número, aunque una resolución la haya movido.
void tomarTiempos(const Problema& p, const TablaTrabajos& tabla, Entero TiemposTres::*maquina,
                  std::vector<TiemposTres>& tiempos) {
    // at throws std::out_of_range for a row whose numero is outside 1..NumTrabajos. A number
    // repeated within a table leaves the later row's time.
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        tiempos.at(static_cast<std::size_t>(tabla[i].numero - 1)).*maquina = tabla[i].proceso;
}

}  // namespace

Resultado<bool> MaquinaIntermediaDominada(const std::vector<TiemposTres>& tiempos,
                                          PasosJohnsonF3* pasos) {
    if (pasos) *pasos = {};
    if (auto valido = comprobarTiempos(tiempos, kTiempoMaximoDominancia); !valido)
        return valido.rechazo();
    // Cada búsqueda se queda con el primer trabajo que da su extremo.
    PasosJohnsonF3::Dominancia d{0, 0, kTiempoMaximoDominancia, 0, kTiempoMaximoDominancia, 0};
    // The minimums start at the tope, which every accepted time is below, so the first job always
    // sets them. The k == 0 test makes the first job set the maximum whatever its starting value,
    // even with a time of 0.
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const TiemposTres& t = tiempos[k];
        const int numero = static_cast<int>(k) + 1;
        if (k == 0 || t.maquina2 > d.mayor2) {
            d.mayor2 = t.maquina2;
            d.conMayor2 = numero;
        }
        if (t.maquina1 < d.menor1) {
            d.menor1 = t.maquina1;
            d.conMenor1 = numero;
        }
        if (t.maquina3 < d.menor3) {
            d.menor3 = t.maquina3;
            d.conMenor3 = numero;
        }
    }
    // Example: if the largest machine-2 time is 5, the smallest on machine 1 is 5 and the smallest
    // on machine 3 is 3, then 5 > 5 fails and the machine counts as dominated.
    d.dominada = !(d.mayor2 > d.menor1 && d.mayor2 > d.menor3);
    if (pasos) pasos->dominancia = d;
    return d.dominada;
}

Resultado<ProgramaTaller> ReglaJohnsonF3(const std::vector<TiemposTres>& tiempos,
                                         PasosJohnsonF3* pasos) {
    if (auto valido = comprobarTiempos(tiempos, kTiempoMaximoJohnson); !valido)
        return valido.rechazo();
    if (auto sumas = comprobarSumas(tiempos); !sumas) return sumas.rechazo();
    std::vector<ParJohnson> pares;
    std::array<std::vector<int>, 3> duracion;
    for (const TiemposTres& t : tiempos) {
        pares.push_back({t.maquina1 + t.maquina2, t.maquina2 + t.maquina3});
        const auto valores = porMaquina(t);
        for (std::size_t m = 0; m < 3; ++m) duracion[m].push_back(valores[m]);
    }
    // Las tres máquinas siguen la secuencia de Johnson. Tomar los trabajos
    // por orden de salida, a igual fin por número, los desordenaría cuando un
    // tiempo 0 en la máquina 1 hace salir a la vez a dos trabajos, y el
    // programa dejaría de ser óptimo.
    std::vector<PasoJohnson> construccion;
    const std::vector<std::size_t> secuencia =
        SecuenciaJohnson(pares, pasos ? &construccion : nullptr);
    ProgramaTaller programa;
    programa.maquinas.push_back(TramosSinHuecos(secuencia, duracion[0]));
    // Machines 2 and 3 follow the same sequence through PasadaEnOrden, each reading the previous
    // machine's tramos for when a job becomes available. Ends are checked one machine at a time.
    for (std::size_t m = 1; m < 3; ++m) {
        programa.maquinas.push_back(
            PasadaEnOrden(secuencia, programa.maquinas[m - 1], duracion[m]));
        if (auto finales = ComprobarFinales(programa.maquinas[m], static_cast<int>(m) + 1);
            !finales)
            return finales.rechazo();
    }
    // Machine 3 holds the last operation of every job, so its largest end is the makespan.
    for (const Tramo& t : programa.maquinas[2]) programa.cmax = std::max(programa.cmax, t.fin);
    if (pasos) {
        pasos->tiempos = tiempos;
        pasos->construccion = std::move(construccion);
        pasos->programa = programa;
    }
    return programa;
}

Resultado<Entero> ResolverJohnsonF3(Problema& p, PasosJohnsonF3* pasos) {
    // std::max keeps a negative count from becoming a huge size_t.
    std::vector<TiemposTres> tiempos(static_cast<std::size_t>(std::max<int>(p.NumTrabajos(), 0)));
    tomarTiempos(p, p.Trabajos, &TiemposTres::maquina1, tiempos);
    tomarTiempos(p, p.Trabajos2, &TiemposTres::maquina2, tiempos);
    tomarTiempos(p, p.Trabajos3, &TiemposTres::maquina3, tiempos);
    const auto dominada = MaquinaIntermediaDominada(tiempos, pasos);
    if (!dominada) return dominada.rechazo();
    std::optional<ProgramaTaller> programa;
    if (*dominada) {
        auto calculado = ReglaJohnsonF3(tiempos, pasos);
        // On rejection by the rule, pasos is emptied, which drops the dominance record filled just
        // above.
        if (!calculado) {
            if (pasos) *pasos = {};
            return calculado.rechazo();
        }
        programa = std::move(*calculado);
    }
    // The tables are reset even when the machine is not dominated, just before that rejection.
    // Validation failures return earlier and leave the tables unchanged.
    Restablecer(p, p.Trabajos);
    Restablecer(p, p.Trabajos2);
    Restablecer(p, p.Trabajos3);
    if (!programa) {
        if (pasos) *pasos = {};
        return Rechazo{"La máquina intermedia no está dominada", Dato::MaquinaIntermedia};
    }
    EscribirTramos(p, p.Trabajos, programa->maquinas[0]);
    EscribirTramos(p, p.Trabajos2, programa->maquinas[1]);
    EscribirTramos(p, p.Trabajos3, programa->maquinas[2]);
    return static_cast<Entero>(programa->cmax);
}

}  // namespace cronavel
