/*
 * Reads the main window's boxes used to create a problem without a file. LeerGeneracion checks all
 * four boxes for emptiness in a fixed order before parsing any of them, then parses N and the
 * seed. LeerNIntroducir reads the job count for manual entry against a caller-supplied maximum.
 */
#include "core/leer_instancia.h"

#include "core/numeros.h"

namespace cronavel {

Resultado<ParametrosGeneracion> LeerGeneracion(const TextosGeneracion& textos,
                                               char separadorDecimal) {
    // The order of this table decides which empty box is reported first, and each entry carries
    // its own message and the Dato that gets focus.
    const struct {
        const std::string& texto;
        const char* aviso;
        Dato dato;
    } obligatorias[] = {
        {textos.n, "Debe introducir un número de trabajos a generar", Dato::N},
        {textos.TF, "Debe introducir un valor para TF", Dato::TF},
        {textos.RDD, "Debe introducir un valor para RDD", Dato::RDD},
        {textos.semilla, "Debe introducir un valor para la semilla", Dato::Semilla},
    };
    for (const auto& caja : obligatorias)
        if (caja.texto.empty()) return Rechazo{caja.aviso, caja.dato};
    const auto n = leerEntero(textos.n, separadorDecimal);
    // A value leerEntero cannot give and a value below 1 share the same rechazo.
    if (!n || *n < 1) return kNumTrabajosNoValido;
    const auto semilla = leerEntero(textos.semilla, separadorDecimal);
    if (!semilla)
        return Rechazo{"La semilla debe ser un número entero entre -32768 y 32767.", Dato::Semilla};
    // TF and RDD are never rejected here; leerNumeroInicial takes the leading number whatever
    // follows it.
    return ParametrosGeneracion{*n, *semilla, leerNumeroInicial(textos.TF),
                                leerNumeroInicial(textos.RDD)};
}

Resultado<Entero> LeerNIntroducir(std::string_view texto, char separadorDecimal, int maximo) {
    if (texto.empty()) return kFaltaNIntroducir;
    const auto n = leerEntero(texto, separadorDecimal);
    // maximo is the caller's limit; with maximo = 50, "60" is rejected here just like "0" or
    // "abc".
    if (!n || *n < 1 || *n > maximo)
        return Rechazo{"Para introducir los datos a mano, N debe ser un número entero entre 1 y " +
                           std::to_string(maximo) + ".",
                       Dato::N};
    return *n;
}

}  // namespace cronavel
