#include "core/texto_legible.h"

namespace cronavel {

namespace {

unsigned char byte(std::string_view t, std::size_t i) { return static_cast<unsigned char>(t[i]); }

// Bytes de la secuencia UTF-8 bien formada que empieza en `i` (RFC 3629: sin
// formas largas, sin sustitutos, hasta U+10FFFF), o 0 si no la hay.
std::size_t secuenciaUtf8(std::string_view t, std::size_t i) {
    const unsigned char c = byte(t, i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char segundoMin = 0x80;
    unsigned char segundoMax = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) segundoMin = 0xA0;
        if (c == 0xED) segundoMax = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) segundoMin = 0x90;
        if (c == 0xF4) segundoMax = 0x8F;
    } else {
        return 0;
    }
    if (t.size() - i < n) return 0;
    if (byte(t, i + 1) < segundoMin || byte(t, i + 1) > segundoMax) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(t, i + k) < 0x80 || byte(t, i + k) > 0xBF) return 0;
    return n;
}

char32_t puntoDeCodigo(std::string_view t, std::size_t i, std::size_t n) {
    constexpr unsigned char kPrimero[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = byte(t, i) & kPrimero[n];
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (byte(t, i + k) & 0x3F);
    return cp;
}

// Lo que no se ve o cambia el texto de alrededor: C0, DEL y C1; los
// separadores de línea y de párrafo; y los caracteres de formato invisibles,
// como la marca de orden de bytes (U+FEFF) que algunos editores escriben al
// principio de un fichero, los espacios de anchura cero o los que invierten
// el sentido de la escritura.
bool esInvisible(char32_t cp) {
    const auto entre = [cp](char32_t a, char32_t b) { return cp >= a && cp <= b; };
    return cp < 0x20 || entre(0x7F, 0x9F) || cp == 0xAD || cp == 0x61C || cp == 0x180E ||
           entre(0x200B, 0x200F) || entre(0x2028, 0x202E) || entre(0x2060, 0x2064) ||
           entre(0x2066, 0x206F) || cp == 0xFEFF || entre(0xFFF9, 0xFFFB);
}

void escapar(std::string& s, unsigned char c) {
    constexpr char kCifras[] = "0123456789ABCDEF";
    s += "\\x";
    s += kCifras[c >> 4];
    s += kCifras[c & 0xF];
}

}  // namespace

std::string textoLegible(std::string_view texto, std::size_t maximo) {
    std::string legible;
    std::size_t mostrados = 0;
    std::string pieza;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = secuenciaUtf8(texto, i);
        std::size_t ancho = 1;
        pieza.clear();
        if (n == 0 || esInvisible(puntoDeCodigo(texto, i, n))) {
            n = n == 0 ? 1 : n;
            for (std::size_t k = 0; k < n; ++k) escapar(pieza, byte(texto, i + k));
            ancho = pieza.size();
        } else if (texto[i] == '\\') {
            pieza = "\\\\";
            ancho = pieza.size();
        } else {
            pieza = texto.substr(i, n);
        }
        if (mostrados + ancho > maximo) return legible + "…";
        legible += pieza;
        mostrados += ancho;
        i += n;
    }
    return legible;
}

}  // namespace cronavel
