#include "solvers/comparar.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include "core/numeros.h"
#include "solvers/cadenas.h"
#include "solvers/con_delta.h"
#include "solvers/sin_retraso.h"

namespace cronavel {

namespace {

// "3 1 2": los números separados por un blanco, como los escribe el alumno.
std::string textoOrden(const std::vector<int>& orden) {
    std::string texto(orden.size() * 7, ' ');
    char* hasta = texto.data();
    for (const int k : orden) {
        if (hasta != texto.data()) *hasta++ = ' ';
        hasta = std::to_chars(hasta, texto.data() + texto.size(), k).ptr;
    }
    texto.resize(static_cast<std::size_t>(hasta - texto.data()));
    return texto;
}

std::vector<int> deSecuencia(const Secuencia& secuencia) {
    std::vector<int> orden;
    orden.reserve(secuencia.size());
    for (const std::size_t k : secuencia) orden.push_back(static_cast<int>(k) + 1);
    return orden;
}

// Los trabajos por número en el orden de sus tramos: por inicio y fin en la
// primera máquina y, a igualdad, en las siguientes; los tramos de la
// regla siguen ese orden. Dos trabajos solo empatan si todos sus tramos
// coinciden (de duración 0 en el mismo instante): los tiempos no cambian
// vayan como vayan, pero un arco entre ellos sí manda, y por eso el empate
// se decide por `puesto` (un orden topológico del grafo) si se da.
std::vector<int> ordenDeTramos(const std::vector<std::vector<Tramo>>& maquinas,
                               const std::vector<int>& puesto = {}) {
    std::vector<int> orden(maquinas[0].size());
    std::iota(orden.begin(), orden.end(), 1);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        for (const auto& tramos : maquinas) {
            const Tramo& x = tramos[static_cast<std::size_t>(a - 1)];
            const Tramo& y = tramos[static_cast<std::size_t>(b - 1)];
            if (x.inicio != y.inicio) return x.inicio < y.inicio;
            if (x.fin != y.fin) return x.fin < y.fin;
        }
        return !puesto.empty() &&
               puesto[static_cast<std::size_t>(a)] < puesto[static_cast<std::size_t>(b)];
    });
    return orden;
}

// El puesto de cada nodo en un orden topológico del grafo, que no tiene
// ciclos (Kahn). O(n²/64 + arcos).
std::vector<int> puestoTopologico(const MatrizArcos& grafo) {
    const int n = grafo.nodos();
    std::vector<int> entrantes(static_cast<std::size_t>(n) + 1, 0);
    const auto sucesores = [&](int a, const auto& hacer) {
        const auto fila = grafo.fila(a);
        for (int b = siguienteBit(fila, 1, n + 1); b <= n; b = siguienteBit(fila, b + 1, n + 1))
            hacer(static_cast<std::size_t>(b));
    };
    for (int a = 1; a <= n; ++a) sucesores(a, [&](std::size_t b) { ++entrantes[b]; });
    std::vector<int> listos;
    for (int a = n; a >= 1; --a)
        if (entrantes[static_cast<std::size_t>(a)] == 0) listos.push_back(a);
    std::vector<int> puesto(static_cast<std::size_t>(n) + 1, 0);
    for (int siguiente = 0; !listos.empty(); ++siguiente) {
        const int a = listos.back();
        listos.pop_back();
        puesto[static_cast<std::size_t>(a)] = siguiente;
        sucesores(a, [&](std::size_t b) {
            if (--entrantes[b] == 0) listos.push_back(static_cast<int>(b));
        });
    }
    return puesto;
}

Rechazo sinRegla(const Rechazo& r) { return Rechazo{r.motivo}; }

Rechazo sinRegla(const std::string& motivo) { return Rechazo{motivo}; }

std::string tmaxDelOrdenPorFecha(const std::vector<TrabajoUnaMaquina>& trabajos) {
    return "el orden por fecha límite, el de menor retraso máximo, tiene Tmax = " +
           std::to_string(TmaxOrdenLimite(trabajos)) + ".";
}

