#pragma once

#include <QFont>

namespace cronavel {

// Las ventanas nombran tipos de letra de otros sistemas (Times New Roman,
// Arial, MS Sans Serif); aquí se usan sus gemelos métricos libres, y MS Sans
// Serif de 8,25 puntos es la letra de todos los controles que no dicen otra.
void prepararFuentes();

// Letra de un control por su familia y su tamaño en puntos (admite fracciones).
QFont fuente(const QString& familia, double puntos, bool negrita = false);

}  // namespace cronavel
