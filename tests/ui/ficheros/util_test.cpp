#include "ui/ficheros/util.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/fichero_datos.h"
#include "entorno_qt.h"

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

}  // namespace
}  // namespace cronavel
