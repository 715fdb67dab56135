#include "core/fichero_datos.h"

#include <charconv>

#include "core/texto_legible.h"

namespace cronavel {

namespace {

bool esSeparador(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

class Lector {
public:
    explicit Lector(std::string_view t) : texto_(t) {}

    std::optional<std::string_view> siguiente() {
        while (pos_ < texto_.size() && esSeparador(texto_[pos_])) ++pos_;
        if (pos_ == texto_.size()) return std::nullopt;
        const std::size_t inicio = pos_;
        while (pos_ < texto_.size() && !esSeparador(texto_[pos_])) ++pos_;
        return texto_.substr(inicio, pos_ - inicio);
    }

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
};

// Un número entero de 16 bits, o el rechazo que nombra `que`.
Resultado<Entero> convertir(std::string_view ficha, const std::string& que) {
    // Un signo como mucho: std::from_chars admite el menos y el más se quita
    // aquí, salvo delante de un menos ("+-5" no es un número).
    std::string_view cifras = ficha;
    if (cifras.size() > 1 && cifras[0] == '+' && cifras[1] != '-') cifras.remove_prefix(1);
    long long v = 0;
    const auto [fin, ec] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), v);
    const bool entero = !cifras.empty() && fin == cifras.data() + cifras.size() &&
                        (ec == std::errc{} || ec == std::errc::result_out_of_range);
    std::string descripcion;
    if (!entero) {
        descripcion.append("\"")
            .append(textoLegible(ficha))
            .append("\" no es un número entero (")
            .append(que)
            .append(").");
        return Rechazo{descripcion};
    }
    const auto corto = ec == std::errc{} ? aEntero(v) : std::nullopt;
    if (!corto) {
        descripcion.append("El número ")
            .append(textoLegible(ficha))
            .append(" (")
            .append(que)
            .append(") está fuera del rango de -32768 a 32767.");
        return Rechazo{descripcion};
    }
    return *corto;
}

}  // namespace

Resultado<std::vector<Trabajo>> LeerDatos(std::string_view texto) {
    Lector lector(texto);
    std::optional<Rechazo> fallo;
    const auto leer = [&](const std::string& que, Entero& valor) -> bool {
        const auto ficha = lector.siguiente();
        if (!ficha) {
            fallo = Rechazo{"El fichero termina antes de tiempo: falta " + que + "."};
            return false;
        }
        const auto numero = convertir(*ficha, que);
        if (!numero) {
            fallo = numero.rechazo();
            return false;
        }
        valor = *numero;
        return true;
    };
    Entero n = 0;
    if (!leer("el número de trabajos", n)) return *fallo;
    if (n < 1)
        return Rechazo{"El número de trabajos debe ser al menos 1 y el fichero indica " +
                       std::to_string(n) + "."};
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        Trabajo& t = trabajos[static_cast<std::size_t>(i - 1)];
        t.numero = static_cast<Entero>(i);
        const std::string k = std::to_string(i);
        if (!leer("el tiempo de proceso del trabajo " + k, t.proceso)) return *fallo;
        if (!leer("la fecha límite del trabajo " + k, t.limite)) return *fallo;
    }
    return trabajos;
}

void CargarTrabajos(Problema& p, const std::vector<Trabajo>& trabajos) {
    const int n = static_cast<int>(trabajos.size());
    p.Trabajos.recrear(n);
    for (int i = 1; i <= n; ++i) {
        Trabajo& t = p.Trabajos[i];
        t.numero = static_cast<Entero>(i);
        t.proceso = trabajos[static_cast<std::size_t>(i - 1)].proceso;
        t.limite = trabajos[static_cast<std::size_t>(i - 1)].limite;
    }
    p.NumTrabajos = static_cast<Entero>(n);
}

std::string TextoDatos(const Problema& p) {
    std::string s = numeroConBlancos(p.NumTrabajos) + "\r\n";
    for (int i = 1; i <= p.NumTrabajos; ++i)
        s += numeroConBlancos(p.Trabajos[i].proceso) + numeroConBlancos(p.Trabajos[i].limite) +
             "\r\n";
    return s;
}

Resultado<std::vector<std::vector<Entero>>> LeerFilas(std::string_view texto, int columnas,
                                                      const NombreDato& nombre) {
    Lector lector(texto);
    const auto leer = [&](const std::string& que) -> Resultado<Entero> {
        const auto ficha = lector.siguiente();
        if (!ficha) return Rechazo{"El fichero termina antes de tiempo: falta " + que + "."};
        return convertir(*ficha, que);
    };
    const auto n = leer("el número de trabajos");
    if (!n) return n.rechazo();
    if (*n < 1)
        return Rechazo{"El número de trabajos debe ser al menos 1 y el fichero indica " +
                       std::to_string(*n) + "."};
    std::vector<std::vector<Entero>> filas(static_cast<std::size_t>(*n));
    for (int k = 1; k <= *n; ++k)
        for (int c = 1; c <= columnas; ++c) {
            const auto valor = leer(nombre(k, c));
            if (!valor) return valor.rechazo();
            filas[static_cast<std::size_t>(k - 1)].push_back(*valor);
        }
    return filas;
}

}  // namespace cronavel
