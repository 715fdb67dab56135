#pragma once
// Los motivos de rechazo del núcleo y los resolutores en la lengua del
// usuario. El núcleo los escribe en castellano, sin Qt; los que tienen
// traducción se buscan aquí por su forma, con el número que lleven (el de un
// trabajo, un tope) como %1.

#include <QString>

#include "core/resultado.h"

namespace cronavel {

// El motivo traducido si tiene traducción; si no, tal como viene.
QString textoDelMotivo(const Rechazo& rechazo);

}  // namespace cronavel