// Las secuencias de la regla, una por caja.
using Ordenes = std::vector<std::vector<int>>;
Resultado<Ordenes> ordenesDeLaRegla(const DatosPractica& datos, const Practica& practica,
                                    const Evaluacion& tuya) {
    const std::vector<TrabajoUnaMaquina>& trabajos = datos.trabajos;
    switch (practica.problema) {
        case 1: {
            std::vector<TiemposUnaMaquina> tiempos;
            for (const auto& t : trabajos) tiempos.push_back({t.proceso, t.limite});
            const auto programa = ReglaLawler(tiempos, *datos.grafo, practica.coste);
            if (!programa) return sinRegla(programa.rechazo());
            return Ordenes{ordenDeTramos({programa->tramos}, puestoTopologico(*datos.grafo))};
        }
        case 2: {
            std::vector<int> proceso;
            for (const auto& t : trabajos) proceso.push_back(t.proceso);
            const auto programa = ResolverCadenas(proceso, practica.cadenas);
            if (!programa) return sinRegla(programa.rechazo());
            // Las cadenas enteras en el orden de la regla: con trabajos de
            // duración 0, los tramos no dirían a qué cadena toca.
            std::vector<int> orden;
            for (const Cadena& c : programa->cadenas) {
                const auto& cadena = practica.cadenas[static_cast<std::size_t>(c.numero - 1)];
                orden.insert(orden.end(), cadena.begin(), cadena.end());
            }
            return Ordenes{orden};
        }
        case 3:
        case 4:
        case 5: {
            if (auto validos = ComprobarTrabajos(trabajos); !validos)
                return sinRegla(validos.rechazo());
            std::optional<Secuencia> secuencia;
            if (practica.problema == 3) {
                secuencia = ResolverSinRetraso(trabajos);
                if (!secuencia)
                    return sinRegla("Ninguna secuencia deja a todos los trabajos a tiempo: " +
                                    tmaxDelOrdenPorFecha(trabajos));
            } else {
                // En el problema 4, el Delta escrito se compara con su valor
                // real y se resuelve con el entero más cercano, como en su
                // ventana (TomarDatos ya comprobó que cabe); en el 5, la
                // Tmax del alumno.
                if (practica.problema == 4 && practica.delta.valor < TmaxOrdenLimite(trabajos))
                    return sinRegla("Ninguna secuencia cumple Tmax <= Delta: " +
                                    tmaxDelOrdenPorFecha(trabajos));
                const int cota = practica.problema == 4 ? *practica.delta.entero
                                                        : tuya.planificacion.medidas.tmax;
                const auto programa = ResolverConDelta(trabajos, cota);
                if (!programa)
                    return sinRegla("Ninguna secuencia cumple Tmax <= " + std::to_string(cota) +
                                    ": " + tmaxDelOrdenPorFecha(trabajos));
                secuencia = programa->secuencia;
            }
            return Ordenes{deSecuencia(*secuencia)};
        }
        case 6: {
            const auto programa = ReglaJohnson(datos.tiemposF2);
            if (!programa) return sinRegla(programa.rechazo());
            return Ordenes{ordenDeTramos(programa->maquinas)};
        }
        case 7: {
            const auto dominada = MaquinaIntermediaDominada(datos.tiemposF3);
            if (!dominada) return sinRegla(dominada.rechazo());
            if (!*dominada)
                return sinRegla(
                    "La máquina intermedia no está dominada: la regla de Johnson sobre las sumas "
                    "de tiempos no vale para este problema.");
            const auto programa = ReglaJohnsonF3(datos.tiemposF3);
            if (!programa) return sinRegla(programa.rechazo());
            return Ordenes{ordenDeTramos(programa->maquinas)};
        }
        default: {
            // Las órdenes de la regla de Jackson: cada bloque de dos
            // operaciones en el orden en que sale de su primera máquina, como
            // los coloca ReglaJackson.
            const RutasJ2& rutas = practica.rutas;
            const auto programa = ReglaJackson(datos.tiemposF2, rutas);
            if (!programa) return sinRegla(programa.rechazo());
            std::vector<Entero> m1m2 = rutas.ListaM1M2;
            std::vector<Entero> m2m1 = rutas.ListaM2M1;
            OrdenarListaPorFin(m1m2, programa->maquinas[0]);
            OrdenarListaPorFin(m2m1, programa->maquinas[1]);
            const std::vector<Entero>& solo1 = rutas.ListaM1;
            const std::vector<Entero>& solo2 = rutas.ListaM2;
            Ordenes ordenes(2);
            for (const std::vector<Entero>* lista :
                 {&std::as_const(m1m2), &solo1, &std::as_const(m2m1)})
                ordenes[0].insert(ordenes[0].end(), lista->begin(), lista->end());
            for (const std::vector<Entero>* lista :
                 {&std::as_const(m2m1), &solo2, &std::as_const(m1m2)})
                ordenes[1].insert(ordenes[1].end(), lista->begin(), lista->end());
            return ordenes;
        }
    }
}

// El valor exacto de una medida del objetivo: los enteros tal cual y F
// medio por la suma de los fines, que tiene el mismo número de trabajos en
// las dos planificaciones.
long long exacto(const Medidas& m, Criterio criterio) {
    switch (criterio) {
        case Criterio::FMedio:
            return m.sumaFin;
        case Criterio::Lmax:
            return m.lmax;
        case Criterio::Tmax:
            return m.tmax;
        default:
            return m.cmax;
    }
}

