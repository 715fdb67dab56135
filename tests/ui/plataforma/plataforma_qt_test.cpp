#include "ui/plataforma/plataforma_qt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace cronavel {
namespace {

// Pulsa el botón `boton` del cuadro de mensaje modal en cuanto aparezca.
void responderCuadro(QMessageBox::StandardButton boton, QString* texto, QString* titulo) {
    QTimer::singleShot(0, qApp, [=] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        *texto = caja->text();
        *titulo = caja->windowTitle();
        caja->button(boton)->click();
    });
}

TEST(PlataformaQtTest, CuadroDeMensajeReal) {
    PlataformaQt plataforma;
    QString texto;
    QString titulo;
    responderCuadro(QMessageBox::Yes, &texto, &titulo);
    EXPECT_TRUE(plataforma.preguntar(nullptr, QStringLiteral("¿Realmente desea salir?"),
                                     QStringLiteral("Salir")));
    EXPECT_EQ(texto, "¿Realmente desea salir?");
    EXPECT_EQ(titulo, "Salir");
    responderCuadro(QMessageBox::No, &texto, &titulo);
    EXPECT_FALSE(plataforma.preguntar(nullptr, QStringLiteral("¿Desea guardar el fichero?")));
    EXPECT_EQ(titulo, "Cronavel");
}

TEST(PlataformaQtTest, FiltrosDelDialogoDeFicheros) {
    EXPECT_EQ(filtrosQt(QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de "
                                       "texto(*.txt)|*.txt|Archivos de entrada (*.in)|*.in")),
              (QStringList{"Todos los archivos (*.*)", "Archivos de texto(*.txt)",
                           "Archivos de entrada (*.in)"}));
    EXPECT_EQ(filtrosQt(QStringLiteral("Grafos|*.gr")), QStringList{"Grafos (*.gr)"});
}

// Filtro de los diálogos de fichero de datos, de grafos y de tres columnas.
const QString kFiltro = QStringLiteral(
    "Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt|Archivos de entrada (*.in)|*.in");

// Guion para el diálogo de ficheros modal en cuanto aparezca.
void guionDialogo(std::function<void(QFileDialog&)> guion) {
    QTimer::singleShot(0, qApp, [guion] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        guion(*dialogo);
    });
}

// Nombres que la lista del diálogo muestra en su carpeta, cuando la ha leído
// (el modelo lee la carpeta en otro hilo).
QStringList mostrados(QFileDialog& dialogo, const QStringList& esperados) {
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    EXPECT_NE(modelo, nullptr);
    if (!modelo) return {};
    QStringList nombres;
    QElapsedTimer reloj;
    reloj.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QModelIndex raiz = modelo->index(dialogo.directory().absolutePath());
        nombres.clear();
        for (int i = 0; i < modelo->rowCount(raiz); ++i)
            nombres << modelo->index(i, 0, raiz).data().toString();
        nombres.sort();
    } while (nombres != esperados && reloj.elapsed() < 5000);
    return nombres;
}

// Elige el filtro `indice` de la lista como lo haría el usuario.
void elegirFiltro(QFileDialog& dialogo, int indice) {
    auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(indice);
    Q_EMIT lista->activated(indice);
    Q_EMIT lista->textActivated(lista->itemText(indice));
}

void escribirYAceptar(QFileDialog& dialogo, const QString& nombre) {
    auto* linea = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(linea, nullptr);
    linea->setText(nombre);
    static_cast<QDialog&>(dialogo).accept();  // el botón "Abrir" o "Guardar"
}

