#include "solvers/con_delta.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <random>

#include "fuerza_bruta.h"
#include "impresion.h"
#include "solvers/candidatos.h"

namespace cronavel {
namespace {

TEST(SeleccionarCandidatoTest, MayorTiempoYAIgualTiempoLaFechaTopeMasTardia) {
    // (tiempo, fecha tope), todos válidos en T = 15: gana el segundo, el de
    // mayor tiempo, aunque su fecha sea menor.
    const std::vector<TrabajoUnaMaquina> ejemplo{{5, 20}, {8, 15}, {6, 25}};
    const auto ordenEjemplo = PrepararCandidatos(ejemplo, Desempate::PorLimite);
    EXPECT_EQ(Candidatos(ordenEjemplo, 0).SeleccionarCandidato(15), 1u);

    // Entre los de tiempo 8, la fecha más tardía; a igualdad, el primero.
    const std::vector<TrabajoUnaMaquina> t{{5, 20}, {8, 15}, {6, 25}, {8, 18}, {8, 18}};
    const auto orden = PrepararCandidatos(t, Desempate::PorLimite);
    Candidatos c(orden, 0);
    std::vector<std::size_t> elegidos;
    while (const auto k = c.SeleccionarCandidato(15)) elegidos.push_back(*k);
    EXPECT_EQ(elegidos, (std::vector<std::size_t>{3, 4, 1, 2, 0}));
}

TEST(SeleccionarCandidatoTest, SinCandidatoHastaQueTBajaALaFecha) {
    const std::vector<TrabajoUnaMaquina> t{{0, 3}, {4, 2}};
    const auto orden = PrepararCandidatos(t, Desempate::PorNumero);
    Candidatos c(orden, 0);
    EXPECT_EQ(c.SeleccionarCandidato(5), std::nullopt);
    // Un trabajo de tiempo 0 es un candidato como otro cualquiera.
    EXPECT_EQ(c.SeleccionarCandidato(3), 0u);
    EXPECT_EQ(c.SeleccionarCandidato(3), std::nullopt);
    EXPECT_EQ(c.SeleccionarCandidato(2), 1u);
}

TEST(SeleccionarCandidatoTest, LaHolguraSeSumaALaFecha) {
    const std::vector<TrabajoUnaMaquina> t{{1, 10}, {9, 4}};
    const auto orden = PrepararCandidatos(t, Desempate::PorLimite);
    Candidatos sin(orden, 0);
    EXPECT_EQ(sin.SeleccionarCandidato(10), 0u);
    Candidatos con(orden, 6);
    EXPECT_EQ(con.SeleccionarCandidato(10), 1u);
}

// La construcción recorriendo la tabla en cada pasada, tal como se enuncia
// la regla: el primer trabajo válido es el primer candidato y otro lo
// sustituye con más tiempo o, con PorLimite, con el mismo tiempo y una fecha
// tope más tardía. Cada pasada recorre solo las filas pendientes, en el orden
// de la tabla: la misma elección con la mitad de trabajo, que con los
// sanitizadores es lo que más cuesta de estas pruebas.
std::optional<Secuencia> recorriendoLaTabla(const std::vector<TrabajoUnaMaquina>& t, int holgura,
                                            Desempate desempate) {
    int T = 0;
    for (const auto& x : t) T += x.proceso;
    std::vector<std::size_t> pendientes(t.size());
    std::iota(pendientes.begin(), pendientes.end(), std::size_t{0});
    Secuencia s(t.size());
    for (std::size_t puesto = t.size(); puesto-- > 0;) {
        auto elegido = pendientes.end();
        for (auto k = pendientes.begin(); k != pendientes.end(); ++k) {
            const TrabajoUnaMaquina& x = t[*k];
            if (x.limite + holgura < T) continue;
            if (elegido == pendientes.end()) {
                elegido = k;
                continue;
            }
            const TrabajoUnaMaquina& e = t[*elegido];
            if (x.proceso > e.proceso || (desempate == Desempate::PorLimite &&
                                          x.proceso == e.proceso && x.limite > e.limite))
                elegido = k;
        }
        if (elegido == pendientes.end()) return std::nullopt;
        s[puesto] = *elegido;
        T -= t[*elegido].proceso;
        pendientes.erase(elegido);
    }
    return s;
}

TEST(ConstruirHaciaAtrasTest, LasMismasEleccionesQueRecorriendoLaTabla) {
    // Tamaños a uno y otro lado de las palabras de 64 bits y de los 4096
    // trabajos que cubre una palabra de resumen; muchos empates.
    std::mt19937 azar(7);
    for (const int n : {1, 63, 64, 65, 130, 4097, 5000}) {
        std::vector<TrabajoUnaMaquina> t;
        for (int k = 0; k < n; ++k)
            t.push_back({std::uniform_int_distribution(0, 6)(azar),
                         std::uniform_int_distribution(0, 4 * n)(azar)});
        for (const Desempate desempate : {Desempate::PorNumero, Desempate::PorLimite}) {
            const OrdenCandidatos orden = PrepararCandidatos(t, desempate);
            for (const int holgura : {0, n, 2 * n, 4 * n}) {
                SCOPED_TRACE(testing::Message() << "N " << n << ", holgura " << holgura);
                EXPECT_EQ(ConstruirHaciaAtras(t, orden, holgura),
                          recorriendoLaTabla(t, holgura, desempate));
            }
        }
    }
}

TEST(ResolverConDeltaTest, OptimoFrenteATodasLasSecuenciasParaCadaDelta) {
    std::vector<std::vector<TrabajoUnaMaquina>> casos = alAzar(300);
    // El caso más pequeño en que la regla de sustituir solo con tiempo y
    // fecha mayores a la vez no da el óptimo.
    casos.push_back({{1, 10}, {2, 10}});
    for (const auto& t : casos) {
        SCOPED_TRACE(describir(t));
        const std::vector<Valores> v = todas(t);
        const int menor = TmaxOrdenLimite(t);
        int total = 0;
        for (const auto& x : t) total += x.proceso;
        // Por debajo del retraso del orden por fecha (si lo hay) no hay planificación.
        if (menor > 0) {
            EXPECT_EQ(ResolverConDelta(t, menor - 1), std::nullopt);
        }
        for (int delta = menor; delta <= total + 40; ++delta) {
            SCOPED_TRACE(delta);
            const auto r = ResolverConDelta(t, delta);
            ASSERT_TRUE(r);
            const Valores obtenidos = valores(t, r->secuencia);
            EXPECT_EQ(obtenidos.sumaFin, mejorSuma(v, delta));
            EXPECT_LE(obtenidos.tmax, delta);
            EXPECT_EQ(r->tmax, obtenidos.tmax);
            EXPECT_EQ(r->sumaFin, static_cast<float>(obtenidos.sumaFin));
        }
    }
}

TEST(ResolverConDeltaTest, ConCeroYFechasHolgadasDecideSoloLaRegla) {
    const auto r = ResolverConDelta({{1, 10}, {2, 10}}, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->secuencia, (Secuencia{0, 1}));
    EXPECT_EQ(r->sumaFin, 4.0f);
}

// Retraso máximo del orden por fecha límite: 3 (el trabajo 2 acaba en 5 con
// fecha 2).
const std::vector<TrabajoUnaMaquina> kRetrasoTres{{3, 6}, {5, 2}};

// El Delta de una caja en la que se escribió `texto`, con coma decimal.
DeltaEscrito escrito(const char* texto) {
    const auto d = LeerDelta(texto, ',');
    EXPECT_TRUE(d) << texto;
    return d ? *d : DeltaEscrito{};
}

TEST(ResolverConDeltaProblemaTest, ElRetrasoDelOrdenPorFechaSeAceptaYLaTablaQuedaPorFin) {
    Problema p = cargar(kRetrasoTres);
    const auto s = ResolverConDelta(p, escrito("3"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tmax, 3);
    EXPECT_EQ(s->fmedio, 6.5f);  // fines 5 y 8
    EXPECT_EQ(p.Trabajos[1], (Trabajo{2, 5, 2, 0, 5, 0, 0}));
    EXPECT_EQ(p.Trabajos[2], (Trabajo{1, 3, 6, 5, 8, 0, 0}));
    ASSERT_EQ(p.Trabajos2.filas(), 2);
    EXPECT_EQ(p.Trabajos2[1].limite, 6);
    EXPECT_EQ(p.Trabajos2[2].limite, 2);
}

TEST(ResolverConDeltaProblemaTest, SeComparaElValorRealYSeResuelveConElEnteroMasCercano) {
    // Con Delta 3 el trabajo 2 tendría que acabar en 5; con 4 puede ir
    // delante del 3 y la suma de fines baja de 20 a 16.
    Problema p = cargar({{3, 6}, {5, 2}, {1, 4}});
    const auto s = ResolverConDelta(p, escrito("3,5"));
    ASSERT_TRUE(s);
    EXPECT_EQ(finesPorNumero(p), (std::vector<int>{9, 6, 1}));
    EXPECT_EQ(s->tmax, 4);
    Problema q = cargar({{3, 6}, {5, 2}, {1, 4}});
    ASSERT_TRUE(ResolverConDelta(q, escrito("4")));
    EXPECT_EQ(q.Trabajos, p.Trabajos);
    // El entero sale de las cifras escritas: como double sería 3,5 y se
    // resolvería con 4.
    Problema r = cargar({{3, 6}, {5, 2}, {1, 4}});
    const auto casi = ResolverConDelta(r, escrito("3,4999999999999999999"));
    ASSERT_TRUE(casi);
    EXPECT_EQ(casi->tmax, 3);
    EXPECT_EQ(finesPorNumero(r), (std::vector<int>{9, 5, 6}));
}

struct CasoLeerDelta {
    const char* nombre;
    const char* texto;
    char separador;
    std::optional<double> valor;  // sin valor, el texto se rechaza con `motivo`
    std::optional<int> entero;
    const char* motivo;
};

class LeerDeltaTest : public ::testing::TestWithParam<CasoLeerDelta> {};

TEST_P(LeerDeltaTest, ValorORechazoConElFocoEnDelta) {
    const CasoLeerDelta& c = GetParam();
    const auto delta = LeerDelta(c.texto, c.separador);
    if (c.valor) {
        ASSERT_TRUE(delta) << delta.rechazo().motivo;
        EXPECT_EQ(delta->valor, *c.valor);
        EXPECT_EQ(delta->entero, c.entero);
        return;
    }
    ASSERT_FALSE(delta);
    EXPECT_EQ(delta.rechazo().motivo, c.motivo);
    EXPECT_EQ(delta.rechazo().dato, Dato::Delta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerDeltaTest,
    ::testing::Values(
        CasoLeerDelta{"Vacio", "", ',', std::nullopt, std::nullopt, "Introduzca un valor de delta"},
        CasoLeerDelta{"SoloBlancos", "  ", ',', std::nullopt, std::nullopt,
                      "El valor de delta debe ser un número."},
        CasoLeerDelta{"Letras", "tres", ',', std::nullopt, std::nullopt,
                      "El valor de delta debe ser un número."},
        CasoLeerDelta{"ComaSinSerElSeparador", "2,5", '.', std::nullopt, std::nullopt,
                      "El valor de delta debe ser un número."},
        CasoLeerDelta{"ConElSeparadorDelSistema", "2,5", ',', 2.5, 2, ""},
        CasoLeerDelta{"ElPuntoSiempreVale", " 3.5 ", ',', 3.5, 4, ""},
        // El entero sale de las cifras, no del double, que ya es 2,5.
        CasoLeerDelta{"PasadoElMedioPorPoco", "2,5000000000000000001", ',', 2.5, 3, ""},
        // Que no sea negativo, o que quepa en 16 bits, lo comprueba quien
        // resuelve.
        CasoLeerDelta{"NegativoSeLee", "-1", '.', -1.0, -1, ""},
        CasoLeerDelta{"EnteroQueNoCabe", "32767.5", '.', 32767.5, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRechazoDelta {
    const char* nombre;
    std::vector<TrabajoUnaMaquina> trabajos;
    const char* delta;  // escrito con coma decimal
    std::string motivo;
    Dato dato;
};

class RechazoDeltaTest : public ::testing::TestWithParam<CasoRechazoDelta> {};

TEST_P(RechazoDeltaTest, AvisaYNoCambiaNada) {
    const CasoRechazoDelta& c = GetParam();
    Problema p = cargar(c.trabajos);
    // Lo que dejó una solución aceptada antes, si la instancia la admite.
    static_cast<void>(ResolverConDelta(p, escrito("100")));
    const Problema antes = p;
    const auto s = ResolverConDelta(p, escrito(c.delta));
    ASSERT_FALSE(s);
    EXPECT_EQ(s.rechazo().motivo, c.motivo);
    EXPECT_EQ(s.rechazo().dato, c.dato);
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.Trabajos2, antes.Trabajos2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoDeltaTest,
    ::testing::Values(
        CasoRechazoDelta{"MenorQueElRetrasoDelOrdenPorFecha", kRetrasoTres, "2,5",
                         "No se puede resolver el problema debido a queTmax = 3\r\nque es "
                         "máspequeño que el valor introducido.",
                         Dato::Ninguno},
        // Antes que nada, aunque los datos tampoco valgan.
        CasoRechazoDelta{"Negativo",
                         {{3, 6}, {-5, 2}},
                         "-0,5",
                         "No se admiten valores negativos para delta",
                         Dato::Delta},
        CasoRechazoDelta{"DeltaNoCabe", kRetrasoTres, "32767,5",
                         "El valor de delta no cabe en un entero de 16 bits (hasta 32767).",
                         Dato::Delta},
        CasoRechazoDelta{"FechaTopeNoCabe",
                         {{3, 32000}, {5, 2}},
                         "800",
                         "La fecha límite del trabajo 1 más delta (32800) pasa de 32767.",
                         Dato::Delta},
        CasoRechazoDelta{"TiempoNegativo",
                         {{3, 6}, {-5, 2}},
                         "10",
                         "El tiempo de proceso del trabajo 2 es negativo (-5).",
                         Dato::Ninguno}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
