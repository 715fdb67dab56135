#pragma once
// Color de fondo elegido en el menú del programa principal. Las ventanas
// abiertas cambian en el acto; las demás lo toman al abrirse.

#include <QColor>
#include <QObject>
#include <optional>

namespace cronavel {

class Apariencia : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<QColor> fondo() const { return fondo_; }
    void fijarFondo(const QColor& color);

    // Último color elegido en el diálogo (negro la primera vez).
    QColor ultimoElegido() const { return fondo_.value_or(Qt::black); }

Q_SIGNALS:
    void fondoCambiado(const QColor& color);

private:
    std::optional<QColor> fondo_;
};

}  // namespace cronavel
