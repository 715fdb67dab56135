#pragma once
// Lectura y escritura de los ficheros de texto del programa (datos, grafos,
// tres columnas): la lectura a trozos, solo hasta donde llega el lector; la
// escritura de una vez. Cada fallo se avisa con la descripción que lo nombra,
// con el botón Aceptar y sin icono.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/fichas.h"
#include "core/resultado.h"

class QIODevice;
class QWidget;

namespace cronavel {

class Programa;

void AvisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion);

// "Error en el fichero NOMBRE: motivo".
void AvisarRechazo(Programa& programa, QWidget* ventana, const QString& nombre,
                   const Rechazo& rechazo);

// Un fichero abierto, leído a trozos de tamaño fijo: la memoria no depende de
// lo que ocupe. Un fallo de lectura acaba el texto y queda anotado.
class FuenteFichero final : public FuenteTexto {
public:
    explicit FuenteFichero(QIODevice& fichero);
    std::string_view trozo() override;
    bool fallo() const { return fallo_; }

private:
    static constexpr long long kTrozo = 64 * 1024;
    QIODevice& fichero_;
    std::string bufer_;
    bool fallo_ = false;
};

// Pasa el fichero a `leer`, un lector del núcleo, y devuelve si lo leyó
// entero; si no se pudo abrir o leer, o si el lector lo rechazó, ya está
// avisado.
bool LeerFicheroCon(Programa& programa, QWidget* ventana, const QString& ruta,
                    const std::function<Resultado<>(FuenteTexto&)>& leer);

// Lo que lee del fichero el lector `leer` (LeerDatos, LeerGrafo...), o nada
// tras avisar del fallo.
template <typename T>
std::optional<T> LeerFichero(Programa& programa, QWidget* ventana, const QString& ruta,
                             Resultado<T> (*leer)(FuenteTexto&)) {
    std::optional<T> leido;
    const bool bien =
        LeerFicheroCon(programa, ventana, ruta, [&](FuenteTexto& fuente) -> Resultado<> {
            auto r = leer(fuente);
            if (!r) return r.rechazo();
            leido = std::move(*r);
            return {};
        });
    return bien ? std::move(leido) : std::nullopt;
}

// Escribe el texto de una vez: un fallo deja el fichero que había. Si falla
// lo avisa con su causa y devuelve false.
bool EscribirTexto(Programa& programa, QWidget* ventana, const QString& ruta,
                   const std::string& texto);

}  // namespace cronavel
