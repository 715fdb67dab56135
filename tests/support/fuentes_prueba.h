#pragma once
// Fuentes de texto para probar los lectores de ficheros como les llega un
// fichero de verdad: a trozos cortos, que parten las fichas y la marca de
// orden de bytes, o sin fin.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/fichas.h"

namespace cronavel {

class FuenteATrozos final : public FuenteTexto {
public:
    FuenteATrozos(std::string_view texto, std::size_t tamano)
        : texto_(texto), tamano_(std::max<std::size_t>(tamano, 1)) {}

    std::string_view trozo() override {
        const std::string_view t = texto_.substr(0, tamano_);
        texto_.remove_prefix(t.size());
        return t;
    }

private:
    std::string_view texto_;
    std::size_t tamano_;
};

// Un principio y después el relleno, repetido para siempre. Cuenta los bytes
// que ha dado.
class FuenteSinFin final : public FuenteTexto {
public:
    FuenteSinFin(std::string principio, const std::string& relleno)
        : principio_(std::move(principio)) {
        while (bloque_.size() < 64 * 1024) bloque_ += relleno;
    }

    std::string_view trozo() override {
        const std::string_view t = dado_ ? std::string_view(bloque_) : principio_;
        dado_ = true;
        servidos_ += t.size();
        return t;
    }

    std::size_t servidos() const { return servidos_; }

private:
    std::string principio_;
    std::string bloque_;
    bool dado_ = false;
    std::size_t servidos_ = 0;
};

}  // namespace cronavel
