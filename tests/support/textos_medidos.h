#pragma once
// Los textos de un dibujo con la caja que ocupan, medida aquí con la letra de
// la superficie (QFontMetricsF, en twips), para comprobar que no se tocan.

#include <QFont>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "ui/dibujo/dibujo.h"

namespace cronavel {

struct TextoMedido {
    QString texto;
    QRectF caja;  // twips del dibujo
    bool fija = false;
};

std::vector<TextoMedido> TextosMedidos(const Dibujo& dibujo, const QFont& letra);

// Los pares de textos cuyas cajas se solapan, descritos para el mensaje del fallo.
std::vector<std::string> Solapes(const std::vector<TextoMedido>& textos);

// Los textos, en orden, para buscar uno.
std::vector<QString> Textos(const std::vector<TextoMedido>& textos);

}  // namespace cronavel
