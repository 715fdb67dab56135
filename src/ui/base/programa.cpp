#include "ui/base/programa.h"

#include "ui/ventanas/form_datos.h"

namespace cronavel {

Programa::Programa(Plataforma& plataforma) : plataforma_(plataforma) {}

Programa::~Programa() {
    for (auto& [tipo, v] : ventanas_) delete v.data();
}

void Programa::fijarCabeceraDatos(const QString& cabecera) {
    ventana<Form_datos>().fijarCabecera(cabecera);
}

void Programa::abrirDatos() { ventana<Form_datos>().abrir(); }

}  // namespace cronavel
