#pragma once
// La única puerta a todo lo modal o externo: cuadros de mensaje, cuadro de
// entrada, diálogos de fichero y de color, programas externos, carpeta actual
// y reloj. El programa usa PlataformaQt; las pruebas inyectan un sustituto con
// respuestas guionizadas que además anota cada llamada.

#include <QColor>
#include <QDateTime>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QPrinter;
class QWidget;

namespace cronavel {

// El marco que mide el sistema de ventanas para `ventana`: la diferencia
// entre su geometría exterior y la de su área de cliente, o ninguno si aún
// no la rodea.
QMargins marcoMedido(const QWidget& ventana);

enum class Icono { Ninguno, Informacion, Exclamacion, Stop };
enum class Botones { Aceptar, SiNo };
enum class Respuesta { Aceptar, Si, No };

inline const QString kTitulo = QStringLiteral("Cronavel");

struct Mensaje {
    QString texto;
    Botones botones = Botones::Aceptar;
    Icono icono = Icono::Ninguno;
    QString titulo = kTitulo;
    friend bool operator==(const Mensaje&, const Mensaje&) = default;
};

// Ajustes del diálogo común de una ventana; se conservan de un uso al siguiente.
struct DialogoFichero {
    // Pares "descripción|patrón" separados por '|', como
    // "Todos los archivos (*.*)|*.*|Archivos de entrada (*.in)|*.in".
    QString filtro;
    int indiceFiltro = 1;      // desde 1
    bool debeExistir = false;  // solo se puede elegir un fichero que exista
};

class Plataforma {
public:
    virtual ~Plataforma() = default;

    virtual Respuesta mensaje(QWidget* padre, const Mensaje& m) = 0;
    // Cuadro de entrada con `inicial` ya escrito; std::nullopt si el usuario
    // cancela.
    virtual std::optional<QString> pedirTexto(QWidget* padre, const QString& pregunta,
                                              const QString& titulo, const QString& inicial) = 0;
    // Ruta completa del fichero elegido, o std::nullopt si se cancela. La
    // carpeta del fichero elegido pasa a ser la carpeta actual.
    virtual std::optional<QString> ficheroAbrir(QWidget* padre, const DialogoFichero& d) = 0;
    virtual std::optional<QString> ficheroGuardar(QWidget* padre, const DialogoFichero& d) = 0;
    virtual std::optional<QColor> elegirColor(QWidget* padre, const QColor& inicial) = 0;
    // Diálogo de imprimir sobre `impresora`; false si se cancela.
    virtual bool dialogoImprimir(QWidget* padre, QPrinter& impresora) = 0;

    // Abre el editor de textos, con un fichero o sin él (texto vacío).
    virtual void abrirEditor(const QString& fichero) = 0;
    // Valor de texto de una clave de configuración del sistema.
    virtual std::optional<QString> valorClave(const QString& clave, const QString& nombre) = 0;
    virtual bool existeFichero(const QString& ruta) = 0;
    // Arranca un programa sin esperarlo; false si no se pudo arrancar.
    virtual bool iniciarPrograma(const QString& programa, const QStringList& argumentos) = 0;

    virtual QString carpetaActual() = 0;
    virtual void fijarCarpetaActual(const QString& carpeta) = 0;
    // La carpeta del ejecutable del programa.
    virtual QString carpetaPrograma() = 0;
    // Si el usuario puede guardar sus ficheros en `carpeta`: que le deje
    // escribir en ella y que no sea una carpeta de programas del sistema.
    virtual bool carpetaEscribible(const QString& carpeta) = 0;
    // La carpeta de documentos del usuario, o su carpeta personal si no tiene.
    virtual QString carpetaDocumentos() = 0;

    virtual QDateTime ahora() = 0;
    // Lectura de un reloj de alta resolución, para resembrar el generador.
    virtual std::uint64_t ticks() = 0;

    // Marco (barra de título y bordes) que el gestor de ventanas ha puesto a
    // la ventana; vacío mientras no lo ha puesto.
    virtual QMargins marco(const QWidget& ventana) = 0;

    // Cierra todas las ventanas y termina el programa.
    virtual void terminar() = 0;

    // Atajos para los cuadros más frecuentes.
    void avisar(QWidget* padre, const QString& texto, Icono icono = Icono::Informacion,
                const QString& titulo = kTitulo) {
        mensaje(padre, {texto, Botones::Aceptar, icono, titulo});
    }
    bool preguntar(QWidget* padre, const QString& texto, const QString& titulo = kTitulo) {
        return mensaje(padre, {texto, Botones::SiNo, Icono::Ninguno, titulo}) == Respuesta::Si;
    }
};

}  // namespace cronavel
