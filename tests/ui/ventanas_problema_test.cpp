// Lo que todas las ventanas de problema hacen igual: volver a la principal
// con "&Cancelar", Esc o la barra de título, y dejar de mostrar resultados
// cuando se carga otro problema.

#include <QLineEdit>
#include <QTest>

#include "prueba_problema.h"
#include "ui/form1.h"
#include "ui/form6.h"
#include "ui/form_datos.h"
#include "ui/form_pendiente.h"
#include "ui/form_principal.h"

namespace cronavel {
namespace {

// Lo que distingue a cada ventana en estas pruebas.
template <typename T>
struct Rasgos;

// `resolver` deja la ventana con una solución a la vista a partir del
// problema de dos trabajos que carga la prueba.
template <int N>
struct Rasgos<FormPendiente<N>> {
    static constexpr int numero = N;
    static constexpr bool respondeEsc = true;
    static constexpr bool resuelve = false;
    static void resolver(PruebaProblema&, FormPendiente<N>&) {}
};

template <>
struct Rasgos<Form1> {
    static constexpr int numero = 1;
    static constexpr bool respondeEsc = true;
    static constexpr bool resuelve = true;
    // Resolver pide un grafo: se genera uno de dos nodos y se deja en memoria.
    static void resolver(PruebaProblema&, Form1& f) {
        dynamic_cast<PlataformaGuion&>(f.programa().plataforma())
            .respuestas.push_back(Respuesta::No);
        f.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        QMetaObject::invokeMethod(&f, "CmdGenerar_Click");
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form6> {
    static constexpr int numero = 6;
    static constexpr bool respondeEsc = true;
    static constexpr bool resuelve = true;
    static void resolver(PruebaProblema&, Form6& f) {
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <typename T>
class VentanaProblemaTest : public PruebaProblema {
protected:
    T& abrir() {
        cargar("2\r\n3 6\r\n5 2\r\n");
        if (Rasgos<T>::numero == 2) plataforma.textos = {QStringLiteral("2")};
        return this->template abrirProblema<T>(Rasgos<T>::numero);
    }

    // Tras cerrar: la ventana ya no existe, la principal está a la vista con
    // el mismo problema elegido y la ventana de datos con su cabecera.
    void comprobarVuelta(const Problema& antes) {
        procesarEventos();
        Form_principal& f = programa->ventana<Form_principal>();
        EXPECT_EQ(programa->abierta<T>(), nullptr);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.problemaElegido(), Rasgos<T>::numero);
        EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), kCabeceraDatos);
        EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    }
};

using Ventanas = ::testing::Types<Form1, FormPendiente<2>, FormPendiente<3>, FormPendiente<4>,
                                  FormPendiente<5>, Form6, FormPendiente<7>, FormPendiente<8>>;
TYPED_TEST_SUITE(VentanaProblemaTest, Ventanas);

TYPED_TEST(VentanaProblemaTest, CancelarVuelveALaPrincipal) {
    TypeParam& f = this->abrir();
    const Problema antes = this->problema();
    this->programa->fijarCabeceraDatos(kCabeceraResultados);
    this->pulsar(f, "CmdCancelar");
    this->comprobarVuelta(antes);
}

TYPED_TEST(VentanaProblemaTest, LaBarraDeTituloHaceLoMismoQueCancelar) {
    TypeParam& f = this->abrir();
    const Problema antes = this->problema();
    this->programa->fijarCabeceraDatos(kCabeceraResultados);
    f.close();
    this->comprobarVuelta(antes);
}

TYPED_TEST(VentanaProblemaTest, EscCancelaSalvoDondeNoDebe) {
    TypeParam& f = this->abrir();
    const Problema antes = this->problema();
    QTest::keyClick(&f, Qt::Key_Escape);
    if (Rasgos<TypeParam>::respondeEsc) {
        this->comprobarVuelta(antes);
    } else {
        this->procesarEventos();
        EXPECT_EQ(this->programa->template abierta<TypeParam>(), &f);
    }
}

TYPED_TEST(VentanaProblemaTest, OtroProblemaCargadoRetiraLosResultados) {
    if (!Rasgos<TypeParam>::resuelve) GTEST_SKIP() << "Esta ventana aún no resuelve";
    TypeParam& f = this->abrir();
    Rasgos<TypeParam>::resolver(*this, f);
    ASSERT_TRUE(f.conResultados());
    ASSERT_FALSE(f.controlesResultado().empty());
    this->cargar("1\r\n4 4\r\n");
    EXPECT_FALSE(f.conResultados());
    for (const QWidget* w : f.controlesResultado())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (const QLineEdit* caja : f.valoresResultado())
        EXPECT_TRUE(caja->text().isEmpty()) << caja->objectName().toStdString();
}

}  // namespace
}  // namespace cronavel
