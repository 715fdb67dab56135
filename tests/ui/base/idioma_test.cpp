// Qué lengua piden las variables del entorno.
#include "ui/base/idioma.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace cronavel {
namespace {

// Each case is one environment, mapping variable names to values; any name absent from the map
// reads as empty.
struct CasoIdioma {
    const char* nombre;
    std::map<std::string, QByteArray> entorno;
    Idioma esperado;
};

// C, POSIX and unknown locales fall back to Castellano, and any en locale gives Ingles. The locale
// is taken from LC_ALL, then LC_MESSAGES, then LANG, and an empty LC_ALL is ignored. LANGUAGE is
// scanned for its first known language and falls back to the locale when it lists none. LANGUAGE
// is ignored when the locale is C or unset.
const CasoIdioma kCasos[] = {
    {"SinNada", {}, Idioma::Castellano},
    {"C", {{"LANG", "C"}}, Idioma::Castellano},
    {"POSIX", {{"LC_ALL", "POSIX"}}, Idioma::Castellano},
    {"CUtf8", {{"LANG", "C.UTF-8"}}, Idioma::Castellano},
    {"Espanol", {{"LANG", "es_ES.UTF-8"}}, Idioma::Castellano},
    {"InglesAmericano", {{"LANG", "en_US.UTF-8"}}, Idioma::Ingles},
    {"InglesBritanico", {{"LANG", "en_GB"}}, Idioma::Ingles},
    {"InglesSolo", {{"LC_MESSAGES", "en"}}, Idioma::Ingles},
    {"InglesConModificador", {{"LANG", "en_IE.UTF-8@euro"}}, Idioma::Ingles},
    {"OtraLengua", {{"LANG", "fr_FR.UTF-8"}}, Idioma::Castellano},
    // LC_ALL manda sobre LC_MESSAGES, y esta sobre LANG.
    {"LcAllManda", {{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Idioma::Castellano},
    {"LcMessagesManda", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Idioma::Ingles},
    {"LcAllVaciaNoCuenta", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Idioma::Ingles},
    // LANGUAGE va antes que la configuración, salvo en C, donde no se traduce.
    {"LanguageIngles", {{"LANGUAGE", "en_GB:es"}, {"LANG", "es_ES.UTF-8"}}, Idioma::Ingles},
    {"LanguageEspanol", {{"LANGUAGE", "es:en"}, {"LANG", "en_US.UTF-8"}}, Idioma::Castellano},
    {"LanguageSaltaLasQueNoHay",
     {{"LANGUAGE", "fr:de:en"}, {"LANG", "es_ES.UTF-8"}},
     Idioma::Ingles},
    {"LanguageSinNingunaConocida",
     {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}},
     Idioma::Ingles},
    {"LanguageEnC", {{"LANGUAGE", "en"}, {"LANG", "C"}}, Idioma::Castellano},
    {"LanguageSinConfiguracion", {{"LANGUAGE", "en"}}, Idioma::Castellano},
};

class IdiomaTest : public ::testing::TestWithParam<CasoIdioma> {};

TEST_P(IdiomaTest, LenguaPedida) {
    const CasoIdioma& caso = GetParam();
    // leer reads only from the case's map and returns an empty QByteArray for missing names, so
    // the real process environment cannot affect the result.
    const auto leer = [&](const char* nombre) {
        const auto it = caso.entorno.find(nombre);
        return it == caso.entorno.end() ? QByteArray() : it->second;
    };
    EXPECT_EQ(idiomaDelEntorno(leer), caso.esperado);
}

// Each instance is named after its case, so a failure names the environment that produced it.
INSTANTIATE_TEST_SUITE_P(Entornos, IdiomaTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
