/*
 * Defines Form_principal's Generar and Introducir click handlers, both with empty bodies.
 */
#include "ui/form_principal.h"

namespace cronavel {

void Form_principal::CmdGenerar_Click() {}

void Form_principal::CmdIntroducir_Click() {}

}  // namespace cronavel