TEST(PlataformaQtTest, TodosLosArchivosYExtensionDelFiltroEnElDialogoReal) {
    QTemporaryDir carpeta;
    for (const char* nombre : {"gen1", "datos.in", "notas.txt"}) {
        QFile f(carpeta.filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1 2 3\n");
    }
    const QString antes = QDir::currentPath();
    QDir::setCurrent(carpeta.path());
    PlataformaQt plataforma;
    DialogoFichero d{kFiltro, 3, true};

    // Abrir: los textos de los filtros como están escritos; "*.in" elegido, y
    // "Todos los archivos (*.*)" muestra también el fichero sin punto.
    QStringList textos;
    QStringList conIn;
    QStringList conTodos;
    guionDialogo([&](QFileDialog& dialogo) {
        auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(lista, nullptr);
        for (int i = 0; i < lista->count(); ++i) textos << lista->itemText(i);
        textos << lista->currentText();
        conIn = mostrados(dialogo, {"datos.in"});
        elegirFiltro(dialogo, 0);
        conTodos = mostrados(dialogo, {"datos.in", "gen1", "notas.txt"});
        escribirYAceptar(dialogo, QStringLiteral("gen1"));
    });
    const auto abierto = plataforma.ficheroAbrir(nullptr, d);
    EXPECT_EQ(textos, (QStringList{"Todos los archivos (*.*)", "Archivos de texto(*.txt)",
                                   "Archivos de entrada (*.in)", "Archivos de entrada (*.in)"}));
    EXPECT_EQ(conIn, QStringList{"datos.in"});
    EXPECT_EQ(conTodos, (QStringList{"datos.in", "gen1", "notas.txt"}));
    ASSERT_TRUE(abierto.has_value());
    EXPECT_EQ(QFileInfo(*abierto).fileName(), "gen1");

    // Guardar: un nombre sin extensión toma la del filtro elegido; con
    // "Todos los archivos (*.*)" se queda como está.
    d.debeExistir = false;
    const auto guardar = [&](int filtro, const char* nombre) {
        guionDialogo([=](QFileDialog& dialogo) {
            if (filtro != 3) elegirFiltro(dialogo, filtro - 1);
            escribirYAceptar(dialogo, QString::fromLatin1(nombre));
        });
        const auto ruta = plataforma.ficheroGuardar(nullptr, d);
        return ruta ? QFileInfo(*ruta).fileName() : QStringLiteral("(cancelado)");
    };
    EXPECT_EQ(guardar(3, "nuevo"), "nuevo.in");
    EXPECT_EQ(guardar(2, "nuevo"), "nuevo.txt");
    EXPECT_EQ(guardar(1, "gen2"), "gen2");
    EXPECT_EQ(guardar(3, "otro.dat"), "otro.dat");

    // Antes de reemplazar un fichero que existe, el diálogo pregunta (la Parte
    // no pregunta; se conserva a propósito para no perder un fichero por un
    // descuido). La extensión añadida cuenta: "datos" es "datos.in".
    QString pregunta;
    guionDialogo([&](QFileDialog& dialogo) {
        QTimer::singleShot(0, qApp, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            pregunta = caja->text();
            caja->button(QMessageBox::Yes)->click();
        });
        escribirYAceptar(dialogo, QStringLiteral("datos"));
    });
    const auto reemplazado = plataforma.ficheroGuardar(nullptr, d);
    EXPECT_TRUE(pregunta.contains(QStringLiteral("datos.in"))) << pregunta.toStdString();
    ASSERT_TRUE(reemplazado.has_value());
    EXPECT_EQ(QFileInfo(*reemplazado).fileName(), "datos.in");
    QDir::setCurrent(antes);
}

TEST(PlataformaQtTest, CarpetaEscribibleSoloSiEsDelUsuario) {
    PlataformaQt plataforma;
    QTemporaryDir propia;
    EXPECT_TRUE(plataforma.carpetaEscribible(propia.path()));
    EXPECT_FALSE(plataforma.carpetaEscribible(propia.filePath(QStringLiteral("no_existe"))));
    // Las de programas del sistema no, aunque root pueda escribir en ellas, ni
    // tampoco llegando por un enlace.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin"), propia.filePath(QStringLiteral("enlace"))));
    for (const QString& sistema : {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                   QStringLiteral("/usr/share"), propia.filePath("enlace")})
        EXPECT_FALSE(plataforma.carpetaEscribible(sistema)) << sistema.toStdString();
    if (geteuid() != 0) {
        const QString cerrada = propia.filePath(QStringLiteral("cerrada"));
        ASSERT_TRUE(QDir(propia.path()).mkdir(QStringLiteral("cerrada")));
        ASSERT_TRUE(QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_FALSE(plataforma.carpetaEscribible(cerrada));
    }
}

// Con HOME en una carpeta temporal: sin carpeta de documentos, la personal.
TEST(PlataformaQtTest, CarpetaDeDocumentosOLaPersonal) {
    QTemporaryDir casa;
    const QByteArray home = qgetenv("HOME");
    const QByteArray configuracion = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    qunsetenv("XDG_CONFIG_HOME");
    PlataformaQt plataforma;
    const QString sinDocumentos = plataforma.carpetaDocumentos();
    ASSERT_TRUE(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    const QString conDocumentos = plataforma.carpetaDocumentos();
    qputenv("HOME", home);
    if (!configuracion.isNull()) qputenv("XDG_CONFIG_HOME", configuracion);
    EXPECT_EQ(sinDocumentos, casa.path());
    EXPECT_EQ(conDocumentos, casa.filePath(QStringLiteral("Documents")));
}

TEST(PlataformaQtTest, CarpetaActual) {
    PlataformaQt plataforma;
    const QString antes = plataforma.carpetaActual();
    plataforma.fijarCarpetaActual(QStringLiteral("/tmp"));
    EXPECT_EQ(plataforma.carpetaActual(), "/tmp");
    plataforma.fijarCarpetaActual(antes);
}

}  // namespace
}  // namespace cronavel
