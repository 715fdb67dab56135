#include "ui/despacho.h"

#include "ui/form1.h"
#include "ui/form6.h"
#include "ui/form_pendiente.h"
#include "ui/programa.h"

namespace cronavel {

namespace {

template <typename T>
void abrir(Programa& programa) {
    programa.ventana<T>().abrir();
}

using Apertura = void (*)(Programa&);

// Ventana de cada problema, en el orden de las opciones de la principal.
constexpr Apertura kVentanas[] = {
    abrir<Form1>,
    abrir<FormPendiente<2>>,
    abrir<FormPendiente<3>>,
    abrir<FormPendiente<4>>,
    abrir<FormPendiente<5>>,
    abrir<Form6>,
    abrir<FormPendiente<7>>,
    abrir<FormPendiente<8>>,
};

}  // namespace

void abrirProblema(Programa& programa, int numero) {
    if (numero >= 1 && numero <= static_cast<int>(std::size(kVentanas)))
        kVentanas[numero - 1](programa);
}

}  // namespace cronavel
