// Carga de un problema sin fichero: generado al azar o introducido a mano.

#include "core/generar.h"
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
    plataforma.avisar(ventana, texto, Icono::Informacion, titulo);
    caja->setFocus();
}

}  // namespace

void Form_principal::CmdGenerar_Click() {
    Plataforma& plataforma = programa().plataforma();
    const std::pair<QLineEdit*, const char*> obligatorias[] = {
        {Text3, QT_TR_NOOP("Debe introducir un número de trabajos a generar")},
        {Text4, QT_TR_NOOP("Debe introducir un valor para TF")},
        {Text5, QT_TR_NOOP("Debe introducir un valor para RDD")},
        {semilla, QT_TR_NOOP("Debe introducir un valor para la semilla")},
    };
    for (const auto& [caja, aviso] : obligatorias) {
        if (caja->text().isEmpty()) {
            rechazar(plataforma, this, caja, tr(aviso));
            return;
        }
    }
    const auto n = leerEnteroQt(Text3->text());
    if (!n || *n < 1) {
        rechazar(plataforma, this, Text3, QString::fromStdString(kNumTrabajosNoValido.motivo));
        return;
    }
    const auto valorSemilla = leerEnteroQt(semilla->text());
    if (!valorSemilla) {
        rechazar(plataforma, this, semilla,
                 tr("La semilla debe ser un número entero entre -32768 y 32767."));
        return;
    }
    const ParametrosGeneracion parametros{*n, *valorSemilla, leerNumeroInicialQt(Text4->text()),
                                          leerNumeroInicialQt(Text5->text())};
    Problema& p = programa().problema();
    auto generado = GenerarProblema(p.generador, parametros);
    if (!generado) {
        const Rechazo& r = generado.rechazo();
        rechazar(plataforma, this, r.dato == Dato::TF ? Text4 : Text3,
                 QString::fromStdString(r.motivo));
        return;
    }
    const bool guardar = plataforma.preguntar(this, tr("¿Desea guardar el fichero?"));
    if (guardar && GuardarFichero(programa(), this, CommonDialog1, generado->trabajos)) {
        const QString nombre = QString::fromStdString(p.NombreFichero);
        plataforma.avisar(this, tr("El fichero %1 es el nuevo archivo de datos").arg(nombre));
        programa().cargarProblema(std::move(*generado), nombre);
    } else {
        // Sin fichero escrito, el problema nuevo solo está en memoria.
        programa().cargarProblema(std::move(*generado), tr("En memoria"));
    }
}

void Form_principal::CmdIntroducir_Click() {
    Plataforma& plataforma = programa().plataforma();
    if (Text3->text().isEmpty()) {
        rechazar(plataforma, this, Text3, tr("Introduzca un valor para N"), tr("Error"));
        return;
    }
    const auto n = leerEnteroQt(Text3->text());
    if (!n || *n < 1 || *n > kMaxTrabajosIntroducir) {
        rechazar(plataforma, this, Text3,
                 tr("Para introducir los datos a mano, N debe ser un número entero entre 1 y %1.")
                     .arg(kMaxTrabajosIntroducir));
        return;
    }
    programa().ventana<Form_introducir>().abrir(*n);
}

}  // namespace cronavel
