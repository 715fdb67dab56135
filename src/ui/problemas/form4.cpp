/*
 * Window for problem 4. The Delta typed in Text1 is parsed with the platform's decimal separator
 * and passed to ResolverConDelta. On success, Tmax and the F mean go to Text2 and Text3, and the
 * steps go to the base class. limitesGuardados_ becomes true only then. Cancelling passes that
 * flag to DevolverLimites, so the due dates kept in table B are handed back. A new problem clears
 * the flag, because its table B no longer holds limits from this window.
 */
#include "ui/problemas/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "solvers/con_delta.h"
#include "solvers/pasos_hacia_atras.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"

namespace cronavel {

Form4::Form4(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form4"), tr("Problema 4")) {
    crearControles();
    fijarTamanoCliente(4875, 2175);
}

void Form4::crearControles() {
    QWidget* a = area();
    auto* titulo = crearTitulo("Label1", rectTwips(240, 120, 3975, 375),
                               tr("1 | | F medio sujeto a Tmax <= D"));
    titulo->setAlignment(Qt::AlignCenter);

    // Right-aligns each label and makes it the buddy of its box, tying the label to the box it
    // names.
    const auto etiqueta = [&](const char* nombre, QRect lugar, const QString& texto,
                              QLineEdit* caja) {
        auto* l = crear<QLabel>(a, nombre, lugar, texto);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setBuddy(caja);
    };
    Text1 = crear<QLineEdit>(a, "Text1", rectTwips(960, 720, 735, 285));
    etiqueta("Label2", rectTwips(240, 720, 735, 255), tr("Delta: "), Text1);
    Text2 = crearValor(a, "Text2", rectTwips(2640, 720, 615, 285));
    etiqueta("Label4", rectTwips(2040, 720, 495, 255), tr("Tmax:"), Text2);
    Text3 = crearValor(a, "Text3", rectTwips(4080, 720, 615, 285));
    etiqueta("Label3", rectTwips(3240, 720, 735, 255), tr("F medio:"), Text3);

    auto* resolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(120, 1560, 975, 495), tr("&Resolver"));
    fijarBotonPorDefecto(resolver);
    auto* CmdTexto = crear<BotonMultilinea>(a, "CmdTexto", rectTwips(1200, 1560, 1095, 495),
                                            tr("&Ver en modo texto"));
    auto* CmdGrafico = crear<BotonMultilinea>(a, "CmdGrafico", rectTwips(2400, 1560, 1095, 495),
                                              tr("Ver en modo &gráfico"));
    crearCancelar(rectTwips(3600, 1560, 1095, 495));
    fijarResultados({CmdTexto, CmdGrafico}, {Text2, Text3});

    conectar(resolver, &Form4::CmdResolver_Click);
    conectar(CmdTexto, &Form4::CmdTexto_Click);
    conectar(CmdGrafico, &Form4::CmdGrafico_Click);
}

void Form4::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay archivo de datos cargado"))) return;
    // A text the parser refuses never reaches the solver; the information icon and Text1 are
    // passed so the user can correct the value there.
    const auto delta = LeerDelta(Text1->text().toStdString(), separadorDecimal());
    if (!delta) {
        rechazar(delta.rechazo(), Icono::Informacion, Text1);
        return;
    }
    // Un Delta rechazado deja la tabla A y los resultados de la última
    // solución aceptada, que así siguen correspondiéndose.
    auto pasos = std::make_shared<PasosHaciaAtras>();
    const auto solucion = ResolverConDelta(programa().problema(), *delta, pasos.get());
    if (!solucion) {
        const Rechazo& r = solucion.rechazo();
        // Only a rejection that concerns Delta points back at the Delta box; other rejections name
        // no box.
        rechazar(r, Icono::Exclamacion, r.dato == Dato::Delta ? Text1 : nullptr);
        return;
    }
    // Set only after an accepted solve, because only then does table B hold limits that cancelling
    // must return.
    limitesGuardados_ = true;
    Text2->setText(QString::number(solucion->tmax));
    Text3->setText(formatoSimpleQt(solucion->fmedio));
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
}

void Form4::CmdTexto_Click() { verResultados(); }

void Form4::CmdGrafico_Click() {
    // Las fechas límite de la tabla A son ahora los plazos con Delta; las
    // de los trabajos están guardadas en la tabla B.
    const Problema& p = programa().problema();
    // The title takes Text3 (F mean) first and Text2 (Tmax) second, matching the %1 and %2
    // placeholders.
    verDiagrama({&p.Trabajos}, tr("F medio = %1 · Tmax = %2").arg(Text3->text(), Text2->text()),
                &p.Trabajos2);
}

void Form4::alCancelar() {
    // The base cancel runs first; the flag then decides whether the saved limits are restored.
    VentanaProblema::alCancelar();
    DevolverLimites(programa().problema(), limitesGuardados_);
}

void Form4::problemaCambiado() {
    VentanaProblema::problemaCambiado();
    limitesGuardados_ = false;
}

}  // namespace cronavel
