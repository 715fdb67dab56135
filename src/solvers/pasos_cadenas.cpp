/*
 * Lays out the chain rule as steps for the window. First comes one step per chain, by number, with
 * its total time, length and quotient. Next comes one step with the chains sorted by quotient.
 * Last comes one step per chain in that order, placing its jobs at their solved times. linea,
 * explicacion and vista all split k the same way against c, the number of chains, and only read
 * porNumero, orden, cadenas, cocientes, proceso and tramos.
 */
#include "solvers/pasos_cadenas.h"

#include "core/numeros.h"
#include "solvers/textos_pasos.h"

namespace cronavel {

namespace {

// Chain numbers start at 1; this turns a number into the index of its jobs in cadenas and of its
// quotient in cocientes.
std::size_t indice(const Cadena& c) { return static_cast<std::size_t>(c.numero - 1); }

}  // namespace

std::size_t PasosCadenas::cuantos() const {
    // There are c quotient steps, one order step and c placement steps. With 3 chains that gives
    // steps 0–2, then 3, then 4–6, 7 in all; with no chains there are no steps.
    return porNumero.empty() ? 0 : 2 * porNumero.size() + 1;
}

std::string PasosCadenas::linea(std::size_t k, char separadorDecimal) const {
    // Throws std::out_of_range for a k outside the steps, before any indexing.
    ComprobarPaso(k, cuantos());
    const std::size_t c = porNumero.size();
    if (k < c) {
        const Cadena& x = porNumero[k];
        return Numerada(
            k, Unir("Cadena ", Cifras(x.numero), ": total ", Cifras(x.procesoTotal), ", ",
                    Cifras(x.longitud), x.longitud == 1 ? " trabajo" : " trabajos", ", cociente ",
                    formatoSimple(cocientes[k], separadorDecimal), "."));
    }
    if (k == c) {
        std::vector<int> numeros;
        for (const Cadena& x : orden) numeros.push_back(x.numero);
        return Numerada(k,
                        Unir("Orden por cociente: ", numeros.size() == 1 ? "cadena " : "cadenas ",
                             Enumerar(numeros), "."));
    }
    // Placement step k shows the chain at position k - c - 1 of the order. Its span runs from the
    // start of its first job to the end of its last job.
    const Cadena& x = orden[k - c - 1];
    const std::vector<int>& trabajos = cadenas[indice(x)];
    return Numerada(
        k, Unir("Cadena ", Cifras(x.numero), ": ", trabajos.size() == 1 ? "trabajo " : "trabajos ",
                EnumerarCorto(trabajos), ", de ",
                Cifras(tramos[static_cast<std::size_t>(trabajos.front() - 1)].inicio), " a ",
                Cifras(tramos[static_cast<std::size_t>(trabajos.back() - 1)].fin), "."));
}

std::string PasosCadenas::explicacion(std::size_t k, char separadorDecimal) const {
    ComprobarPaso(k, cuantos());
    const std::size_t c = porNumero.size();
    const auto cociente = [&](const Cadena& x) {
        return formatoSimple(cocientes[indice(x)], separadorDecimal);
    };
    if (k < c) {
        const Cadena& x = porNumero[k];
        const std::vector<int>& trabajos = cadenas[k];
        // Only the first step carries the explanation of the rule.
        std::string texto =
            k == 0 ? "Cada cadena se procesa entera, sus trabajos en el orden escrito, y las "
                     "cadenas van de menor a mayor tiempo medio por trabajo (su cociente). "
                   : "";
        if (trabajos.size() == 1)
            return texto.append(Unir(
                "La cadena ", Cifras(x.numero), " tiene solo el trabajo ", Cifras(trabajos.front()),
                ", que tarda ", Cifras(x.procesoTotal), ": su cociente es ", cociente(x), "."));
        std::vector<int> tiempos;
        for (const int j : trabajos) tiempos.push_back(proceso[static_cast<std::size_t>(j - 1)]);
        return texto.append(Unir("La cadena ", Cifras(x.numero), " tiene los trabajos ",
                                 Enumerar(trabajos), ", que tardan ", Enumerar(tiempos),
                                 ": en total ", Cifras(x.procesoTotal), " en ", Cifras(x.longitud),
                                 " trabajos, un cociente de ", Cifras(x.procesoTotal), " / ",
                                 Cifras(x.longitud), " = ", cociente(x), " por trabajo."));
    }
    if (k == c) {
        std::string texto = "De menor a mayor cociente: ";
        for (std::size_t i = 0; i < orden.size(); ++i) {
            if (i > 0) texto.append(i + 1 == orden.size() ? " y " : ", ");
            texto.append(Unir(i == 0 ? "la cadena " : "la ", Cifras(orden[i].numero), " (",
                              cociente(orden[i]), ")"));
        }
        texto.append(".");
        // Las de igual cociente quedan juntas en el orden: cada grupo, por número.
        for (std::size_t i = 0; i < orden.size();) {
            std::size_t fin = i + 1;
            while (fin < orden.size() &&
                   cocientes[indice(orden[fin])] == cocientes[indice(orden[i])])
                ++fin;
            if (fin - i > 1) {
                std::vector<int> iguales;
                for (std::size_t q = i; q < fin; ++q) iguales.push_back(orden[q].numero);
                texto.append(Unir(" Las cadenas ", Enumerar(iguales), " tienen el mismo cociente, ",
                                  cociente(orden[i]), ": van por número, de menor a mayor."));
            }
            i = fin;
        }
        return texto;
    }
    const std::size_t i = k - c - 1;
    const Cadena& x = orden[i];
    std::string texto = Unir("La cadena ", Cifras(x.numero), ", de cociente ", cociente(x),
                             i == 0 ? ", es la primera" : ", es la siguiente",
                             ": sus trabajos se procesan seguidos, en el orden escrito: ");
    const std::vector<int>& trabajos = cadenas[indice(x)];
    for (std::size_t q = 0; q < trabajos.size(); ++q) {
        const Tramo& t = tramos[static_cast<std::size_t>(trabajos[q] - 1)];
        if (q > 0) texto.append(q + 1 == trabajos.size() ? " y " : ", ");
        texto.append(Unir(q == 0 ? "el trabajo " : "el ", Cifras(trabajos[q]), " de ",
                          Cifras(t.inicio), " a ", Cifras(t.fin)));
    }
    texto.append(".");
    // The last step also sums up: the machine ends where the last job of the last chain in the
    // order ends.
    if (k + 1 == cuantos()) {
        std::vector<int> secuencia;
        for (const Cadena& y : orden)
            secuencia.insert(secuencia.end(), cadenas[indice(y)].begin(), cadenas[indice(y)].end());
        texto.append(Unir(" Todas las cadenas están programadas: la máquina termina en ",
                          Cifras(tramos[static_cast<std::size_t>(secuencia.back() - 1)].fin),
                          ". Orden de los trabajos: ", Enumerar(secuencia), "."));
    }
    return texto;
}

VistaPaso PasosCadenas::vista(std::size_t k) const {
    ComprobarPaso(k, cuantos());
    const std::size_t c = porNumero.size();
    VistaPaso vista;
    // The horizon is the largest end over all tramos and is the same for every step, so the scale
    // never changes.
    for (const Tramo& t : tramos) vista.horizonte = std::max(vista.horizonte, t.fin);
    vista.maquinas.resize(1);
    // Chain i of the order is placed at step i + c + 1, so steps up to c show an empty machine.
    // Example with c = 3 and k = 5: chains 0 and 1 of the order are drawn, and chain 1 is
    // highlighted.
    for (std::size_t i = 0; i + c + 1 <= k; ++i)
        for (const int j : cadenas[indice(orden[i])]) {
            const Tramo& t = tramos[static_cast<std::size_t>(j - 1)];
            vista.maquinas[0].push_back({j, t.inicio, t.fin, i + c + 1 == k});
        }
    OrdenarBarras(vista);
    return vista;
}

}  // namespace cronavel
