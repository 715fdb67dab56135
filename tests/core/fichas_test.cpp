// Los lectores de ficheros ante ficheros enormes o sin fin: leen solo lo que
// necesitan y nunca más de kMaxBytesFichero.
#include "core/fichas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/fichero_datos.h"
#include "core/fichero_grafo.h"
#include "core/fichero_tres.h"
#include "fuentes_prueba.h"

namespace cronavel {
namespace {

using namespace std::string_literals;

// El motivo del rechazo, o nada si el lector acepta.
using Lectura = std::optional<std::string> (*)(FuenteTexto&);

template <typename R>
std::optional<std::string> motivo(const R& r) {
    return r ? std::nullopt : std::optional<std::string>(r.rechazo().motivo);
}
std::optional<std::string> datos(FuenteTexto& f) { return motivo(LeerDatos(f)); }
std::optional<std::string> grafo(FuenteTexto& f) { return motivo(LeerGrafo(f)); }
std::optional<std::string> tres(FuenteTexto& f) { return motivo(LeerTresColumnas(f)); }

constexpr std::size_t kBloque = 64 * 1024;

struct CasoSinFin {
    const char* nombre;
    Lectura leer;
    std::string principio;
    std::string relleno;  // repetido sin fin tras el principio
    const char* error;    // fragmento del motivo; nullptr si se acepta
    std::size_t cota;     // bytes que el lector puede pedir como mucho
};

class SinFinTest : public ::testing::TestWithParam<CasoSinFin> {};

TEST_P(SinFinTest, TerminaYLeeSoloLoQueNecesita) {
    const CasoSinFin& c = GetParam();
    FuenteSinFin fuente(c.principio, c.relleno);
    const auto r = c.leer(fuente);
    if (c.error) {
        ASSERT_TRUE(r);
        EXPECT_NE(r->find(c.error), std::string::npos) << *r;
    } else {
        EXPECT_FALSE(r) << *r;
    }
    EXPECT_LE(fuente.servidos(), c.cota);
}

const char* const kGrande =
    "El fichero es demasiado grande: se leen como mucho sus primeros 16 MB y los datos no "
    "terminan en ellos.";
constexpr std::size_t kHastaElLimite = kMaxBytesFichero + 2 * kBloque;

INSTANTIATE_TEST_SUITE_P(
    Casos, SinFinTest,
    ::testing::Values(
        CasoSinFin{"DatosYDetrasBytesNulos", datos, "3\r\n4 10\r\n2 5\r\n7 12\r\n", "\0"s, nullptr,
                   100},
        CasoSinFin{"TresColumnasYDetrasBytesNulos", tres, "1\r\n4 1 3\r\n", "\0"s, nullptr, 100},
        CasoSinFin{"DatosQueNoLleganNunca", datos, "3 4 10", " \r\n", kGrande, kHastaElLimite},
        CasoSinFin{"FichaSinFinDeCifras", datos, "2 4 ", "9", kGrande, kHastaElLimite},
        // Lo que no es un número ya no cambia: el mensaje sale sin leer más.
        CasoSinFin{"FichaSinFinDeLetras", datos, "2 4 ", "a",
                   "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…\" no es un número entero (la fecha "
                   "límite del trabajo 1).",
                   100 + kBloque},
        // El grafo se lee hasta el final, y un final que no llega se rechaza.
        CasoSinFin{"GrafoYDetrasBlancosSinFin", grafo, "3\r\n1 2", " \r\n", kGrande,
                   kHastaElLimite},
        CasoSinFin{"GrafoYDetrasBytesNulos", grafo, "3\r\n1 2\r\n", "\0"s,
                   "\"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00…\" no es un número entero "
                   "(el nodo de origen del par 2).",
                   100 + kBloque}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LimiteTest, SeLeeHastaElUltimoByteQueCabe) {
    // "1 2" y "3" con blancos en medio hasta ocupar justo el límite, y uno más.
    const std::string justo = "1 2" + std::string(kMaxBytesFichero - 4, ' ') + "3";
    ASSERT_EQ(justo.size(), kMaxBytesFichero);
    const auto dentro = LeerDatos(justo);
    ASSERT_TRUE(dentro) << dentro.rechazo().motivo;
    EXPECT_EQ((*dentro)[0].limite, 3);
    const auto fuera = LeerDatos(" " + justo);
    ASSERT_FALSE(fuera);
    EXPECT_EQ(fuera.rechazo().motivo, kGrande);
}

}  // namespace
}  // namespace cronavel