std::string diferencia(const Medidas& tuya, const Medidas& regla, Criterio criterio, char sep) {
    const long long t = exacto(tuya, criterio);
    const long long r = exacto(regla, criterio);
    if (r > 0)
        return formatoPorcentaje(100.0 * static_cast<double>(t - r) / static_cast<double>(r), sep);
    if (criterio == Criterio::FMedio) {
        // La regla da F medio 0 solo si todos los tiempos son 0: la
        // diferencia, como las medias, en la precisión del problema.
        Medidas d = tuya;
        d.fMedio = static_cast<double>(t - r) / tuya.trabajos;
        return std::string(t > r ? "+" : "").append(TextoCriterio(d, Criterio::FMedio, sep));
    }
    return std::string(t > r ? "+" : "").append(std::to_string(t - r));
}

std::string valor(const Objetivo& o, const Medidas& m, char sep) {
    std::string texto;
    for (std::size_t i = 0; i < o.criterios.size(); ++i) {
        if (i > 0) texto += " y ";
        // Fmax se mide como Cmax pero se llama por su nombre.
        const std::string nombre =
            o.criterios.size() == 1 ? o.nombre : NombreCriterio(o.criterios[i]);
        texto += nombre + " " + TextoCriterio(m, o.criterios[i], sep);
    }
    return texto;
}

}  // namespace

Objetivo ObjetivoDe(const Practica& practica) {
    switch (practica.problema) {
        case 1:
            switch (practica.coste) {
                case FuncionCoste::Tmax:
                    return {{Criterio::Tmax}, "Tmax"};
                case FuncionCoste::Lmax:
                    return {{Criterio::Lmax}, "Lmax"};
                case FuncionCoste::Cmax:
                    return {{Criterio::Cmax}, "Cmax"};
                case FuncionCoste::Fmax:
                    return {{Criterio::Cmax}, "Fmax"};
            }
            return {{Criterio::Cmax}, "Cmax"};
        case 2:
        case 3:
        case 4:
            return {{Criterio::FMedio}, "F medio"};
        case 5:
            return {{Criterio::FMedio, Criterio::Tmax}, "F medio y Tmax"};
        default:
            return {{Criterio::Cmax}, "Cmax"};
    }
}

Resultado<Comparacion> CompararConRegla(const DatosPractica& datos, const Practica& practica,
                                        const Evaluacion& tuya, char separadorDecimal) {
    const auto ordenes = ordenesDeLaRegla(datos, practica, tuya);
    if (!ordenes) return ordenes.rechazo();
    // La secuencia de la regla pasa por el mismo camino que la del alumno.
    std::vector<std::string> textos;
    for (const auto& orden : *ordenes) textos.push_back(textoOrden(orden));
    auto regla = EvaluarSecuencia(datos, practica, textos);
    if (!regla) return sinRegla(regla.rechazo());

    Comparacion c;
    c.regla = std::move(*regla);
    const Objetivo o = ObjetivoDe(practica);
    const Medidas& t = tuya.planificacion.medidas;
    const Medidas& r = c.regla.planificacion.medidas;
    const std::string tuyo = "Tu secuencia: " + valor(o, t, separadorDecimal);
    if (practica.problema == 5) {
        const bool igual = t.sumaFin == r.sumaFin && t.tmax == r.tmax;
        c.eficiencia = igual ? Eficiencia::Eficiente : Eficiencia::Dominada;
        c.linea = tuyo + (igual ? " · Es un punto eficiente"
                                : " · Dominada por el punto eficiente de " +
                                      valor(o, r, separadorDecimal));
        return c;
    }
    c.diferencia = diferencia(t, r, o.criterios[0], separadorDecimal);
    c.linea = tuyo + (tuya.noPermitida.empty() ? "" : " (no permitida)") +
              " · Regla: " + valor(o, r, separadorDecimal) + " (" + c.diferencia + ")";
    return c;
}

Resultado<Comparacion> CompararConRegla(const Problema& p, const Practica& practica,
                                        const Evaluacion& tuya, char separadorDecimal) {
    const auto datos = TomarDatos(p, practica);
    if (!datos) return datos.rechazo();
    return CompararConRegla(*datos, practica, tuya, separadorDecimal);
}

std::string TextoEvaluacion(const Evaluacion& e, char separadorDecimal) {
    std::string texto;
    if (e.ordenes.size() == 1) {
        texto = textoOrden(e.ordenes[0]);
    } else {
        for (std::size_t m = 0; m < e.ordenes.size(); ++m)
            texto += (m > 0 ? " · " : "") + std::string("Máquina ") + std::to_string(m + 1) + ": " +
                     textoOrden(e.ordenes[m]);
    }
    const Medidas& m = e.planificacion.medidas;
    for (const Criterio criterio : CriteriosDelProblema(e.problema))
        texto +=
            " · " + NombreCriterio(criterio) + " " + TextoCriterio(m, criterio, separadorDecimal);
    if (!e.noPermitida.empty()) texto += " · no permitida";
    return texto;
}

}  // namespace cronavel
