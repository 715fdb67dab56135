#include "ui/plataforma/escribir_fichero.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "fallos_escritura.h"

namespace cronavel {
namespace {

const QByteArray kAnterior = "contenido anterior\r\n";

struct CasoFallo {
    const char* nombre;
    const char* destino;  // dentro de la carpeta, que ya tiene viejo.in y la carpeta sub
    std::optional<Fallo> fallo;
    bool soloLectura;  // viejo.in sin permiso de escritura
    qsizetype bytes;
    int codigo;
    const char* motivo;
};

void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }

class EscribirFicheroFallaTest : public ::testing::TestWithParam<CasoFallo> {
protected:
    EscribirFicheroFallaTest() {
        QFile viejo(ruta("viejo.in"));
        EXPECT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write(kAnterior);
        EXPECT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    }

    QString ruta(const char* nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }

    QStringList contenidoCarpeta() const {
        return QDir(carpeta.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir carpeta;
};

// El fichero que había sigue igual, sin temporales al lado, y la causa es la
// del sistema en el texto del programa.
TEST_P(EscribirFicheroFallaTest, DejaElFicheroQueHabiaYDiceLaCausa) {
    const CasoFallo& c = GetParam();
    if ((c.fallo && !falloPosible(*c.fallo)) || (c.soloLectura && geteuid() == 0))
        GTEST_SKIP() << "root escribe en cualquier sitio";
    if (c.soloLectura) {
        ASSERT_TRUE(QFile::setPermissions(ruta("viejo.in"), QFile::ReadOwner));
    }
    const QStringList antes = contenidoCarpeta();
    Resultado<> escrito;
    const auto escribir = [&] {
        escrito = EscribirFichero(ruta(c.destino), QByteArray(c.bytes, 'x'));
    };
    if (c.fallo)
        conFallo(*c.fallo, carpeta.path(), escribir);
    else
        escribir();

    ASSERT_FALSE(escrito);
    EXPECT_EQ(escrito.rechazo().motivo, c.motivo);
    EXPECT_EQ(escrito.rechazo().dato, Dato::Sistema);
    EXPECT_EQ(escrito.rechazo().numero, c.codigo);
    QFile viejo(ruta("viejo.in"));
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), kAnterior);
    EXPECT_EQ(contenidoCarpeta(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscribirFicheroFallaTest,
    ::testing::Values(
        // Lo escrito cabe en el búfer y solo falla al vaciarlo, el caso que
        // QSaveFile::commit() da por bueno.
        CasoFallo{"TamanoMaximoAlVaciarElBufer", "viejo.in", Fallo::TamanoMaximo, false, 100, EFBIG,
                  "el fichero supera el tamaño máximo permitido"},
        // Una escritura mayor que el búfer va directa y se queda corta.
        CasoFallo{"TamanoMaximoEnUnaEscrituraGrande", "viejo.in", Fallo::TamanoMaximo, false, 40000,
                  EFBIG, "el fichero supera el tamaño máximo permitido"},
        CasoFallo{"CarpetaSinPermiso", "viejo.in", Fallo::CarpetaSinPermiso, false, 100, EACCES,
                  "permiso denegado"},
        CasoFallo{"FicheroDeSoloLectura", "viejo.in", std::nullopt, true, 100, EACCES,
                  "permiso denegado"},
        CasoFallo{"CarpetaQueNoExiste", "no/existe.in", std::nullopt, false, 100, ENOENT,
                  "la carpeta no existe"},
        CasoFallo{"DestinoQueEsUnaCarpeta", "sub", std::nullopt, false, 100, EISDIR,
                  "ya existe una carpeta con ese nombre"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
