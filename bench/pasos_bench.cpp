// El paso a paso de los ocho problemas: "&Resolver" sin anotar los pasos y
// anotándolos (segundo argumento 0 o 1), y el recorrido de todos los pasos
// como lo haría la ventana: la línea, la explicación y la vista de cada uno.
// Con 327 trabajos, el mayor problema que genera el programa, anotar debe
// costar menos de 50 ms más en cada problema.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "con_fechas.h"
#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "core/generar.h"
#include "solvers/cadenas.h"
#include "solvers/con_delta.h"
#include "solvers/grafo_azar.h"
#include "solvers/jackson.h"
#include "solvers/johnson.h"
#include "solvers/johnson_f3.h"
#include "solvers/lawler.h"
#include "solvers/pasos_cadenas.h"
#include "solvers/pasos_hacia_atras.h"
#include "solvers/pasos_jackson.h"
#include "solvers/pasos_johnson.h"
#include "solvers/pasos_johnson_f3.h"
#include "solvers/pasos_lawler.h"
#include "solvers/pasos_puntos.h"
#include "solvers/puntos_eficientes.h"
#include "solvers/sin_retraso.h"

namespace cronavel {
namespace {

// Un problema listo para resolver y cómo se resuelve, con o sin anotador.
// Devuelve los pasos anotados, o nada sin anotador; lanza si rechaza.
struct Caso {
    Problema base;
    std::function<std::unique_ptr<Pasos>(Problema&, bool)> resolver;
};

template <typename P, typename F>
std::unique_ptr<Pasos> conPasos(bool anotar, F resolver) {
    std::unique_ptr<P> pasos = anotar ? std::make_unique<P>() : nullptr;
    if (!resolver(pasos.get())) throw std::runtime_error("rechazado");
    return pasos;
}

// Tiempos al azar que caben en 16 bits sumados: de 0 a 32000 / n.
std::vector<Trabajo> alAzar(int n, std::mt19937& azar) {
    std::uniform_int_distribution<int> tiempo(0, std::max(1, 32000 / n));
    std::vector<Trabajo> t(static_cast<std::size_t>(n));
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        x.limite = static_cast<Entero>(tiempo(azar));
    }
    return t;
}

Caso lawler(int n) {
    Caso c;
    std::mt19937 azar(1);
    if (n == 327) {
        auto nuevo = GenerarProblema(c.base.generador, {327, 1, 0.4, 0.8});
        if (!nuevo) throw std::runtime_error("no se generó");
        CargarProblema(c.base, std::move(*nuevo));
        if (!GenerarGrafo(c.base, 327)) throw std::runtime_error("no se generó");
    } else {
        CargarProblema(c.base, ProblemaDeDatos(alAzar(n, azar)));
        MatrizArcos g(n);
        std::bernoulli_distribution arco(0.01);
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (arco(azar)) g.fijar(a, b, true);
        c.base.Grafo = std::move(g);
    }
    c.resolver = [](Problema& p, bool anotar) {
        return conPasos<PasosLawler>(anotar, [&](PasosLawler* pasos) {
            return static_cast<bool>(MinimizarCosteMaximo(p, FuncionCoste::Lmax, pasos));
        });
    };
    return c;
}

Caso cadenas(int n) {
    Caso c;
    std::mt19937 azar(2);
    CargarProblema(c.base, ProblemaDeDatos(alAzar(n, azar)));
    // Todas las cadenas que admite la ventana, con los trabajos al azar.
    std::vector<int> orden(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) orden[static_cast<std::size_t>(j - 1)] = j;
    std::shuffle(orden.begin(), orden.end(), azar);
    auto escritas = std::make_shared<CadenasEscritas>(kMaxCadenas);
    for (std::size_t i = 0; i < orden.size(); ++i) (*escritas)[i % kMaxCadenas].push_back(orden[i]);
    c.resolver = [escritas](Problema& p, bool anotar) {
        return conPasos<PasosCadenas>(anotar, [&](PasosCadenas* pasos) {
            return static_cast<bool>(ResolverCadenas(p, *escritas, pasos));
        });
    };
    return c;
}

Caso sinRetraso(int n) {
    // Fechas límite desde el fin en un orden al azar, con holgura: hay
    // planificación sin retrasos y las fechas obligan.
    Caso c;
    std::mt19937 azar(3);
    std::vector<Trabajo> t = alAzar(n, azar);
    std::uniform_int_distribution<int> holgura(0, 50);
    int fin = 0;
    for (Trabajo& x : t) {
        fin += x.proceso;
        x.limite = static_cast<Entero>(std::min(fin + holgura(azar), 32767));
    }
    std::shuffle(t.begin(), t.end(), azar);
    CargarProblema(c.base, ProblemaDeDatos(t));
    c.resolver = [](Problema& p, bool anotar) {
        return conPasos<PasosHaciaAtras>(anotar, [&](PasosHaciaAtras* pasos) {
            return static_cast<bool>(ResolverSinRetraso(p, pasos));
        });
    };
    return c;
}

Caso conDelta(int n) {
    Caso c{conFechas(n, 5), {}};
    const int menor = TmaxOrdenLimite(LeerTrabajos(c.base));
    const DeltaEscrito delta{static_cast<double>(menor), aEntero(menor)};
    c.resolver = [delta](Problema& p, bool anotar) {
        return conPasos<PasosHaciaAtras>(anotar, [&](PasosHaciaAtras* pasos) {
            return static_cast<bool>(ResolverConDelta(p, delta, pasos));
        });
    };
    return c;
}

Caso puntos(int n) {
    Caso c{conFechas(n, 5), {}};
    c.resolver = [](Problema& p, bool anotar) {
        return conPasos<PasosPuntos>(anotar, [&](PasosPuntos* pasos) {
            return static_cast<bool>(CalcularPuntosEficientes(p, {}, pasos));
        });
    };
    return c;
}

Caso johnson(int n) {
    Caso c;
    std::mt19937 azar(6);
    CargarProblema(c.base, ProblemaDeDatos(alAzar(n, azar)));
    c.resolver = [](Problema& p, bool anotar) {
        return conPasos<PasosJohnson>(anotar, [&](PasosJohnson* pasos) {
            return static_cast<bool>(ResolverJohnson(p, pasos));
        });
    };
    return c;
}

Caso johnsonF3(int n) {
    // La máquina 2 sin tiempos: siempre dominada.
    Caso c;
    std::mt19937 azar(7);
    std::vector<TiemposTres> t;
    for (const Trabajo& x : alAzar(n, azar)) t.push_back({x.proceso, 0, x.limite});
    CargarProblema(c.base, ProblemaDeTresColumnas(t));
    c.resolver = [](Problema& p, bool anotar) {
        return conPasos<PasosJohnsonF3>(anotar, [&](PasosJohnsonF3* pasos) {
            return static_cast<bool>(ResolverJohnsonF3(p, pasos));
        });
    };
    return c;
}

Caso jackson(int n) {
    // Una cuarta parte de los trabajos por trayectoria, en un orden al azar.
    Caso c;
    std::mt19937 azar(8);
    CargarProblema(c.base, ProblemaDeDatos(alAzar(n, azar)));
    std::vector<Entero> orden(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) orden[static_cast<std::size_t>(j - 1)] = static_cast<Entero>(j);
    std::shuffle(orden.begin(), orden.end(), azar);
    auto rutas = std::make_shared<RutasJ2>();
    for (std::size_t k = 0; k < orden.size(); ++k)
        (k % 4 == 0   ? rutas->ListaM1
         : k % 4 == 1 ? rutas->ListaM2
         : k % 4 == 2 ? rutas->ListaM1M2
                      : rutas->ListaM2M1)
            .push_back(orden[k]);
    c.resolver = [rutas](Problema& p, bool anotar) {
        return conPasos<PasosJackson>(anotar, [&](PasosJackson* pasos) {
            return static_cast<bool>(ResolverJackson(p, *rutas, pasos));
        });
    };
    return c;
}

// "&Resolver", con o sin anotador; la copia del problema no se mide.
void Resolver(benchmark::State& estado, const Caso& caso) {
    const bool anotar = estado.range(1) != 0;
    std::size_t pasos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = caso.base;
        estado.ResumeTiming();
        const auto anotados = caso.resolver(p, anotar);
        pasos = anotados ? anotados->cuantos() : 0;
        benchmark::DoNotOptimize(anotados.get());
    }
    estado.counters["pasos"] = static_cast<double>(pasos);
}

