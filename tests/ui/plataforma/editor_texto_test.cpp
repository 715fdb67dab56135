/*
 * Tests the text editor window. Text saved through guardar must land in the file byte for byte and
 * come back unchanged when the same path is opened again. With no file name, guardar takes its
 * path from the platform's list of save answers. Each editor is created with new, and each test
 * closes it, because closing is what destroys it.
 */
#include "ui/plataforma/editor_texto.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "entorno_qt.h"

namespace cronavel {
namespace {

class EditorTextoTest : public PruebaVentanas {
protected:
    // El editor se destruye solo al cerrarse; las pruebas lo cierran.
    EditorTexto* editor(const QString& fichero) { return new EditorTexto(plataforma, fichero); }

    // Holds the files each test writes and is removed together with the fixture.
    QTemporaryDir carpeta;
};

TEST_F(EditorTextoTest, EscribirGuardarYVolverAAbrir) {
    const QString ruta = carpeta.filePath("nuevo.in");
    EditorTexto* e = editor(ruta);
    EXPECT_EQ(e->windowTitle(), "nuevo.in - Bloc de notas");
    e->findChild<QPlainTextEdit*>()->setPlainText("2\n1 2\n3 4\n");
    e->guardar();
    e->close();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "2\n1 2\n3 4\n");

    EditorTexto* otro = editor(ruta);
    EXPECT_EQ(otro->findChild<QPlainTextEdit*>()->toPlainText(), "2\n1 2\n3 4\n");
    otro->close();
    // Neither the save nor the reopening may show a message to the user.
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(EditorTextoTest, SinFicheroPideElNombreAlGuardar) {
    EditorTexto* e = editor(QString());
    EXPECT_EQ(e->windowTitle(), "Sin título - Bloc de notas");
    // The first answer is nullopt, a cancelled dialog, so the first guardar leaves fichero empty;
    // the second answer gives the path that the second guardar uses.
    plataforma.ficherosGuardar = {std::nullopt, carpeta.filePath("datos.txt")};
    e->guardar();
    EXPECT_TRUE(e->fichero().isEmpty());
    e->guardar();
    EXPECT_EQ(e->fichero(), carpeta.filePath("datos.txt"));
    EXPECT_TRUE(QFile::exists(carpeta.filePath("datos.txt")));
    e->close();
}

}  // namespace
}  // namespace cronavel
