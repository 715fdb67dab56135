#pragma once
// Cómo se ve un valor que no cabe en su sitio: primero con una letra algo
// menor y, si ni así cabe, recortado. Un número cortado se leería como otro
// ("6391,955" como "6391,9" o "391,955"), así que el corte nunca cae en la
// parte entera de un número: va tras un carácter que no es una cifra o
// entre los decimales, y lo marca "…".

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace cronavel {

inline const QString kPuntosSuspensivos = QStringLiteral("…");

// `texto` tal cual si cabe en `ancho` píxeles con la letra de `letra`; si
// no, su principio más largo que cabe seguido de "…", cortado donde no deja
// un número a medias ("4 3 2 …", "C medio: 207,03…"). Si no cabe nada, "…".
// Solo se mide el principio del texto: cuesta lo mismo con miles de
// caracteres.
QString recortarTexto(const QString& texto, const QFontMetricsF& letra, qreal ancho);

// La letra con que `texto` cabe en `ancho` píxeles: `letra` si cabe con
// ella; si no, la mayor que cabe bajando de cuarto en cuarto de punto hasta
// el 85 % de su tamaño (7 puntos para la de 8,25), y si con ninguna cabe,
// la de ese suelo, con la que se recorta.
QFont letraQueCabe(const QFont& letra, const QString& texto, qreal ancho);

}  // namespace cronavel
