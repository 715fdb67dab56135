#include "solvers/johnson.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/ordenar.h"

namespace cronavel {

namespace {

// Inicio y fin de un trabajo en cada máquina, en una aritmética que no se
// desborda, para poder comprobar el resultado antes de escribirlo.
struct Plan {
    long long inicio1 = 0;
    long long fin1 = 0;
    long long inicio2 = 0;
    long long fin2 = 0;
};

// La secuencia se construye por los dos extremos a la vez. En cada paso, entre
// los trabajos pendientes, el menor tiempo de la máquina 1 va delante y el
// menor de la máquina 2 va detrás; un empate entre máquinas va delante y, con
// tiempos iguales en una máquina, gana el trabajo de número más bajo (la
// comparación es estricta). Después la máquina 2 toma los trabajos en el orden
// de la máquina 1 (empates de fin por número, como OrdenarPorFin).
std::vector<Plan> planificar(const std::vector<TiemposF2>& t) {
    const std::size_t n = t.size();
    std::vector<Plan> plan(n);
    std::vector<bool> pendiente(n, true);
    long long delante = 0;
    long long detras = 0;
    for (const TiemposF2& x : t) detras += x.maquina1;

    for (std::size_t paso = 0; paso < n; ++paso) {
        int menor1 = kTiempoMaximoJohnson;
        int menor2 = kTiempoMaximoJohnson;
        std::size_t k1 = n;
        std::size_t k2 = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (!pendiente[k]) continue;
            if (t[k].maquina1 < menor1) menor1 = t[k].maquina1, k1 = k;
            if (t[k].maquina2 < menor2) menor2 = t[k].maquina2, k2 = k;
        }
        const bool alFrente = menor1 <= menor2;
        const std::size_t k = alFrente ? k1 : k2;
        if (k == n)
            throw std::out_of_range("ningún trabajo pendiente tiene un tiempo menor que 30000");
        if (alFrente) {
            plan[k].inicio1 = delante;
            delante += t[k].maquina1;
            plan[k].fin1 = delante;
        } else {
            plan[k].fin1 = detras;
            detras -= t[k].maquina1;
            plan[k].inicio1 = detras;
        }
        pendiente[k] = false;
    }

    std::vector<std::size_t> orden(n);
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return plan[a].fin1 < plan[b].fin1; });
    long long reloj = n > 0 ? t[orden.front()].maquina1 : 0;
    for (const std::size_t k : orden) {
        reloj = std::max(reloj, plan[k].fin1);
        plan[k].inicio2 = reloj;
        reloj += t[k].maquina2;
        plan[k].fin2 = reloj;
    }
    return plan;
}

Entero exigirEntero(long long valor) {
    const auto e = aEntero(valor);
    if (!e)
        throw std::overflow_error("tiempo fuera del rango de 16 bits: " + std::to_string(valor));
    return *e;
}

std::string tiempoDe(std::size_t k, int maquina) {
    return "El tiempo de proceso del trabajo " + std::to_string(k + 1) + " en la máquina " +
           std::to_string(maquina);
}

}  // namespace

std::optional<std::string> ComprobarJohnson(const std::vector<TiemposF2>& tiempos) {
    if (tiempos.empty()) return "El problema no tiene trabajos.";
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const TiemposF2& x = tiempos[k];
        if (x.maquina1 < 0)
            return tiempoDe(k, 1) + " es negativo (" + std::to_string(x.maquina1) + ").";
        // Es la segunda columna del fichero: en un problema generado puede ser
        // una fecha límite negativa.
        if (x.maquina2 < 0)
            return tiempoDe(k, 2) + " es negativo (" + std::to_string(x.maquina2) +
                   "). En este problema la segunda columna del fichero, la de las fechas límite, "
                   "da "
                   "los tiempos de la máquina 2.";
        for (const auto& [maquina, valor] : {std::pair{1, x.maquina1}, std::pair{2, x.maquina2}})
            if (valor >= kTiempoMaximoJohnson)
                return tiempoDe(k, maquina) + " (" + std::to_string(valor) + ") no es menor que " +
                       std::to_string(kTiempoMaximoJohnson) + ".";
    }
    long long suma = 0;
    for (const TiemposF2& x : tiempos) suma += x.maquina1;
    if (suma > kEnteroMax)
        return "La suma de los tiempos de proceso de la máquina 1 (" + std::to_string(suma) +
               ") pasa de " + std::to_string(kEnteroMax) + ".";
    long long final2 = 0;
    for (const Plan& x : planificar(tiempos)) final2 = std::max(final2, x.fin2);
    if (final2 > kEnteroMax)
        return "La máquina 2 terminaría en el instante " + std::to_string(final2) +
               ", que pasa de " + std::to_string(kEnteroMax) + ".";
    return std::nullopt;
}

void ReglaJohnson(Problema& p) {
    const int n = p.NumTrabajos;
    std::vector<TiemposF2> tiempos(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        tiempos[static_cast<std::size_t>(i - 1)] = {p.Trabajos[i].proceso, p.Trabajos2[i].proceso};
    const std::vector<Plan> plan = planificar(tiempos);
    for (int i = 1; i <= n; ++i) {
        const Plan& x = plan[static_cast<std::size_t>(i - 1)];
        p.Trabajos[i].inicio = exigirEntero(x.inicio1);
        p.Trabajos[i].fin = exigirEntero(x.fin1);
        p.Trabajos2[i].inicio = exigirEntero(x.inicio2);
        p.Trabajos2[i].fin = exigirEntero(x.fin2);
    }
    OrdenarPorFin(p, p.Trabajos);
    OrdenarPorFin(p, p.Trabajos2);
}

std::optional<std::string> ResolverJohnson(Problema& p) {
    const int n = p.NumTrabajos;
    // Los tiempos en el orden que tendrán tras Restablecer: por número de trabajo.
    std::vector<Trabajo> cargados;
    for (int i = 1; i <= n; ++i) cargados.push_back(p.Trabajos[i]);
    std::stable_sort(cargados.begin(), cargados.end(),
                     [](const Trabajo& a, const Trabajo& b) { return a.numero < b.numero; });
    std::vector<TiemposF2> tiempos;
    for (const Trabajo& t : cargados) tiempos.push_back({t.proceso, t.limite});
    if (auto error = ComprobarJohnson(tiempos)) return error;

    Restablecer(p, p.Trabajos);
    p.Trabajos2.recrear(n);
    for (int i = 1; i <= n; ++i) {
        p.Trabajos2[i].proceso = p.Trabajos[i].limite;
        p.Trabajos2[i].numero = static_cast<Entero>(i);
    }
    Restablecer(p, p.Trabajos2);
    ReglaJohnson(p);
    return std::nullopt;
}

}  // namespace cronavel
