/*
 * Validates what the user types for the chains problem: the number of chains and the job numbers
 * in each chain box. LeerCadenas splits every box on blanks and tabs and rejects the first empty
 * box. It then reads tokens box by box, recording in cadenaDe which chain claimed each job, so a
 * non-number, a number out of range or a repeat fails at the first offending token. Jobs that no
 * chain named are reported last. Every rejection carries Dato::Cadena and the number of the chain
 * whose box should get focus.
 */
#include "core/leer_cadenas.h"

#include <algorithm>
#include <string_view>

#include "core/cadena.h"
#include "core/lista_numeros.h"
#include "core/numeros.h"
#include "core/texto_legible.h"

namespace cronavel {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// Only blanks and tabs separate here, so a comma stays inside its token and makes that token fail
// as a number.
std::vector<std::string_view> trozos(std::string_view texto) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && esBlanco(texto[i])) ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && !esBlanco(texto[i])) ++i;
        // Skips the empty run left when trailing blanks end the text, so no empty token is added.
        if (i > inicio) r.push_back(texto.substr(inicio, i - inicio));
    }
    return r;
}

std::string enCadena(int j) { return "En la cadena " + std::to_string(j) + ", "; }

// Reached only once some job has no chain. A single job is named; several are counted and listed
// through ListaAbreviada. Focus goes to chain 1.
Rechazo faltantes(const std::vector<int>& cadenaDe) {
    std::vector<int> sinCadena;
    for (std::size_t k = 1; k < cadenaDe.size(); ++k)
        if (cadenaDe[k] == 0) sinCadena.push_back(static_cast<int>(k));
    if (sinCadena.size() == 1)
        return {"El trabajo " + std::to_string(sinCadena[0]) + " no está en ninguna cadena.",
                Dato::Cadena, 1};
    return {"Hay " + std::to_string(sinCadena.size()) +
                " trabajos que no están en ninguna cadena: " + ListaAbreviada(sinCadena) + ".",
            Dato::Cadena, 1};
}

}  // namespace

Resultado<Entero> LeerNumCadenas(std::string_view respuesta, char separadorDecimal) {
    const auto cadenas = leerEntero(respuesta, separadorDecimal);
    // One message covers an unreadable answer, zero, a negative number and anything above
    // kMaxCadenas.
    if (!cadenas || *cadenas < 1 || *cadenas > kMaxCadenas)
        return Rechazo{"El número de cadenas debe ser un número entero entre 1 y " +
                           std::to_string(kMaxCadenas) + ".",
                       Dato::NumCadenas};
    return *cadenas;
}

Resultado<CadenasEscritas> LeerCadenas(const std::vector<std::string>& textos, int n,
                                       char separadorDecimal) {
    std::vector<std::vector<std::string_view>> leidos;
    // Every box is split before any number is checked. So if box 1 holds "x" and box 3 is empty,
    // the empty box 3 is what gets reported.
    for (const std::string& texto : textos) leidos.push_back(trozos(texto));
    // Como en el diseño: antes que nada, la primera caja vacía.
    for (std::size_t j = 0; j < leidos.size(); ++j)
        if (leidos[j].empty()) {
            const int cadena = static_cast<int>(j) + 1;
            return Rechazo{"La cadena " + std::to_string(cadena) + " está vacía.", Dato::Cadena,
                           cadena};
        }

    // cadenaDe[k]: la cadena que ya nombró al trabajo k, o 0.
    std::vector<int> cadenaDe(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    // cadenaDe above has n + 1 slots so job k indexes it directly, and std::max stops a negative n
    // from wrapping the size. cadenas gets one list per box.
    CadenasEscritas cadenas(leidos.size());
    for (std::size_t j = 0; j < leidos.size(); ++j) {
        const int cadena = static_cast<int>(j) + 1;
        for (std::string_view trozo : leidos[j]) {
            // El trozo tal como se escribió, pero que se pueda leer en un
            // mensaje: cortado y sin bytes de control.
            const std::string texto = textoLegible(trozo);
            // leerNumero separates "not a number" from "a job that does not exist": "x" gets this
            // message, while "7" with n = 5 gets the next.
            if (!leerNumero(trozo, separadorDecimal))
                return Rechazo{enCadena(cadena) + "\"" + texto + "\" no es un número de trabajo.",
                               Dato::Cadena, cadena};
            const auto k = leerEntero(trozo, separadorDecimal);
            // leerEntero rounds fractions, so "2.4" names job 2. A number that does not come out
            // as a valid integer also lands in this message.
            if (!k || *k < 1 || *k > n)
                return Rechazo{enCadena(cadena) + "el trabajo " + texto +
                                   " no existe: los trabajos van del 1 al " + std::to_string(n) +
                                   ".",
                               Dato::Cadena, cadena};
            int& previa = cadenaDe[static_cast<std::size_t>(*k)];
            // A repeat within one chain gets its own message, as with "3 1 3" in chain 2.
            if (previa == cadena)
                return Rechazo{"El trabajo " + std::to_string(*k) +
                                   " aparece dos veces en la cadena " + std::to_string(cadena) +
                                   ".",
                               Dato::Cadena, cadena};
            // Focus goes to the earlier chain: job 4 in chain 1 and again in chain 3 focuses chain
            // 1.
            if (previa != 0)
                return Rechazo{"El trabajo " + std::to_string(*k) + " está en la cadena " +
                                   std::to_string(previa) + " y también en la cadena " +
                                   std::to_string(cadena) + ".",
                               Dato::Cadena, previa};
            // Claiming the slot before moving on is what lets later tokens detect the repeat.
            previa = cadena;
            cadenas[j].push_back(*k);
        }
    }
    // Missing jobs are checked only after every box parsed cleanly; any zero slot hands the whole
    // table to faltantes.
    for (std::size_t k = 1; k < cadenaDe.size(); ++k)
        if (cadenaDe[k] == 0) return faltantes(cadenaDe);
    return cadenas;
}

}  // namespace cronavel
