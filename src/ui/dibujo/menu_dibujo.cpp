/*
 * Attaches save, copy and print actions with their shortcuts to a drawing surface, shown as its
 * context menu, and routes each action to the export helpers. The file dialog settings persist in
 * dialogo_ from one save to the next. An optional callback supplies the trailing text that saving
 * and printing pass along. Failures are reported to the user through the platform object.
 */
#include "ui/dibujo/menu_dibujo.h"

#include <QAction>
#include <QPrinter>

#include "ui/dibujo/exportar_dibujo.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/escribir_fichero.h"

namespace cronavel {

namespace {

// Marked for translation under the class's context so that tr() in the constructor finds it; the
// vertical bars separate each description from its pattern.
const char* const kFiltroImagen = QT_TRANSLATE_NOOP(
    "cronavel::MenuDibujo", "Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf");

}  // namespace

MenuDibujo::MenuDibujo(Superficie& superficie, Plataforma& plataforma, Qt::ShortcutContext alcance)
    : QObject(&superficie), superficie_(superficie), plataforma_(plataforma) {
    dialogo_.filtro = tr(kFiltroImagen);
    // Each action is parented to the surface and added to its action list, which
    // Qt::ActionsContextMenu turns into the right-click menu.
    const auto anadir = [&](const char* nombre, const QString& texto, QKeySequence atajo,
                            void (MenuDibujo::*orden)()) {
        auto* accion = new QAction(texto, &superficie);
        accion->setObjectName(QString::fromLatin1(nombre));
        accion->setShortcut(atajo);
        accion->setShortcutContext(alcance);
        connect(accion, &QAction::triggered, this, orden);
        superficie.addAction(accion);
    };
    anadir("mnuGuardarImagen", tr("Guardar imagen..."), QKeySequence(Qt::CTRL | Qt::Key_S),
           &MenuDibujo::guardar);
    anadir("mnuCopiar", tr("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C), &MenuDibujo::copiar);
    anadir("mnuImprimir", tr("Imprimir..."), QKeySequence(Qt::CTRL | Qt::Key_P),
           &MenuDibujo::imprimir);
    superficie.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QWidget* MenuDibujo::ventana() const { return superficie_.window(); }

QString MenuDibujo::anexo() const { return anexo_ ? anexo_() : QString(); }

void MenuDibujo::guardar() {
    const auto elegida = plataforma_.ficheroGuardar(ventana(), dialogo_);
    if (!elegida) return;
    // The chosen name is checked for a known format before anything is written; a rejection is
    // shown with its reason and the save stops there.
    const auto destino = FormatoDeFichero(*elegida);
    if (!destino) {
        plataforma_.avisar(ventana(), QString::fromStdString(destino.rechazo().motivo));
        return;
    }
    if (const auto guardado =
            guardarDibujo(superficie_, *destino, ventana()->windowTitle(), anexo());
        !guardado)
        AvisarFalloEscritura(plataforma_, ventana(), destino->ruta, guardado.rechazo());
}

void MenuDibujo::copiar() { copiarDibujo(superficie_); }

void MenuDibujo::imprimir() {
    QPrinter impresora;
    impresora.setDocName(ventana()->windowTitle());
    impresora.setPageLayout(PaginaA4());
    // Cancelling the print dialog ends here without printing or warning.
    if (!plataforma_.dialogoImprimir(ventana(), impresora)) return;
    if (!imprimirDibujo(superficie_, impresora, anexo()))
        plataforma_.avisar(ventana(), tr("No se puede imprimir el dibujo."), Icono::Ninguno);
}

}  // namespace cronavel
