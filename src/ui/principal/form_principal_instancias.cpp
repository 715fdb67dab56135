// Carga de un problema sin fichero: generado al azar o introducido a mano.

#include "core/generar.h"
#include "core/leer_instancia.h"
#include "ui/base/motivos.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/ficheros/util.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_introducir.h"

namespace cronavel {

namespace {

// Avisa y deja el foco en la caja culpable.
void rechazar(Plataforma& plataforma, QWidget* ventana, QLineEdit* caja, const QString& texto,
              const QString& titulo = kTitulo) {
    // The warning uses the information icon and the program title, unless the caller passes
    // another title.
    plataforma.avisar(ventana, texto, Icono::Informacion, titulo);
    caja->setFocus();
}

}  // namespace

void Form_principal::CmdGenerar_Click() {
    Plataforma& plataforma = programa().plataforma();
    // Avisa y deja el foco en la caja que nombra el rechazo.
    const auto rechazarCaja = [&](const Rechazo& r) {
        // The rejection names the field at fault: TF goes to Text4, RDD to Text5 and the seed to
        // semilla. Anything else, N included, goes to Text3.
        QLineEdit* caja = r.dato == Dato::TF        ? Text4
                          : r.dato == Dato::RDD     ? Text5
                          : r.dato == Dato::Semilla ? semilla
                                                    : Text3;
        rechazar(plataforma, this, caja, textoDelMotivo(r));
    };
    const TextosGeneracion textos{Text3->text().toStdString(), Text4->text().toStdString(),
                                  Text5->text().toStdString(), semilla->text().toStdString()};
    const auto parametros = LeerGeneracion(textos, separadorDecimal());
    if (!parametros) {
        rechazarCaja(parametros.rechazo());
        return;
    }
    Problema& p = programa().problema();
    // Generation can still fail after the parameters were read, and that rejection is routed to a
    // box in the same way.
    auto generado = GenerarProblema(p.generador, *parametros);
    if (!generado) {
        rechazarCaja(generado.rechazo());
        return;
    }
    const bool guardar = plataforma.preguntar(this, tr("¿Desea guardar el fichero?"));
    // If the user declines the save, or the save fails, the problem is still loaded, but it is
    // labelled "En memoria".
    if (guardar && GuardarFichero(programa(), this, CommonDialog1, generado->trabajos)) {
        const QString nombre = QString::fromStdString(p.NombreFichero);
        plataforma.avisar(this, tr("El fichero %1 es el nuevo archivo de datos").arg(nombre));
        // The generated problem is moved into the program's state and is not used here afterwards.
        programa().cargarProblema(std::move(*generado), nombre);
    } else {
        // Sin fichero escrito, el problema nuevo solo está en memoria.
        programa().cargarProblema(std::move(*generado), tr("En memoria"));
    }
}

void Form_principal::CmdIntroducir_Click() {
    const auto n =
        LeerNIntroducir(Text3->text().toStdString(), separadorDecimal(), kMaxTrabajosIntroducir);
    if (!n) {
        const Rechazo& r = n.rechazo();
        rechazar(programa().plataforma(), this, Text3, textoDelMotivo(r),
                 r.motivo == kFaltaNIntroducir.motivo ? tr("Error") : kTitulo);
        return;
    }
    // The accepted N sizes the window where the jobs are typed in.
    programa().ventana<Form_introducir>().abrir(*n);
}

}  // namespace cronavel
