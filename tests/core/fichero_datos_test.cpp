/*
 * Tests LeerDatos, which reads a job count followed by a processing time and due date for each
 * job. Every case is fed whole and again in 1- and 2-byte pieces through FuenteATrozos, so tokens
 * and the UTF-8 byte-order mark are split across reads. Accepted cases check numbering and zeroed
 * times; rejected ones look for a fragment of the message. TextoDatos is checked byte for byte and
 * by reading its output back, and ProblemaDeDatos by loading into a Problema that already holds
 * earlier data.
 */
#include "core/fichero_datos.h"

#include <gtest/gtest.h>

#include "fuentes_prueba.h"
#include "impresion.h"

namespace cronavel {
namespace {

using namespace std::string_literals;

struct CasoLectura {
    const char* nombre;
    std::string texto;
    // One (processing time, due date) pair per job, in file order.
    std::vector<std::pair<int, int>> trabajos;  // vacío si la lectura falla
    const char* error;                          // fragmento de la descripción
};

class LeerDatosTest : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LeerDatosTest, LeeOExplicaElFallo) {
    const CasoLectura& c = GetParam();
    // Entero, y a trozos de 1 y 2 bytes que parten las fichas y la marca.
    for (const std::size_t tamano : {c.texto.size(), std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE("trozos de " + std::to_string(tamano));
        FuenteATrozos fuente(c.texto, tamano);
        const auto r = LeerDatos(fuente);
        if (c.error) {
            ASSERT_FALSE(r);
            EXPECT_NE(r.rechazo().motivo.find(c.error), std::string::npos) << r.rechazo().motivo;
            // On a failed read, moves on to the next piece size, so every split is still
            // exercised.
            continue;
        }
        ASSERT_TRUE(r) << r.rechazo().motivo;
        ASSERT_EQ(r->size(), c.trabajos.size());
        for (std::size_t i = 0; i < c.trabajos.size(); ++i) {
            const Trabajo& t = (*r)[i];
            // Jobs are numbered from 1 in file order, and inicio and fin always start at 0.
            EXPECT_EQ(t.numero, static_cast<int>(i) + 1);
            EXPECT_EQ(t.proceso, c.trabajos[i].first);
            EXPECT_EQ(t.limite, c.trabajos[i].second);
            EXPECT_EQ(t.inicio, 0);
            EXPECT_EQ(t.fin, 0);
        }
    }
}

const std::vector<std::pair<int, int>> kTres{{4, 10}, {2, 5}, {7, 12}};

// Una ficha muy larga se muestra cortada a 40 caracteres.
const std::string kLetras = std::string(40, 'a') + "…\" no es";
// A run of digits too long to be a number is quoted after "El número", cut to 40 digits, and
// followed by the field it was meant to fill.
const std::string kCifras = "El número " + std::string(40, '9') + "… (el tiempo de proceso";
// Joins s to itself veces times; used to build long runs of multi-byte characters.
std::string repetido(std::string_view s, int veces) {
    std::string r;
    for (int i = 0; i < veces; ++i) r += s;
    return r;
}
const std::string kCifrasYLetra = "\"" + std::string(40, '9') + "…\" no es un número entero";
// The cut counts characters, not bytes: 40 emoji of four bytes each come before the ellipsis, so
// no character is split.
const std::string kCaras = "\"" + repetido("😀", 40) + "…\" no es";
// One job whose processing time is 5 and due date −7. The 1000 and 999 leading zeros count toward
// neither the 40-character cut nor the range check.
const std::string kCerosDelante =
    "1 " + std::string(1000, '0') + "5 -" + std::string(999, '0') + "7";

// La marca de orden de bytes UTF-8.
const std::string kMarca = "\xEF\xBB\xBF";

// The cases establish these rules. Separators are blanks, tabs, line breaks or commas. Tokens
// after the last job are ignored. A leading + is allowed once. Values must lie in −32768..32767.
// The byte-order mark is skipped only once and only at the very start; anywhere else it stays part
// of the token and is shown as \x escapes, as are other non-printable bytes and invalid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerDatosTest,
    ::testing::Values(
        CasoLectura{"UnTrabajoPorLinea", "3\r\n4 10\r\n2 5\r\n7 12\r\n", kTres, nullptr},
        CasoLectura{"TodoEnUnaLinea", "3\n4 10 2 5 7 12", kTres, nullptr},
        CasoLectura{"Comas", "3,4,10,2,5,7,12", kTres, nullptr},
        CasoLectura{"TabuladoresYBlancos", "  3\t\n 4\t10 ,2  5\n\n7 12 ", kTres, nullptr},
        CasoLectura{"SobranNumeros", "3 4 10 2 5 7 12 99 98 texto", kTres, nullptr},
        CasoLectura{
            "FormatoPropio", " 2 \r\n 1  -3 \r\n-4  32767 \r\n", {{1, -3}, {-4, 32767}}, nullptr},
        CasoLectura{"SignoMas", "+1 +2 -32768", {{2, -32768}}, nullptr},
        CasoLectura{"MarcaAlPrincipio", kMarca + "3\r\n4 10\r\n2 5\r\n7 12\r\n", kTres, nullptr},
        CasoLectura{"MarcaYSeparador", kMarca + "\r\n3,4,10,2,5,7,12", kTres, nullptr},
        CasoLectura{"SoloLaMarca", kMarca, {}, "falta el número de trabajos"},
        CasoLectura{"MarcaTrasUnBlanco",
                    " " + kMarca + "1 2 3",
                    {},
                    "\"\\xEF\\xBB\\xBF1\" no es un número entero (el número de trabajos)"},
        CasoLectura{"DosMarcas", kMarca + kMarca + "1 2 3", {}, "\"\\xEF\\xBB\\xBF1\" no es"},
        CasoLectura{"MarcaEnMedio",
                    "1 4 " + kMarca + "10",
                    {},
                    "\"\\xEF\\xBB\\xBF10\" no es un número entero (la fecha límite"},
        CasoLectura{"MarcaIncompleta", kMarca.substr(0, 2) + "1 2 3", {}, "\"\\xEF\\xBB1\" no es"},
        CasoLectura{"Vacio", "", {}, "falta el número de trabajos"},
        CasoLectura{"SoloBlancos", " \r\n ", {}, "falta el número de trabajos"},
        CasoLectura{"NCero", "0\n", {}, "al menos 1"},
        CasoLectura{"NNegativo", "-2 1 2", {}, "al menos 1"},
        CasoLectura{"FaltaProceso", "3 4 10 2 5", {}, "falta el tiempo de proceso del trabajo 3"},
        CasoLectura{"FaltaLimite", "3 4 10 2 5 7", {}, "falta la fecha límite del trabajo 3"},
        CasoLectura{"Letras",
                    "2 4 x 1 1",
                    {},
                    "\"x\" no es un número entero (la fecha límite del trabajo 1)"},
        CasoLectura{"Fraccion", "2 4.5 1 1 1", {}, "\"4.5\" no es un número entero"},
        CasoLectura{"SoloSigno", "1 - 3", {}, "\"-\" no es un número entero"},
        CasoLectura{"SoloSignoMas", "1 + 3", {}, "\"+\" no es un número entero"},
        CasoLectura{"MasYMenos", "1 +-5 3", {}, "\"+-5\" no es un número entero"},
        CasoLectura{"DosMas", "1 ++5 3", {}, "\"++5\" no es un número entero"},
        CasoLectura{"Binario",
                    "\x7F"
                    "ELF\x02\x01\x01\0\0 1 1"s,
                    {},
                    "\"\\x7FELF\\x02\\x01\\x01\\x00\\x00\" no es un número entero"},
        CasoLectura{"Utf8Invalido", "1 4\xC3(", {}, "\"4\\xC3(\" no es un número entero"},
        CasoLectura{"Acentos", "1 4 año", {}, "\"año\" no es un número entero"},
        CasoLectura{"FichaLarga", "1 4 " + std::string(1000, 'a'), {}, kLetras.c_str()},
        CasoLectura{
            "FichaLargaDeCaracteresDeCuatroBytes", "1 4 " + repetido("😀", 500), {}, kCaras.c_str()},
        CasoLectura{"CerosDelante", kCerosDelante, {{5, -7}}, nullptr},
        CasoLectura{"CifrasSinFin", "1 " + std::string(1000, '9'), {}, kCifras.c_str()},
        CasoLectura{"CifrasYDetrasUnaLetra",
                    "1 " + std::string(1000, '9') + "x",
                    {},
                    kCifrasYLetra.c_str()},
        CasoLectura{"CerosDelanteYFueraDeRango", "1 00000032768 1", {}, "fuera del rango"},
        CasoLectura{"FueraDeRango",
                    "1 32768 3",
                    {},
                    "32768 (el tiempo de proceso del trabajo 1) está fuera"},
        CasoLectura{"MuyGrande", "99999999999999999999999 1 2", {}, "fuera del rango"},
        CasoLectura{"NFueraDeRango", "40000", {}, "fuera del rango"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Every number is followed by a blank, non-negative ones are preceded by a blank where a minus
// sign would go, and each line ends in CRLF. Reading that text back gives the same jobs.
TEST(TextoDatosTest, BytesExactosYVueltaCompleta) {
    Problema p;
    CargarProblema(p, ProblemaDeDatos({{1, 4, 10}, {2, -2, 5}, {3, 0, -12}}));
    const std::string texto = TextoDatos(p.Trabajos);
    EXPECT_EQ(texto, " 3 \r\n 4  10 \r\n-2  5 \r\n 0 -12 \r\n");
    const auto leidos = LeerDatos(texto);
    ASSERT_TRUE(leidos);
    Problema q;
    CargarProblema(q, ProblemaDeDatos(*leidos));
    EXPECT_EQ(q.NumTrabajos(), 3);
    EXPECT_EQ(q.Trabajos, p.Trabajos);
}

// ProblemaDeDatos renumbers by row and clears everything but the processing time and due date:
// {9,4,10,3,8,1,1} becomes {1,4,10,0,0,0,0}.
TEST(ProblemaDeDatosTest, NumeraPorFilaYBorraTiempos) {
    Problema p;
    p.Trabajos2.recrear(4);
    p.NombreFichero = "previo.in";
    p.Rutas = RutasJ2{{1}, {}, {}, {}};
    CargarProblema(p, ProblemaDeDatos({{9, 4, 10, 3, 8, 1, 1}}));
    EXPECT_EQ(p.NumTrabajos(), 1);
    EXPECT_EQ(p.Trabajos[1], (Trabajo{1, 4, 10, 0, 0, 0, 0}));
    // The table shrinks to the file's one row, so row 2 is out of range and throws.
    EXPECT_THROW(p.Trabajos[2], std::out_of_range);
    // Cuenta como problema cargado; lo demás queda como estaba.
    EXPECT_TRUE(p.HayDatos);
    // Trabajos2 and NombreFichero keep their earlier values, HayDatos becomes true, and the routes
    // are cleared.
    EXPECT_EQ(p.Trabajos2.filas(), 4);
    EXPECT_EQ(p.NombreFichero, "previo.in");
    // Las trayectorias del problema 8 eran de los trabajos de antes.
    EXPECT_FALSE(p.Rutas);
}

}  // namespace
}  // namespace cronavel
