#include "ui/principal/ayuda.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/base/programa.h"
#include "ui/dibujo/form_grafo.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"
#include "ui/problemas/form_practica.h"
#include "ui/ventanas/form_ayuda.h"

namespace cronavel {

namespace {

template <typename T>
bool es(const QWidget* ventana) {
    return qobject_cast<const T*>(ventana) != nullptr;
}

// El grafo dibujado es parte del problema 1.
bool esProblema1(const QWidget* ventana) { return es<Form1>(ventana) || es<Form_Grafo>(ventana); }

// Ventana de cada problema, en el orden de las opciones de la principal.
constexpr bool (*kProblemas[])(const QWidget*) = {
    esProblema1, es<Form2>, es<Form3>, es<Form4>, es<Form5>, es<Form6>, es<Form7>, es<Form8>,
};

// F1 en cualquier ventana. Es un filtro de toda la aplicación y no el atajo
// de la entrada del menú, porque la principal, dueña del menú, está oculta
// justo mientras hay un problema abierto, y entonces su menú no atiende
// atajos.
class AtajoAyuda : public QObject {
public:
    AtajoAyuda(Programa& programa, QObject* padre) : QObject(padre), programa_(programa) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        // La pulsación pasa por la ventana del sistema antes de llegar al
        // control con el foco: se atiende en el control.
        if (e->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        const auto* tecla = static_cast<const QKeyEvent*>(e);
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
        // Con un cuadro modal abierto no se podría leer la ayuda hasta cerrarlo.
        if (QApplication::activeModalWidget()) return false;
        abrirAyuda(programa_, paginaDeAyuda(static_cast<QWidget*>(objeto)->window()));
        return true;
    }

private:
    Programa& programa_;
};

}  // namespace

QString paginaDeAyuda(const QWidget* ventana) {
    // La práctica, en la página del problema con el que se practica.
    if (const auto* practica = qobject_cast<const Form_practica*>(ventana);
        practica && practica->problema() >= 1 && practica->problema() <= 8)
        return QStringLiteral("problema%1.html").arg(practica->problema());
    for (std::size_t i = 0; i < std::size(kProblemas); ++i)
        if (kProblemas[i](ventana)) return QStringLiteral("problema%1.html").arg(i + 1);
    return kPaginaContenido;
}

void abrirAyuda(Programa& programa, const QString& pagina) {
    programa.ventana<Form_ayuda>().mostrar(pagina);
}

void crearMenuAyuda(Programa& programa, QMenuBar* barra) {
    QMenu* ayuda = barra->addMenu(QCoreApplication::translate("Ayuda", "A&yuda"));
    ayuda->setObjectName(QStringLiteral("mnuAyuda"));
    QAction* contenido = ayuda->addAction(QCoreApplication::translate("Ayuda", "&Contenido"));
    contenido->setObjectName(QStringLiteral("mnuAyudaContenido"));
    // El menú muestra la tecla; quien la atiende es AtajoAyuda.
    contenido->setShortcut(QKeySequence(Qt::Key_F1));
    contenido->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(contenido, &QAction::triggered, barra,
                     [&programa] { abrirAyuda(programa, kPaginaContenido); });
    new AtajoAyuda(programa, barra);
}

}  // namespace cronavel
