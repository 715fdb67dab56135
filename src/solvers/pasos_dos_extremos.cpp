#include "solvers/pasos_dos_extremos.h"

#include <limits>

#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

// El menor tiempo de un lado y su posición; a igual tiempo, la más temprana.
struct Menor {
    int valor = std::numeric_limits<int>::max();
    std::size_t posicion = std::numeric_limits<std::size_t>::max();
};

Menor mejor(Menor a, Menor b) {
    return b.valor < a.valor || (b.valor == a.valor && b.posicion < a.posicion) ? b : a;
}

// menores[i]: el menor de lista[i..], con menores[lista.size()] vacío.
std::vector<Menor> menoresDeSufijos(const std::vector<ParJohnson>& pares,
                                    const std::vector<std::size_t>& lista,
                                    int ParJohnson::*tiempo) {
    std::vector<Menor> menores(lista.size() + 1);
    for (std::size_t i = lista.size(); i-- > 0;)
        menores[i] = mejor(menores[i + 1], {pares[lista[i]].*tiempo, lista[i]});
    return menores;
}

int numero(const std::vector<int>& numeros, std::size_t posicion) {
    return numeros.empty() ? static_cast<int>(posicion) + 1 : numeros.at(posicion);
}

std::string conMayuscula(std::string texto) {
    if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z')
        texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
    return texto;
}

}  // namespace

void AnotarPasosJohnson(const std::vector<ParJohnson>& pares,
                        const std::vector<std::size_t>& delante,
                        const std::vector<std::size_t>& detras, std::vector<PasoJohnson>& pasos) {
    // El menor `segundo` de los que van delante y el menor `primero` de los
    // que van detrás, entre los que aún no se han colocado: cada lista se
    // coloca desde su cabeza, así que los que quedan son un sufijo.
    const std::vector<Menor> segundoDelante =
        menoresDeSufijos(pares, delante, &ParJohnson::segundo);
    const std::vector<Menor> primeroDetras = menoresDeSufijos(pares, detras, &ParJohnson::primero);
    const std::size_t n = pares.size();
    pasos.clear();
    pasos.reserve(n);
    std::size_t i = 0;  // la cabeza de `delante`
    std::size_t j = 0;  // la de `detras`
    for (std::size_t paso = 0; paso < n; ++paso) {
        Menor primero = primeroDetras[j];
        if (i < delante.size()) primero = mejor(primero, {pares[delante[i]].primero, delante[i]});
        Menor segundo = segundoDelante[i];
        if (j < detras.size()) segundo = mejor(segundo, {pares[detras[j]].segundo, detras[j]});
        // Si el menor `primero` no pasa del menor `segundo`, su trabajo no
        // puede ir detrás (tiene primero <= segundo) y es la cabeza de
        // `delante`; si lo pasa, el del menor `segundo` es la de `detras`.
        PasoJohnson p{primero.valor, primero.posicion, segundo.valor, segundo.posicion,
                      primero.valor <= segundo.valor};
        p.colocado = p.delante ? delante[i] : detras[j];
        p.puesto = p.delante ? i++ : n - 1 - j++;
        pasos.push_back(p);
    }
}

std::string LineaJohnson(const PasoJohnson& paso, const std::vector<int>& numeros,
                         const NombresJohnson& nombres) {
    const std::string v1 = Cifras(paso.menorPrimero);
    const std::string v2 = Cifras(paso.menorSegundo);
    return Unir("Menor ", nombres.corto1, ": ", v1, " (trabajo ",
                Cifras(numero(numeros, paso.conMenorPrimero)), "); menor ", nombres.corto2, ": ",
                v2, " (trabajo ", Cifras(numero(numeros, paso.conMenorSegundo)), "). ",
                paso.delante ? Unir(v1, " ≤ ", v2) : Unir(v2, " < ", v1), ": trabajo ",
                Cifras(numero(numeros, paso.colocado)), " al puesto ",
                Cifras(static_cast<long long>(paso.puesto) + 1),
                paso.delante ? ", por delante." : ", por detrás.");
}

std::string ExplicacionJohnson(const std::vector<PasoJohnson>& pasos, std::size_t k,
                               const std::vector<ParJohnson>& pares,
                               const std::vector<int>& numeros, const NombresJohnson& nombres) {
    ComprobarPaso(k, pasos.size());
    std::vector<bool> colocado(pares.size(), false);
    for (std::size_t i = 0; i < k; ++i) colocado[pasos[i].colocado] = true;
    std::vector<int> quedan;
    for (std::size_t i = 0; i < pares.size(); ++i)
        if (!colocado[i]) quedan.push_back(numero(numeros, i));
    const PasoJohnson& p = pasos[k];

    // Los otros sin colocar con el mismo tiempo que el que decide: la regla
    // se queda con el primero de la lista.
    const auto empate = [&](int ParJohnson::*tiempo, int valor, std::size_t elegido) {
        std::vector<int> iguales;
        for (std::size_t i = 0; i < pares.size(); ++i)
            if (!colocado[i] && i != elegido && pares[i].*tiempo == valor)
                iguales.push_back(numero(numeros, i));
        if (iguales.empty()) return std::string();
        return Unir(" (también ", iguales.size() == 1 ? "lo tiene " : "lo tienen ",
                    TrabajoOTrabajos(iguales), "; entre iguales la regla toma ", nombres.empate,
                    ")");
    };
    const std::string v1 = Cifras(p.menorPrimero);
    const std::string v2 = Cifras(p.menorSegundo);
    const std::string trabajo = Unir("el trabajo ", Cifras(numero(numeros, p.colocado)));
    const std::string puesto = Cifras(static_cast<long long>(p.puesto) + 1);
    std::string decision;
    if (!p.delante)
        decision = Unir("Como ", v2, " es menor que ", v1, ", el menor está ", nombres.donde2, ": ",
                        trabajo, " va al último puesto libre desde el final, el ", puesto, ".");
    else if (p.menorPrimero == p.menorSegundo)
        decision = Unir("Los dos son iguales, y a igualdad la regla coloca delante: ", trabajo,
                        " va al primer puesto libre desde el principio, el ", puesto, ".");
    else
        decision = Unir("Como ", v1, " no pasa de ", v2, ", el menor está ", nombres.donde1, ": ",
                        trabajo, " va al primer puesto libre desde el principio, el ", puesto, ".");
    return Unir(
        quedan.size() == 1 ? "Queda por colocar el trabajo " : "Quedan por colocar los trabajos ",
        Enumerar(quedan), ". ", conMayuscula(nombres.largo1), " es ", v1, ", del trabajo ",
        Cifras(numero(numeros, p.conMenorPrimero)),
        p.delante ? empate(&ParJohnson::primero, p.menorPrimero, p.conMenorPrimero) : "", ", y ",
        nombres.largo2, " es ", v2, ", del trabajo ", Cifras(numero(numeros, p.conMenorSegundo)),
        p.delante ? "" : empate(&ParJohnson::segundo, p.menorSegundo, p.conMenorSegundo), ". ",
        decision);
}

std::vector<int> SecuenciaDePasos(const std::vector<PasoJohnson>& pasos,
                                  const std::vector<int>& numeros) {
    std::vector<int> secuencia(pasos.size());
    for (const PasoJohnson& p : pasos) secuencia.at(p.puesto) = numero(numeros, p.colocado);
    return secuencia;
}

}  // namespace cronavel
