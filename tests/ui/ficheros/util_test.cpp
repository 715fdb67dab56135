#include "ui/ficheros/util.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/fichero_datos.h"
#include "entorno_qt.h"
#include "ui/ficheros/fichero_grafo_qt.h"

namespace cronavel {
namespace {

class GuardarFicheroTest : public PruebaVentanas {
protected:
    GuardarFicheroTest() {
        CargarProblema(programa->problema(), ProblemaDeDatos({{1, 4, 10}, {2, -2, 5}}));
        programa->problema().NombreFichero = "antes.in";
    }

    QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir carpeta;
    DialogoFichero dialogo;
};

TEST_F(GuardarFicheroTest, EscribeElFormatoYCambiaElNombre) {
    const QString ruta = carpeta.filePath("nuevo.in");
    plataforma.ficherosGuardar = {ruta};
    EXPECT_TRUE(GuardarFichero(*programa, nullptr, dialogo, programa->problema().Trabajos));
    EXPECT_EQ(leer(ruta), QByteArray(" 2 \r\n 4  10 \r\n-2  5 \r\n"));
    EXPECT_EQ(programa->problema().NombreFichero, "nuevo.in");
    EXPECT_EQ(plataforma.dialogosGuardar.at(0).indiceFiltro, 3);
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(GuardarFicheroTest, CancelarNoEscribeNiCambiaElNombre) {
    plataforma.ficherosGuardar = {std::nullopt};
    EXPECT_FALSE(GuardarFichero(*programa, nullptr, dialogo, programa->problema().Trabajos));
    EXPECT_EQ(programa->problema().NombreFichero, "antes.in");
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(GuardarFicheroTest, UnFalloSeAvisaConSuCausaYNoCambiaElNombre) {
    plataforma.ficherosGuardar = {carpeta.filePath("no/existe.in")};
    EXPECT_FALSE(GuardarFichero(*programa, nullptr, dialogo, programa->problema().Trabajos));
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"No se puede escribir el fichero existe.in: la carpeta no existe.",
                       Botones::Aceptar, Icono::Ninguno, "Cronavel"}));
    EXPECT_FALSE(QFile::exists(carpeta.filePath("no/existe.in")));
    EXPECT_EQ(programa->problema().NombreFichero, "antes.in");
}

TEST_F(GuardarFicheroTest, ReemplazaUnFicheroExistente) {
    const QString ruta = carpeta.filePath("viejo.in");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("un contenido anterior mucho más largo que el nuevo\r\n");
    }
    plataforma.ficherosGuardar = {ruta};
    EXPECT_TRUE(GuardarFichero(*programa, nullptr, dialogo, programa->problema().Trabajos));
    EXPECT_EQ(leer(ruta), QByteArray(" 2 \r\n 4  10 \r\n-2  5 \r\n"));
}

// Un fichero enorme con datos válidos al principio: se abre leyendo solo lo
// que hace falta. Los 2 GB de bytes nulos que siguen son un hueco del fichero
// disperso, sin ocupar disco.
struct CasoEnorme {
    const char* nombre;
    const char* principio;
    // Abre el fichero con el procedimiento de su ventana; true si lo leyó.
    bool (*abrir)(Programa&, PlataformaGuion&, const QString& ruta);
    int trabajos;         // NumTrabajos tras abrirlo, si se lee
    const char* mensaje;  // nullptr: se lee sin avisos
};

bool abrirDatos(Programa& programa, PlataformaGuion& plataforma, const QString& ruta) {
    DialogoFichero dialogo;
    plataforma.ficherosAbrir = {ruta};
    AbrirFichero(programa, nullptr, dialogo);
    return programa.problema().HayDatos;
}

bool abrirTres(Programa& programa, PlataformaGuion& plataforma, const QString& ruta) {
    DialogoFichero dialogo;
    plataforma.ficherosAbrir = {ruta};
    return AbrirTresColumnas(programa, nullptr, dialogo);
}

bool abrirGrafo(Programa& programa, PlataformaGuion&, const QString& ruta) {
    return LeerFicheroGrafo(programa, nullptr, ruta).has_value();
}

class FicheroEnormeTest : public PruebaVentanas, public ::testing::WithParamInterface<CasoEnorme> {
protected:
    QTemporaryDir carpeta;
};

TEST_P(FicheroEnormeTest, SeLeeSoloElPrincipio) {
    const CasoEnorme& c = GetParam();
    const QString ruta = carpeta.filePath("enorme.in");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.principio);
        ASSERT_TRUE(f.resize(qint64{2} << 30));
    }
    const bool leido = c.abrir(*programa, plataforma, ruta);
    if (c.mensaje) {
        EXPECT_FALSE(leido);
        EXPECT_EQ(plataforma.ultimoMensaje().texto, c.mensaje);
        return;
    }
    EXPECT_TRUE(leido);
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_EQ(programa->problema().NumTrabajos(), c.trabajos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroEnormeTest,
    ::testing::Values(
        CasoEnorme{"Datos", "3\r\n4 10\r\n2 5\r\n7 12\r\n", abrirDatos, 3, nullptr},
        CasoEnorme{"TresColumnas", "2\r\n4 1 3\r\n2 2 5\r\n", abrirTres, 2, nullptr},
        // El grafo se lee hasta el final: el primer byte nulo ya no es un número.
        CasoEnorme{"Grafo", "3\r\n1 2\r\n2 3\r\n", abrirGrafo, 0,
                   "Error en el fichero enorme.in: \"\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
                   "\\x00…\" no es un número entero (el nodo de origen del par 3)."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Un fallo de lectura de verdad: la memoria del propio proceso no se puede
// leer desde su principio. Lo que el lector diga del texto cortado no vale.
using LeerFicheroTest = PruebaVentanas;

TEST_F(LeerFicheroTest, UnFalloDeLecturaSeAvisaYNoCargaNada) {
    cargarPrevio();
    ASSERT_FALSE(abrirDatos(*programa, plataforma, QStringLiteral("/proc/self/mem")));
    EXPECT_EQ(plataforma.ultimoMensaje(), (Mensaje{"No se puede leer el fichero mem.",
                                                   Botones::Aceptar, Icono::Ninguno, "Cronavel"}));
    EXPECT_EQ(programa->problema().NumTrabajos(), 2);
}

}  // namespace
}  // namespace cronavel
