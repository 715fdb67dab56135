/*
 * Tests the practice mode. TomarDatos and EvaluarSecuencia must reject missing or inconsistent
 * data for each problem number, giving the exact message and the field it blames. EvaluarSecuencia
 * turns the typed sequences into a schedule with its measures, and adds a "not allowed" remark
 * when the schedule breaks the problem's Tmax rule. Other tests check that the chains of problem 2
 * and the routes of problem 8 can be read back after the last solve. The practice schedule must
 * also match the table the corresponding solver writes.
 */
#include "solvers/practica.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/fichero_tres.h"
#include "core/ordenar.h"
#include "fuerza_bruta.h"
#include "problema_f2.h"
#include "solvers/cadenas.h"

namespace cronavel {
namespace {

// A rejection case: problema builds the loaded state, practica holds the problem number and typed
// data, motivo is the expected message, and dato is the field blamed, Dato::Ninguno when the
// message is general.
struct CasoDatos {
    const char* nombre;
    std::function<Problema()> problema;
    Practica practica;
    const char* motivo;
    Dato dato = Dato::Ninguno;
};

// Delta como lo lee la ventana, desde lo escrito.
DeltaEscrito delta(const char* escrito) { return *LeerDelta(escrito, '.'); }

// Jobs as (processing time, limit); in the order 1 2 3 they finish at 4, 6 and 7, all on time.
Problema tresTrabajos() { return cargar({{4, 4}, {2, 6}, {1, 20}}); }

// The graph is replaced by an arc-free one of the given size; with 2 nodes it disagrees with the 3
// loaded jobs.
Problema conGrafo(int nodos) {
    Problema p = tresTrabajos();
    p.Grafo = MatrizArcos(nodos);
    return p;
}

class TomarDatosTest : public ::testing::TestWithParam<CasoDatos> {};

TEST_P(TomarDatosTest, RechazaLoQueFaltaParaPracticar) {
    const CasoDatos& c = GetParam();
    const Problema p = c.problema();
    const auto datos = TomarDatos(p, c.practica);
    ASSERT_FALSE(datos);
    EXPECT_EQ(datos.rechazo().motivo, c.motivo);
    EXPECT_EQ(datos.rechazo().dato, c.dato);
    // Lo mismo al evaluar directamente sobre el problema cargado.
    const std::vector<std::string> textos(CajasDelProblema(c.practica.problema).size(), "1 2 3");
    const auto e = EvaluarSecuencia(p, c.practica, textos);
    ASSERT_FALSE(e);
    // The data rejection comes before any sequence check, so the message is the same as from
    // TomarDatos.
    EXPECT_EQ(e.rechazo().motivo, c.motivo);
}

// For DeltaQueNoCabe, 32767.5 rounds half to even to 32768, which passes the 16-bit limit of
// 32767.
INSTANTIATE_TEST_SUITE_P(
    Casos, TomarDatosTest,
    ::testing::Values(
        CasoDatos{
            "SinTrabajos", [] { return Problema{}; }, {.problema = 3}, "No hay trabajos cargados."},
        CasoDatos{"ProblemaQueNoExiste", tresTrabajos, {.problema = 9}, "No existe el problema 9."},
        CasoDatos{"SinGrafo",
                  tresTrabajos,
                  {.problema = 1},
                  "No hay un grafo de precedencia cargado: ábralo o genérelo en la ventana del "
                  "problema 1."},
        CasoDatos{"GrafoDeOtroTamano",
                  [] { return conGrafo(2); },
                  {.problema = 1},
                  "El grafo tiene 2 nodos y el problema 3 trabajos."},
        CasoDatos{"SinCadenas",
                  tresTrabajos,
                  {.problema = 2},
                  "No hay cadenas: escríbalas y resuelva el problema 2 en su ventana antes de "
                  "practicar con él."},
        CasoDatos{"CadenasIncompletas",
                  tresTrabajos,
                  {.problema = 2, .cadenas = {{1, 3}}},
                  "Las cadenas no incluyen todos los trabajos del problema."},
        CasoDatos{"CadenasConRepetido",
                  tresTrabajos,
                  {.problema = 2, .cadenas = {{1, 2}, {2, 3}}},
                  "Las cadenas nombran el trabajo 2 más de una vez."},
        CasoDatos{"DeltaNegativo",
                  tresTrabajos,
                  {.problema = 4, .delta = delta("-0.5")},
                  "No se admiten valores negativos para delta",
                  Dato::Delta},
        CasoDatos{"DeltaQueNoCabe",
                  tresTrabajos,
                  {.problema = 4, .delta = delta("32767.5")},
                  "El valor de delta no cabe en un entero de 16 bits (hasta 32767).",
                  Dato::Delta},
        // Las tablas B y C solo las llena el fichero de tres columnas.
        CasoDatos{"SinTresColumnas",
                  tresTrabajos,
                  {.problema = 7},
                  "No hay un fichero de tres columnas cargado: ábralo en la ventana del "
                  "problema 7."},
        CasoDatos{"TrayectoriaConTrabajoQueNoExiste",
                  tresTrabajos,
                  {.problema = 8, .rutas = {{1}, {2}, {5}, {3}}},
                  "Las trayectorias nombran el trabajo 5, que no existe: los trabajos van del 1 "
                  "al 3."},
        CasoDatos{"TrayectoriasConRepetido",
                  tresTrabajos,
                  {.problema = 8, .rutas = {{1}, {2}, {3}, {1}}},
                  "Las trayectorias nombran el trabajo 1 más de una vez."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(EvaluarSecuenciaTest, ElProblema7TomaLosTiemposDeLasTresTablasPorNumero) {
    Problema p;
    // Taking the three columns as machines 1 to 3, the order 2 1 3 finishes on the third machine
    // at 9, 12 and 13, which gives cmax 13.
    CargarProblema(p, ProblemaDeTresColumnas({{4, 1, 3}, {2, 2, 5}, {3, 1, 1}}));
    // Una resolución anterior dejó las tablas ordenadas por fin.
    ASSERT_TRUE(ResolverJohnsonF3(p));
    const auto e = EvaluarSecuencia(p, {.problema = 7}, {"2 1 3"});
    ASSERT_TRUE(e) << e.rechazo().motivo;
    // The third machine of the practice schedule is compared with the table the solver left
    // behind, even though the rows were reordered by finish time.
    EXPECT_EQ(e->planificacion.maquinas[2], p.Trabajos3);
    EXPECT_EQ(e->planificacion.medidas.cmax, 13);
}

TEST(EvaluarSecuenciaTest, CadaCajaDelProblema8SoloAdmiteLosTrabajosDeSusTrayectorias) {
    // El trabajo 5 no está en ninguna trayectoria.
    const Problema p = cargarF2({{1, 0}, {0, 1}, {10, 10}, {1, 1}, {2, 2}});
    // From the messages below, job 1 goes only through M1 and job 2 only through M2, while jobs 3
    // and 4 appear in both boxes.
    const Practica j2{.problema = 8, .rutas = {{1}, {2}, {3}, {4}}};
    // The second box uses commas, so commas are accepted as separators as well as spaces.
    const auto bien = EvaluarSecuencia(p, j2, {"3 1 4", "4,2,3"});
    ASSERT_TRUE(bien) << bien.rechazo().motivo;
    EXPECT_EQ(bien->ordenes, (std::vector<std::vector<int>>{{3, 1, 4}, {4, 2, 3}}));
    // Job 5 is on no route and is left out, so only 4 jobs are measured.
    EXPECT_EQ(bien->planificacion.medidas.trabajos, 4);

    const struct {
        std::vector<std::string> textos;
        const char* motivo;
        // The box whose text is wrong, numbered from 1 as in its caption, is reported in
        // rechazo().numero.
        int caja;
    } casos[] = {
        {{"3 2 1 4", "4 2 3"},
         "En la caja \"Máquina 1\", el trabajo 2 no pasa por la máquina 1: su trayectoria es M2.",
         1},
        {{"3 1 4", "4 2 3 1"},
         "En la caja \"Máquina 2\", el trabajo 1 no pasa por la máquina 2: su trayectoria es M1.",
         2},
        {{"3 1 4 5", "4 2 3"},
         "En la caja \"Máquina 1\", el trabajo 5 no está en ninguna trayectoria.",
         1},
        {{"3 1 4", "4 2"}, "En la caja \"Máquina 2\" falta el trabajo 3.", 2},
        {{"3 1 4", ""}, "La caja \"Máquina 2\" está vacía.", 2},
    };
    // Every case is a sequence error, so dato is always Dato::Secuencia, whatever box it is in.
    for (const auto& c : casos) {
        const auto r = EvaluarSecuencia(p, j2, c.textos);
        ASSERT_FALSE(r) << c.motivo;
        EXPECT_EQ(r.rechazo().motivo, c.motivo);
        EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
        EXPECT_EQ(r.rechazo().numero, c.caja);
    }
}

// Trabajos (proceso, fecha límite) sin retraso en el orden por fecha; la
// secuencia 3 2 1 (fines 1, 3 y 7) deja el trabajo 1 tres unidades tarde.
TEST(EvaluarSecuenciaTest, LaSecuenciaQueSePasaDelLimiteDeTmaxSeMideYSeMarca) {
    // The order 3 2 1 finishes jobs 3, 2 and 1 at 1, 3 and 7; job 1, with limit 4, is 3 late, so
    // Tmax is 3.
    const Problema p = tresTrabajos();
    const struct {
        Practica practica;
        // An empty remark means the schedule is allowed: problem 3 allows no lateness, problem 4
        // allows up to the rounded delta, and problem 5 adds no remark here.
        const char* noPermitida;
    } casos[] = {
        {{.problema = 3}, "No permitida: el trabajo 1 termina en 7, después de su fecha límite 4."},
        {{.problema = 4, .delta = delta("2")},
         "No permitida: el trabajo 1 termina en 7, 3 después de su fecha límite 4, y Delta es 2."},
        // Se compara con el entero más cercano a las cifras escritas, con el
        // que resuelve la regla: 2,5 va al par y lo que pasa de la mitad, al 3.
        {{.problema = 4, .delta = delta("2.5")},
         "No permitida: el trabajo 1 termina en 7, 3 después de su fecha límite 4, y Delta es 2."},
        {{.problema = 4, .delta = delta("2.5000000000000000001")}, ""},
        {{.problema = 4, .delta = delta("3")}, ""},
        {{.problema = 5}, ""},
    };
    // In the cases, 2.5 rounds to 2, below the lateness of 3, so it is marked; any value above 2.5
    // rounds to 3 and passes.
    for (const auto& c : casos) {
        const auto e = EvaluarSecuencia(p, c.practica, {"3 2 1"});
        ASSERT_TRUE(e) << e.rechazo().motivo;
        EXPECT_EQ(e->noPermitida, c.noPermitida);
        // Tmax is measured and reported even when the schedule is marked as not allowed.
        EXPECT_EQ(e->planificacion.medidas.tmax, 3);
    }
}

TEST(CadenasDeLaTablaTest, LasQueDejoLaUltimaResolucionDelProblema2) {
    Problema p = cargar({{2, 0}, {3, 0}, {1, 0}, {4, 0}, {2, 0}});
    // No chains can be read before problem 2 has been solved on these jobs.
    EXPECT_FALSE(CadenasDeLaTabla(p));
    const CadenasEscritas cadenas{{4, 1}, {3}, {5, 2}};
    ASSERT_TRUE(ResolverCadenas(p, cadenas));
    const auto leidas = CadenasDeLaTabla(p);
    ASSERT_TRUE(leidas) << leidas.rechazo().motivo;
    EXPECT_EQ(*leidas, cadenas);
    // Otros trabajos cargados ya no tienen cadena.
    Problema otro = cargar({{2, 0}, {3, 0}, {1, 0}, {4, 0}, {2, 0}});
    // The jobs are equal and the Cadenas member is copied, yet reading is still rejected for this
    // problem.
    otro.Cadenas = p.Cadenas;
    const auto r = CadenasDeLaTabla(otro);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo,
              "No hay cadenas para estos trabajos: escríbalas y resuelva el problema 2 en su "
              "ventana antes de practicar con él.");
}

TEST(RutasDelProblemaTest, LasDeLaUltimaResolucionDelProblema8) {
    Problema p = cargarF2({{1, 0}, {0, 1}, {10, 10}, {1, 1}});
    // Before ResolverJackson runs there are no routes to read, and the message points to problem
    // 8.
    const auto sin = RutasDelProblema(p);
    ASSERT_FALSE(sin);
    EXPECT_EQ(sin.rechazo().motivo,
              "No hay trayectorias para estos trabajos: escríbalas y resuelva el problema 8 en "
              "su ventana antes de practicar con él.");
    const RutasJ2 rutas{{1}, {2}, {3}, {4}};
    ASSERT_TRUE(ResolverJackson(p, rutas));
    const auto leidas = RutasDelProblema(p);
    ASSERT_TRUE(leidas) << leidas.rechazo().motivo;
    EXPECT_EQ(*leidas, rutas);
}

TEST(EvaluarSecuenciaTest, ElProblema2MarcaLaCadenaYLaPosicionComoSuResolutor) {
    Problema p = cargar({{2, 0}, {3, 0}, {1, 0}, {4, 0}, {2, 0}});
    const CadenasEscritas cadenas{{4, 1}, {3}, {5, 2}};
    // The typed order names chains: chain 2 is {3}, chain 3 is {5, 2} and chain 1 is {4, 1}, so
    // the jobs run as 3 5 2 4 1.
    const auto e = EvaluarSecuencia(p, {.problema = 2, .cadenas = cadenas}, {"2 3 1"});
    ASSERT_TRUE(e) << e.rechazo().motivo;
    EXPECT_EQ(e->ordenes[0], (std::vector<int>{3, 5, 2, 4, 1}));
    // La misma planificación con las cadenas escritas en la ventana del
    // problema 2 y resuelta allí.
    ASSERT_TRUE(ResolverCadenas(p, cadenas));
    // The solver's table is sorted by finish time so its rows line up with the practice schedule.
    OrdenarPorFin(p, p.Trabajos);
    EXPECT_EQ(e->planificacion.maquinas[0], p.Trabajos);
    // The extra fields of the row for job 3 carry the chain and position marks that
    // ResolverCadenas writes, and practice must write the same ones.
    EXPECT_EQ(p.Trabajos[1], (Trabajo{3, 1, 0, 0, 1, 1, 2}));
}

}  // namespace
}  // namespace cronavel
