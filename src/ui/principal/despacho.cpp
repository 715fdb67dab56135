/*
 * Maps a problem number chosen in the main window to the window that handles it. It keeps a table
 * with one opener per problem window, indexed from zero, and abrirProblema calls the entry for the
 * number it is given.
 */
#include "ui/principal/despacho.h"

#include "ui/base/programa.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"

namespace cronavel {

namespace {

template <typename T>
void abrir(Programa& programa) {
    programa.ventana<T>().abrir();
}

using Apertura = void (*)(Programa&);

// Ventana de cada problema, en el orden de las opciones de la principal.
constexpr Apertura kVentanas[] = {
    abrir<Form1>, abrir<Form2>, abrir<Form3>, abrir<Form4>,
    abrir<Form5>, abrir<Form6>, abrir<Form7>, abrir<Form8>,
};

}  // namespace

void abrirProblema(Programa& programa, int numero) {
    // Numbers outside 1 to 8 do nothing. For example, 3 calls kVentanas[2], which opens Form3.
    if (numero >= 1 && numero <= static_cast<int>(std::size(kVentanas)))
        kVentanas[numero - 1](programa);
}

}  // namespace cronavel
