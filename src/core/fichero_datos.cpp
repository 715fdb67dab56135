/*
 * Reads and writes the data file, and reads other files of jobs with a fixed number of columns.
 * The readers pull one number at a time from a `Lector`, stop at the first rejection, and read
 * only as many numbers as N requires.
 */
#include "core/fichero_datos.h"

namespace cronavel {

Resultado<std::vector<Trabajo>> LeerDatos(FuenteTexto& fuente) {
    Lector lector(fuente);
    std::optional<Rechazo> fallo;
    // Stores the rejection in `fallo` and returns false, so each read fits on one line. `*fallo`
    // is only read after a false result, which has just set it.
    const auto leer = [&](const Lector::Nombre& que, Entero& valor) -> bool {
        const auto numero = lector.leer(que);
        if (!numero) {
            fallo = numero.rechazo();
            return false;
        }
        valor = *numero;
        return true;
    };
    Entero n = 0;
    if (!leer([] { return std::string("el número de trabajos"); }, n)) return *fallo;
    // Rejects a zero or negative N before it is used as a vector size.
    if (n < 1)
        return Rechazo{"El número de trabajos debe ser al menos 1 y el fichero indica " +
                       std::to_string(n) + "."};
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        Trabajo& t = trabajos[static_cast<std::size_t>(i - 1)];
        t.numero = static_cast<Entero>(i);
        // The message lambdas only build text when a rejection needs it.
        const auto k = [i] { return std::to_string(i); };
        if (!leer([&] { return "el tiempo de proceso del trabajo " + k(); }, t.proceso))
            return *fallo;
        if (!leer([&] { return "la fecha límite del trabajo " + k(); }, t.limite)) return *fallo;
    }
    return trabajos;
}

Resultado<std::vector<Trabajo>> LeerDatos(std::string_view texto) {
    FuenteMemoria fuente(texto);
    return LeerDatos(fuente);
}

ProblemaNuevo ProblemaDeDatos(const std::vector<Trabajo>& trabajos) {
    const int n = static_cast<int>(trabajos.size());
    TablaTrabajos tabla(n);
    for (int i = 1; i <= n; ++i) {
        Trabajo& t = tabla[i];
        t.numero = static_cast<Entero>(i);
        t.proceso = trabajos[static_cast<std::size_t>(i - 1)].proceso;
        t.limite = trabajos[static_cast<std::size_t>(i - 1)].limite;
    }
    return ProblemaNuevo(std::move(tabla));
}

std::string TextoDatos(const TablaTrabajos& tabla) {
    // One job with process time 5 and deadline 7 gives " 1 \r\n 5  7 \r\n".
    std::string s = numeroConBlancos(tabla.filas()) + "\r\n";
    for (int i = 1; i <= tabla.filas(); ++i)
        s += numeroConBlancos(tabla[i].proceso) + numeroConBlancos(tabla[i].limite) + "\r\n";
    return s;
}

Resultado<std::vector<std::vector<Entero>>> LeerFilas(FuenteTexto& fuente, int columnas,
                                                      const NombreDato& nombre) {
    Lector lector(fuente);
    const auto n = lector.leer([] { return std::string("el número de trabajos"); });
    if (!n) return n.rechazo();
    if (*n < 1)
        return Rechazo{"El número de trabajos debe ser al menos 1 y el fichero indica " +
                       std::to_string(*n) + "."};
    std::vector<std::vector<Entero>> filas(static_cast<std::size_t>(*n));
    for (int k = 1; k <= *n; ++k)
        for (int c = 1; c <= columnas; ++c) {
            const auto valor = lector.leer([&] { return nombre(k, c); });
            if (!valor) return valor.rechazo();
            // Each row ends up with exactly `columnas` values, in the file's order.
            filas[static_cast<std::size_t>(k - 1)].push_back(*valor);
        }
    return filas;
}

}  // namespace cronavel
