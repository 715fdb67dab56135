/*
 * Builds the step texts and views for the three-machine flow shop. The steps come in up to three
 * parts: the dominance test if it was recorded, one step showing each job's sums if there is a
 * construction, and one Johnson step per placed job over the pairs (p1 + p2, p2 + p3). previos()
 * counts the first two parts, and every method subtracts it from k to index construccion. The
 * diagram and the span sentences reuse VistaTaller, FraseTramos and FraseFinal from the
 * two-machine walkthrough.
 */
#include "solvers/pasos_johnson_f3.h"

#include "solvers/pasos_johnson.h"
#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

// Wording for Johnson's rule when it is applied to the sums instead of the raw machine times.
const NombresJohnson kNombres{"p1 + p2",
                              "p2 + p3",
                              "el menor valor de p1 + p2",
                              "el menor valor de p2 + p3",
                              "en las sumas p1 + p2",
                              "en las sumas p2 + p3",
                              "el de número más bajo"};

// Times 3, 5, 2 on the three machines give the pair (8, 7).
std::vector<ParJohnson> sumas(const std::vector<TiemposTres>& tiempos) {
    std::vector<ParJohnson> pares;
    for (const TiemposTres& t : tiempos)
        pares.push_back({t.maquina1 + t.maquina2, t.maquina2 + t.maquina3});
    return pares;
}

std::string valorDe(int valor, int trabajo) {
    return Unir(Cifras(valor), ", del trabajo ", Cifras(trabajo));
}

std::string lineaDominancia(const PasosJohnsonF3::Dominancia& d) {
    const std::string m2 = Cifras(d.mayor2);
    std::string comparacion;
    // Compares against the machine 1 minimum first and only then against the machine 3 minimum;
    // with mayor2 = 6 and menor1 = 7, the line reads "6 ≤ 7: M2 dominada." without looking at
    // machine 3.
    if (d.mayor2 <= d.menor1)
        comparacion = Unir(m2, " ≤ ", Cifras(d.menor1), ": M2 dominada.");
    else if (d.mayor2 <= d.menor3)
        comparacion = Unir(m2, " ≤ ", Cifras(d.menor3), ": M2 dominada.");
    else
        comparacion =
            Unir(m2, " > ", Cifras(d.menor1), " y ", m2, " > ", Cifras(d.menor3), ": no dominada.");
    return Unir("Dominancia: mayor en M2: ", Cifras(d.mayor2), " (trabajo ", Cifras(d.conMayor2),
                "); menor en M1: ", Cifras(d.menor1), " (trabajo ", Cifras(d.conMenor1),
                "); menor en M3: ", Cifras(d.menor3), " (trabajo ", Cifras(d.conMenor3), "). ",
                comparacion);
}

std::string explicacionDominancia(const PasosJohnsonF3::Dominancia& d) {
    const std::string m2 = Cifras(d.mayor2);
    const std::string m1 = Unir(Cifras(d.menor1), ", el menor de la máquina 1");
    const std::string m3 = Unir(Cifras(d.menor3), ", el menor de la máquina 3");
    std::string conclusion;
    // The conclusion follows the recorded dominada flag; when it is set, the minimum or minimums
    // the largest machine 2 time does not exceed are named: both when both hold, otherwise only
    // the one that holds.
    if (!d.dominada)
        conclusion = Unir("Como ", m2, " pasa de ", m1, ", y de ", m3,
                          ", la máquina 2 no está dominada y la regla no se aplica.");
    else
        conclusion = Unir("Como ", m2, " no pasa de ",
                          d.mayor2 <= d.menor1 && d.mayor2 <= d.menor3 ? Unir(m1, ", ni de ", m3)
                          : d.mayor2 <= d.menor1                       ? m1
                                                                       : m3,
                          ", la máquina 2 está dominada, y la secuencia de Johnson sobre las "
                          "sumas p1 + p2 y p2 + p3 da el menor Cmax.");
    return Unir(
        "La regla solo vale si la máquina intermedia está dominada: si ningún tiempo de la "
        "máquina 2 pasa del menor de la máquina 1, o ninguno pasa del menor de la máquina 3. El "
        "mayor tiempo de la máquina 2 es ",
        valorDe(d.mayor2, d.conMayor2), "; el menor de la máquina 1 es ",
        valorDe(d.menor1, d.conMenor1), ", y el menor de la máquina 3 es ",
        valorDe(d.menor3, d.conMenor3), ". ", conclusion);
}

std::string explicacionSumas(const std::vector<TiemposTres>& tiempos) {
    std::string texto =
        "Cada trabajo pasa a tener dos tiempos, como en un taller de dos máquinas: p1 + p2 y "
        "p2 + p3. ";
    // One clause per job: the first starts with "Trabajo", the rest with "; trabajo". Times 3, 5,
    // 2 for job 1 give "Trabajo 1: 3 + 5 = 8 y 5 + 2 = 7".
    for (std::size_t k = 0; k < tiempos.size(); ++k) {
        const TiemposTres& t = tiempos[k];
        texto.append(Unir(k == 0 ? "Trabajo " : "; trabajo ", Cifras(static_cast<long long>(k) + 1),
                          ": ", Cifras(t.maquina1), " + ", Cifras(t.maquina2), " = ",
                          Cifras(t.maquina1 + t.maquina2), " y ", Cifras(t.maquina2), " + ",
                          Cifras(t.maquina3), " = ", Cifras(t.maquina2 + t.maquina3)));
    }
    return texto.append(". La regla de Johnson se aplica a estas sumas.");
}

}  // namespace

std::size_t PasosJohnsonF3::previos() const {
    // Ranges from 0 to 2; with the test recorded and 4 placed jobs, previos is 2 and cuantos is 6.
    return (dominancia ? 1 : 0) + (construccion.empty() ? 0 : 1);
}

std::size_t PasosJohnsonF3::cuantos() const { return previos() + construccion.size(); }

std::string PasosJohnsonF3::linea(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    // The dominance test is checked first, so when it is recorded with an empty construction
    // (previos 1, cuantos 1), step 0 is still the test.
    if (dominancia && k == 0) return Numerada(k, lineaDominancia(*dominancia));
    // k + 1 == previos picks out the sums step: step 1 when the test was recorded, step 0 when it
    // was not.
    if (k + 1 == previos())
        return Numerada(k, Unir("Sumas p1 + p2 y p2 + p3 de los ",
                                Cifras(static_cast<long long>(tiempos.size())), " trabajos."));
    return Numerada(k, LineaJohnson(construccion[k - previos()], {}, kNombres));
}

std::string PasosJohnsonF3::explicacion(std::size_t k, char) const {
    ComprobarPaso(k, cuantos());
    if (dominancia && k == 0) return explicacionDominancia(*dominancia);
    if (k + 1 == previos()) return explicacionSumas(tiempos);
    // The offset into construccion; with previos 2, step 2 is construction step 0.
    const std::size_t i = k - previos();
    return Unir(ExplicacionJohnson(construccion, i, sumas(tiempos), {}, kNombres), " ",
                FraseTramos(programa, construccion[i].colocado),
                k + 1 == cuantos() ? Unir(" ", FraseFinal(programa, construccion)) : "");
}

VistaPaso PasosJohnsonF3::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    // For the test and sums steps the shifted index is -1 or -2, so VistaTaller places nothing and
    // the diagram stays empty.
    return VistaTaller(programa, construccion,
                       static_cast<std::ptrdiff_t>(k) - static_cast<std::ptrdiff_t>(previos()));
}

}  // namespace cronavel
