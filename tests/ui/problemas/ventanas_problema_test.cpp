// Lo que todas las ventanas de problema hacen igual: volver a la principal
// con "&Cancelar", Esc o la barra de título, dejar de mostrar resultados
// cuando se carga otro problema y mostrarlos legibles.

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "prueba_problema.h"
#include "ui/principal/form_principal.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

// Lo que distingue a cada ventana en estas pruebas.
template <typename T>
struct Rasgos;

// `resolver` deja la ventana con una solución a la vista a partir del
// problema de dos trabajos que carga la prueba.
template <>
struct Rasgos<Form1> {
    static constexpr int numero = 1;
    static constexpr bool respondeEsc = true;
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
struct Rasgos<Form2> {
    static constexpr int numero = 2;
    static constexpr bool respondeEsc = true;
    static void resolver(PruebaProblema&, Form2& f) {
        f.findChild<QLineEdit*>(QStringLiteral("Caja(1)"))->setText(QStringLiteral("2"));
        f.findChild<QLineEdit*>(QStringLiteral("Caja(2)"))->setText(QStringLiteral("1"));
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form3> {
    static constexpr int numero = 3;
    static constexpr bool respondeEsc = false;
    static void resolver(PruebaProblema&, Form3& f) {
        // El problema de la prueba retrasa un trabajo en cualquier orden.
        Problema& p = f.programa().problema();
        for (int i = 1; i <= p.NumTrabajos(); ++i) p.Trabajos[i].limite = 8;
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form4> {
    static constexpr int numero = 4;
    static constexpr bool respondeEsc = true;
    static void resolver(PruebaProblema&, Form4& f) {
        f.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form5> {
    static constexpr int numero = 5;
    static constexpr bool respondeEsc = true;
    static constexpr bool restableceCabecera = false;
    static void resolver(PruebaProblema&, Form5& f) {
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form6> {
    static constexpr int numero = 6;
    static constexpr bool respondeEsc = true;
    static void resolver(PruebaProblema&, Form6& f) {
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

// Deja `contenido` en un fichero que el siguiente diálogo de abrir elegirá, y
// pulsa `boton` de la ventana `v` para abrirlo.
void abrirFichero(Ventana& v, const char* boton, const QByteArray& contenido) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("datos.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    dynamic_cast<PlataformaGuion&>(v.programa().plataforma()).ficherosAbrir = {ruta};
    v.findChild<QPushButton*>(QString::fromLatin1(boton))->click();
}

template <>
struct Rasgos<Form7> {
    static constexpr int numero = 7;
    static constexpr bool respondeEsc = true;
    static void resolver(PruebaProblema&, Form7& f) {
        abrirFichero(f, "CmdAbrir", "2\r\n3 1 4\r\n2 2 5\r\n");
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

template <>
struct Rasgos<Form8> {
    static constexpr int numero = 8;
    static constexpr bool respondeEsc = true;
    // Cuatro trabajos, uno por trayectoria.
    static void resolver(PruebaProblema&, Form8& f) {
        abrirFichero(f.programa().ventana<Form_principal>(), "CmdAbrir",
                     "4\r\n1 0\r\n0 1\r\n10 10\r\n1 1\r\n");
        for (const char* caja : {"Text1", "Text2", "Text3", "Text4"})
            f.findChild<QLineEdit*>(QString::fromLatin1(caja))->setText(QStringLiteral("1"));
        dynamic_cast<PlataformaGuion&>(f.programa().plataforma()).textos = {
            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        QMetaObject::invokeMethod(&f, "CmdResolver_Click");
    }
};

// Al cancelar, la ventana de datos recupera su cabecera de siempre, salvo
// donde el rasgo dice que la deja como estaba.
template <typename T>
constexpr bool restableceCabecera() {
    if constexpr (requires { Rasgos<T>::restableceCabecera; })
        return Rasgos<T>::restableceCabecera;
    else
        return true;
}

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
    void comprobarVuelta(const Problema& antes, const QString& cabeceraAntes = kCabeceraDatos) {
        procesarEventos();
        Form_principal& f = programa->ventana<Form_principal>();
        EXPECT_EQ(programa->abierta<T>(), nullptr);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.problemaElegido(), Rasgos<T>::numero);
        EXPECT_EQ(programa->ventana<Form_datos>().cabecera(),
                  restableceCabecera<T>() ? kCabeceraDatos : cabeceraAntes);
        EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    }
};

// Contraste entre dos colores como lo definen las pautas de accesibilidad
// (WCAG 2): de 1 (iguales) a 21 (negro sobre blanco).
double contraste(const QColor& a, const QColor& b) {
    const auto luminancia = [](const QColor& c) {
        const auto lineal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Ventanas = ::testing::Types<Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8>;
TYPED_TEST_SUITE(VentanaProblemaTest, Ventanas);

TYPED_TEST(VentanaProblemaTest, CancelarVuelveALaPrincipal) {
    TypeParam& f = this->abrir();
    const Problema antes = this->problema();
    this->programa->template ventana<Form_datos>().fijarCabecera(kCabeceraResultados);
    this->pulsar(f, "CmdCancelar");
    this->comprobarVuelta(antes, kCabeceraResultados);
}

TYPED_TEST(VentanaProblemaTest, LaBarraDeTituloHaceLoMismoQueCancelar) {
    TypeParam& f = this->abrir();
    const Problema antes = this->problema();
    this->programa->template ventana<Form_datos>().fijarCabecera(kCabeceraResultados);
    f.close();
    this->comprobarVuelta(antes, kCabeceraResultados);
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

TYPED_TEST(VentanaProblemaTest, LosValoresSeLeenConElColorDelTextoSobreCualquierFondo) {
    TypeParam& f = this->abrir();
    Rasgos<TypeParam>::resolver(*this, f);
    ASSERT_TRUE(f.conResultados());
    // Con el estilo de siempre y con un fondo elegido oscuro, que la ventana
    // pinta detrás de las cajas.
    for (const bool conFondo : {false, true}) {
        if (conFondo) this->programa->apariencia().fijarFondo(QColor(0, 0, 96));
        for (QLineEdit* caja : f.valoresResultado()) {
            const std::string nombre = caja->objectName().toStdString();
            ASSERT_FALSE(caja->text().isEmpty()) << nombre;
            // Sigue fuera del orden de tabulación y sin poder escribir en ella.
            EXPECT_FALSE(caja->isEnabled()) << nombre;
            EXPECT_TRUE(caja->isReadOnly()) << nombre;
            const QPalette paleta = caja->palette();
            const QColor texto = paleta.color(QPalette::Text);
            const QColor base = paleta.color(QPalette::Base);
            EXPECT_GE(contraste(texto, base), 4.5) << nombre;

            // Lo pintado: el fondo de la caja es el de su paleta y el trazo
            // más oscuro del valor contrasta con él como su color de texto.
            const QImage imagen = caja->grab().toImage();
            const QColor fondo = imagen.pixelColor(imagen.width() - 4, imagen.height() / 2);
            EXPECT_EQ(fondo.name().toStdString(), base.name().toStdString()) << nombre;
            double mayor = 1;
            for (int y = 3; y < imagen.height() - 3; ++y)
                for (int x = 3; x < imagen.width() - 3; ++x)
                    mayor = std::max(mayor, contraste(imagen.pixelColor(x, y), fondo));
            EXPECT_GE(mayor, 4.5) << nombre;
        }
    }
}

}  // namespace
}  // namespace cronavel
