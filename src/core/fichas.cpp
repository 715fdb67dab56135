#include "core/fichas.h"

#include <array>
#include <utility>

#include "core/texto_legible.h"

namespace cronavel {

namespace {

constexpr std::string_view kMarca = "\xEF\xBB\xBF";

// Una ficha leída byte a byte: lo que hace falta para convertirla y para
// nombrarla en un mensaje, sin guardarla entera. Es un número si tiene un
// signo como mucho, delante, y al menos una cifra ("+-5" no lo es).
class Ficha {
public:
    void anadir(char c) {
        if (largoMuestra_ < kMuestra) muestra_[largoMuestra_++] = c;
        const bool primero = std::exchange(primero_, false);
        if (primero && (c == '+' || c == '-')) {
            negativo_ = c == '-';
        } else if (c < '0' || c > '9') {
            noEsNumero_ = true;
        } else {
            ++cifras_;
            // Los ceros de delante no cuentan; con seis cifras o más ya no cabe.
            if (significativas_ > 0 || c != '0')
                if (++significativas_ <= 5) valor_ = valor_ * 10 + (c - '0');
        }
    }

    // Se sabe que no es un número y ya se tiene lo que muestra el mensaje:
    // el resto de la ficha no cambia nada.
    bool decidida() const { return noEsNumero_ && largoMuestra_ == kMuestra; }

    Resultado<Entero> convertir(const Lector::Nombre& que) const {
        // Con append y no con +: GCC 12 da un falso aviso -Wrestrict al
        // optimizar "..." + std::string.
        std::string motivo;
        if (noEsNumero_ || cifras_ == 0) {
            motivo.append("\"")
                .append(textoLegible(muestra()))
                .append("\" no es un número entero (")
                .append(que())
                .append(").");
            return Rechazo{motivo};
        }
        const auto v = significativas_ <= 5 ? aEntero(negativo_ ? -valor_ : valor_) : std::nullopt;
        if (!v) {
            motivo.append("El número ")
                .append(textoLegible(muestra()))
                .append(" (")
                .append(que())
                .append(") está fuera del rango de -32768 a 32767.");
            return Rechazo{motivo};
        }
        return *v;
    }

private:
    // Con esto textoLegible la corta igual que a la ficha entera: cada
    // carácter que muestra ocupa cuatro bytes como mucho.
    static constexpr std::size_t kMuestra = 4 * (kLegibleMaximo + 1);

    std::string_view muestra() const { return {muestra_.data(), largoMuestra_}; }

    std::array<char, kMuestra> muestra_;
    std::size_t largoMuestra_ = 0;
    bool primero_ = true;
    bool negativo_ = false;
    bool noEsNumero_ = false;
    int cifras_ = 0;
    int significativas_ = 0;  // desde la primera cifra que no es cero
    long valor_ = 0;          // el de las cinco primeras significativas
};

Rechazo demasiadoGrande() {
    return Rechazo{"El fichero es demasiado grande: se leen como mucho sus primeros " +
                   std::to_string(kMaxBytesFichero >> 20) +
                   " MB y los datos no terminan en ellos."};
}

}  // namespace

std::string_view FuenteMemoria::trozo() { return std::exchange(texto_, {}); }

void Lector::saltarMarca() {
    empezado_ = true;
    // Si el primer trozo es más corto que la marca, se juntan los primeros.
    while (cabeza_.size() < kMarca.size()) {
        const std::string_view t = fuente_.trozo();
        if (t.empty()) {
            terminado_ = true;
            break;
        }
        if (cabeza_.empty() && t.size() >= kMarca.size()) {
            trozo_ = t;
            break;
        }
        cabeza_.append(t);
    }
    if (!cabeza_.empty()) trozo_ = cabeza_;
    if (trozo_.starts_with(kMarca)) pos_ = kMarca.size();
}

int Lector::mirar() {
    if (!empezado_) saltarMarca();
    while (pos_ == trozo_.size()) {
        if (terminado_) return -1;
        trozo_ = fuente_.trozo();
        pos_ = 0;
        terminado_ = trozo_.empty();
    }
    return static_cast<unsigned char>(trozo_[pos_]);
}

bool Lector::avanzar() {
    ++pos_;
    return ++consumidos_ <= kMaxBytesFichero;
}

Resultado<bool> Lector::quedan() {
    for (int c = mirar(); c != -1; c = mirar()) {
        if (!esSeparadorDeFichas(c)) return true;
        if (!avanzar()) return demasiadoGrande();
    }
    return false;
}

Resultado<Entero> Lector::leer(const Nombre& que) {
    const auto hay = quedan();
    if (!hay) return hay.rechazo();
    if (!*hay) return Rechazo{"El fichero termina antes de tiempo: falta " + que() + "."};
    Ficha ficha;
    for (int c = mirar(); c != -1 && !esSeparadorDeFichas(c); c = mirar()) {
        ficha.anadir(static_cast<char>(c));
        if (ficha.decidida()) break;
        if (!avanzar()) return demasiadoGrande();
    }
    return ficha.convertir(que);
}

}  // namespace cronavel
