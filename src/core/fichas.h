#pragma once
// Lectura de los ficheros de texto del programa como lista de números:
// blancos, tabuladores, comas y saltos de línea separan las fichas, y cada
// ficha debe ser un entero de 16 bits. Una marca de orden de bytes UTF-8 al
// principio del fichero, que escriben muchos editores, no cuenta.
//
// El texto llega a trozos y se lee solo hasta donde hace falta, con memoria
// acotada: abrir por error un fichero enorme cuesta lo que sus primeros
// números, y ningún lector pasa de kMaxBytesFichero.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/numeros.h"
#include "core/resultado.h"

namespace cronavel {

// Lo que separa dos fichas: blanco, tabulador, coma o salto de línea.
inline bool esSeparadorDeFichas(int c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// De dónde llega el texto de un fichero, trozo a trozo.
class FuenteTexto {
public:
    virtual ~FuenteTexto() = default;
    // El siguiente trozo, que vale hasta la siguiente llamada; vacío solo al
    // final del texto.
    virtual std::string_view trozo() = 0;
};

// Un texto que ya está entero en memoria.
class FuenteMemoria final : public FuenteTexto {
public:
    explicit FuenteMemoria(std::string_view texto) : texto_(texto) {}
    std::string_view trozo() override;

private:
    std::string_view texto_;
};

// Bytes que un lector lee como mucho: el fichero cuyos datos no terminan en
// ellos se rechaza. Un fichero de datos con el mayor N que cabe en 16 bits
// ocupa menos de 1 MB y el mayor grafo que genera el programa unos 2 MB.
inline constexpr std::size_t kMaxBytesFichero = std::size_t{16} << 20;

class Lector {
public:
    explicit Lector(FuenteTexto& fuente) : fuente_(fuente) {}

    // El siguiente número; al final del texto rechaza porque falta. `que`
    // nombra el dato en los mensajes, y solo se llama para escribir uno.
    using Nombre = std::function<std::string()>;
    Resultado<Entero> leer(const Nombre& que);
    // Queda alguna ficha por leer (no solo separadores).
    Resultado<bool> quedan();

private:
    // El byte siguiente sin consumirlo, o -1 al final del texto.
    int mirar();
    void saltarMarca();
    // Consume un byte; false si con él se pasa de kMaxBytesFichero.
    bool avanzar();

    FuenteTexto& fuente_;
    std::string_view trozo_;
    std::size_t pos_ = 0;
    std::size_t consumidos_ = 0;
    bool empezado_ = false;
    bool terminado_ = false;
    // Los primeros bytes del texto, cuando llegan en trozos más cortos que
    // la marca de orden de bytes.
    std::string cabeza_;
};

}  // namespace cronavel
