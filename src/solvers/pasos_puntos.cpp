/*
 * Builds the step texts and views for the enumeration of efficient points, where step k is
 * puntos[k]. linea shows the bound, the point number, the mean flow in the caller's decimal
 * separator and Tmax. explicacion justifies the bound, the first from sumaProcesos and menorLimite
 * and each later one from the previous Tmax, and on the last step tells why the enumeration
 * stopped. vista rebuilds the schedule from the recorded bound and lays it out on one machine.
 */
#include "solvers/pasos_puntos.h"

#include "core/numeros.h"
#include "solvers/puntos_eficientes.h"
#include "solvers/textos_pasos.h"

namespace cronavel {

std::string PasosPuntos::linea(std::size_t k, char separadorDecimal) const {
    ComprobarPaso(k, cuantos());
    const Punto& p = puntos[k];
    // Points are numbered from 1 in the text.
    return Numerada(k,
                    Unir("Cota ", Cifras(p.cota), ": punto ", Cifras(static_cast<long long>(k) + 1),
                         ", F medio = ", formatoSimple(p.fmedio, separadorDecimal),
                         ", Tmax = ", Cifras(p.tmax), "."));
}

std::string PasosPuntos::explicacion(std::size_t k, char separadorDecimal) const {
    ComprobarPaso(k, cuantos());
    const Punto& p = puntos[k];
    const std::string D = Cifras(p.cota);
    std::string texto;
    if (k == 0) {
        texto =
            "Cada punto eficiente es una planificación que ninguna otra mejora a la vez en F "
            "medio y en Tmax. ";
        // A negative smallest due date is added back in the text: P = 30 and menorLimite = -4 read
        // as "30, más 4 por la fecha límite -4". D itself is taken from p.cota, not computed here.
        if (menorLimite < 0)
            texto.append(Unir("La primera cota es D = ", D, ", la suma de los tiempos de proceso, ",
                              Cifras(sumaProcesos), ", más ", Cifras(-menorLimite),
                              " por la fecha límite ", Cifras(menorLimite),
                              ", para que no obligue a ningún trabajo. "));
        else
            texto.append(Unir("La primera cota es D = ", D,
                              ", la suma de los tiempos de proceso, que no obliga a ningún "
                              "trabajo. "));
    } else {
        // The sentence states the bound is one below the previous Tmax; the value shown is still
        // the recorded p.cota.
        texto = Unir("La cota es D = ", D, ", una unidad menos que el Tmax del punto anterior, ",
                     Cifras(puntos[k - 1].tmax), ". ");
    }
    texto.append(Unir("Con fechas tope iguales a la fecha límite más ", D,
                      ", la construcción hacia atrás da la planificación de menor F medio con "
                      "Tmax ≤ ",
                      D, ": el punto ", Cifras(static_cast<long long>(k) + 1),
                      ", con F medio = ", formatoSimple(p.fmedio, separadorDecimal),
                      " y Tmax = ", Cifras(p.tmax), "."));
    if (k + 1 == cuantos()) {
        const std::string siguiente = Unir(" La cota siguiente, ", Cifras(cotaFinal));
        // bajoUmbral chooses between the two stop reasons: the next bound fell below L0, or it
        // could not be met.
        texto.append(bajoUmbral
                         ? Unir(siguiente,
                                ", queda por debajo del umbral de parada, L0 = ", Cifras(umbral),
                                " (el menor retraso del orden por fecha límite, o 0 si es "
                                "negativo).")
                         : Unir(siguiente,
                                ", no se puede cumplir: en alguna pasada ningún trabajo "
                                "pendiente puede acabar en T."));
        // Singular "punto" only for a single point.
        texto.append(Unir(" La enumeración termina con ", Cifras(static_cast<long long>(cuantos())),
                          cuantos() == 1 ? " punto." : " puntos."));
    }
    return texto;
}

VistaPaso PasosPuntos::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    // Rebuilt on every call from the bound of point k.
    const Secuencia secuencia = PlanificacionConCota(trabajos, puntos[k].cota);
    VistaPaso vista;
    vista.horizonte = sumaProcesos;
    vista.punto = k;
    vista.maquinas.resize(1);
    // Bars are laid end to end from 0, each starting where the previous one ended.
    long long reloj = 0;
    for (const std::size_t j : secuencia) {
        const long long inicio = reloj;
        reloj += trabajos[j].proceso;
        // secuencia holds 0-based rows, so the label adds 1; no bar is highlighted, and
        // vista.punto marks the point instead.
        vista.maquinas[0].push_back({static_cast<int>(j) + 1, inicio, reloj, false});
    }
    OrdenarBarras(vista);
    return vista;
}

}  // namespace cronavel