// Todos los pasos uno tras otro, como al pulsar "&Siguiente" hasta el final.
void Recorrer(benchmark::State& estado, const Caso& caso) {
    Problema p = caso.base;
    const auto pasos = caso.resolver(p, true);
    for (auto _ : estado)
        for (std::size_t k = 0; k < pasos->cuantos(); ++k) {
            benchmark::DoNotOptimize(pasos->linea(k, ','));
            benchmark::DoNotOptimize(pasos->explicacion(k, ','));
            benchmark::DoNotOptimize(pasos->vista(k));
        }
    estado.counters["pasos"] = static_cast<double>(pasos->cuantos());
}

}  // namespace
}  // namespace cronavel

int main(int argc, char** argv) {
    using namespace cronavel;
    const std::pair<const char*, Caso (*)(int)> problemas[] = {
        {"P1_Lawler", lawler},       {"P2_Cadenas", cadenas}, {"P3_SinRetraso", sinRetraso},
        {"P4_ConDelta", conDelta},   {"P5_Puntos", puntos},   {"P6_Johnson", johnson},
        {"P7_JohnsonF3", johnsonF3}, {"P8_Jackson", jackson}};
    for (const auto& [nombre, crear] : problemas)
        for (const int n : {327, 5000}) {
            auto caso = std::make_shared<Caso>(crear(n));
            benchmark::RegisterBenchmark((std::string("Resolver/") + nombre).c_str(),
                                         [caso](benchmark::State& e) { Resolver(e, *caso); })
                ->Args({n, 0})
                ->Args({n, 1})
                ->Unit(benchmark::kMillisecond);
            if (n == 327)
                benchmark::RegisterBenchmark((std::string("Recorrer/") + nombre).c_str(),
                                             [caso](benchmark::State& e) { Recorrer(e, *caso); })
                    ->Arg(n)
                    ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
