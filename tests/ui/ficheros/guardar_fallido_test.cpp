// Cada forma de guardar del programa, desde su ventana, ante un fallo real del
// disco: el fichero que había queda intacto y sin temporales al lado, el
// aviso nombra el fichero y la causa, y nada de lo que sigue a un guardado
// cambia.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <tuple>

#include "fallos_escritura.h"
#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/form_grafo.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/editor_texto.h"
#include "ui/problemas/form1.h"

namespace cronavel {
namespace {

const QByteArray kAnterior = "contenido anterior\r\n";

class GuardarFallidoTest;

// Una forma de guardar: qué fichero sustituye, cómo llega el usuario a
// guardarlo y qué no debe cambiar si falla.
struct Escritor {
    const char* nombre;
    const char* fichero;
    void (GuardarFallidoTest::*preparar)(const QString& ruta);
    void (GuardarFallidoTest::*guardar)();
    void (GuardarFallidoTest::*sinCambios)();
};

void PrintTo(const Escritor& e, std::ostream* os) { *os << e.nombre; }

class GuardarFallidoTest : public PruebaProblema,
                           public ::testing::WithParamInterface<std::tuple<Escritor, Fallo>> {
public:
    // Problema generado en la principal y guardado con "Sí".
    void prepararDatos(const QString& ruta) {
        cargarPrevio();
        plataforma.respuestas = {Respuesta::Si};
        plataforma.ficherosGuardar = {ruta};
    }
    void guardarDatos() { control<QPushButton>(principal(), "CmdGenerar")->click(); }
    void datosSinCambios() {
        // El problema generado queda cargado, solo en memoria.
        EXPECT_EQ(plataforma.mensajes.size(), 2u) << "sin «es el nuevo archivo de datos»";
        EXPECT_EQ(problema().NumTrabajos(), 5);
        EXPECT_TRUE(problema().HayDatos);
        EXPECT_EQ(problema().NombreFichero, "previo.in");
        EXPECT_EQ(control<QLineEdit>(principal(), "Text1")->text(), "En memoria");
    }

    // Grafo generado en el problema 1 y guardado con "Sí", tras abrir otro.
    void prepararGrafo(const QString& ruta) {
        form1_ = &abrirProblema<Form1>(1);
        rutaPrevia_ = carpeta.filePath(QStringLiteral("previo.gr"));
        QFile previo(rutaPrevia_);
        ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
        previo.write("3\r\n1 2\r\n");
        previo.close();
        plataforma.ficherosAbrir = {rutaPrevia_};
        pulsar(*form1_, "CmdAbrir");
        control<QLineEdit>(*form1_, "Text1")->setText(QStringLiteral("9"));
        plataforma.respuestas = {Respuesta::Si};
        plataforma.ficherosGuardar = {ruta};
    }
    void guardarGrafo() { pulsar(*form1_, "CmdGenerar"); }
    void grafoSinCambios() {
        EXPECT_EQ(control<QLineEdit>(*form1_, "Text2")->text(), "previo.gr");
        // El texto del grafo sigue siendo el fichero anterior.
        pulsar(*form1_, "CmdVer");
        pulsar(programa->ventana<Form_Grafo>(), "CmdTexto");
        EXPECT_EQ(plataforma.editores, std::vector<QString>{rutaPrevia_});
    }

    // Diagrama guardado desde su menú contextual.
    void prepararDibujo(const QString& ruta) {
        programa->ventana<Form_Gantt>().superficie().fijarLugar(250, 250, 14400, 4320);
        DibujarEjes(*programa, 2, 12);
        DibujarTrabajo(*programa, 1, 0, 4, Trabajo{3});
        DibujarTrabajo(*programa, 2, 4, 10, Trabajo{3});
        plataforma.ficherosGuardar = {ruta};
    }
    void guardarDibujo() {
        programa->ventana<Form_Gantt>()
            .superficie()
            .findChild<QAction*>(QStringLiteral("mnuGuardarImagen"))
            ->trigger();
    }

    // Texto nuevo del editor propio, guardado con "&Guardar".
    void prepararEditor(const QString& ruta) {
        editor_ = new EditorTexto(plataforma, QString());
        editor_->findChild<QPlainTextEdit*>()->setPlainText(
            QStringLiteral("3\n10 20\n30 40\n50 60\n"));
        plataforma.ficherosGuardar = {ruta};
    }
    void guardarEditor() {
        for (QAction* a : editor_->findChild<QMenuBar*>()->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Guardar")) a->trigger();
    }
    void editorSinCambios() {
        EXPECT_TRUE(editor_->fichero().isEmpty());
        EXPECT_EQ(editor_->windowTitle(), "Sin título - Bloc de notas");
    }

    void nada() {}

protected:
    ~GuardarFallidoTest() override {
        if (editor_) editor_->close();
    }

    Form1* form1_ = nullptr;
    QString rutaPrevia_;
    EditorTexto* editor_ = nullptr;
};

TEST_P(GuardarFallidoTest, ElFicheroQueHabiaQuedaYElAvisoDiceLaCausa) {
    const auto& [escritor, fallo] = GetParam();
    if (!falloPosible(fallo)) GTEST_SKIP() << "root escribe en cualquier carpeta";
    // La carpeta de destino solo tiene el fichero que se va a sustituir.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("destino")));
    const QString destino = carpeta.filePath(QStringLiteral("destino"));
    const QString ruta = destino + QLatin1Char('/') + QString::fromLatin1(escritor.fichero);
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write(kAnterior);
    viejo.close();
    (this->*escritor.preparar)(ruta);

    conFallo(fallo, destino, [&] { (this->*escritor.guardar)(); });

    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), kAnterior);
    EXPECT_EQ(QDir(destino).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot),
              QStringList(QString::fromLatin1(escritor.fichero)));
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{QStringLiteral("No se puede escribir el fichero %1: %2.")
                           .arg(QString::fromLatin1(escritor.fichero), motivoFallo(fallo)),
                       Botones::Aceptar, Icono::Ninguno, kTitulo}));
    (this->*escritor.sinCambios)();
}

const Escritor kEscritores[] = {
    {"Datos", "viejo.in", &GuardarFallidoTest::prepararDatos, &GuardarFallidoTest::guardarDatos,
     &GuardarFallidoTest::datosSinCambios},
    {"Grafo", "viejo.in", &GuardarFallidoTest::prepararGrafo, &GuardarFallidoTest::guardarGrafo,
     &GuardarFallidoTest::grafoSinCambios},
    {"Png", "viejo.png", &GuardarFallidoTest::prepararDibujo, &GuardarFallidoTest::guardarDibujo,
     &GuardarFallidoTest::nada},
    {"Pdf", "viejo.pdf", &GuardarFallidoTest::prepararDibujo, &GuardarFallidoTest::guardarDibujo,
     &GuardarFallidoTest::nada},
    {"Editor", "viejo.txt", &GuardarFallidoTest::prepararEditor, &GuardarFallidoTest::guardarEditor,
     &GuardarFallidoTest::editorSinCambios},
};

INSTANTIATE_TEST_SUITE_P(Casos, GuardarFallidoTest,
                         ::testing::Combine(::testing::ValuesIn(kEscritores),
                                            ::testing::Values(Fallo::TamanoMaximo,
                                                              Fallo::CarpetaSinPermiso)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    nombreFallo(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace cronavel
