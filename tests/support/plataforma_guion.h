#pragma once
// Sustituto de la plataforma para las pruebas: responde a cada diálogo con la
// siguiente respuesta guionizada y anota todas las llamadas. Un diálogo sin
// respuesta preparada es un fallo de la prueba (y se responde No o Cancelar),
// y también lo es una respuesta que queda sin usar al terminar la prueba: el
// diálogo que la prueba esperaba no llegó.

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "ui/plataforma/plataforma.h"

namespace cronavel {

class PlataformaGuion : public Plataforma {
public:
    ~PlataformaGuion() override;

    // Respuestas preparadas, en orden.
    std::deque<Respuesta> respuestas;                  // solo para preguntas Sí/No
    std::deque<std::optional<QString>> textos;         // cuadro de entrada
    std::deque<std::optional<QString>> ficherosAbrir;  // rutas completas
    std::deque<std::optional<QString>> ficherosGuardar;
    std::deque<std::optional<QColor>> colores;
    // Diálogo de imprimir: el fichero PDF al que va lo impreso, o cancelar.
    std::deque<std::optional<QString>> impresiones;
    std::map<std::pair<QString, QString>, QString> claves;  // valores de configuración
    std::vector<QString> ficherosExistentes;
    bool iniciarFunciona = true;
    // Gestor de ventanas simulado: el marco de cada ventana.
    std::function<QMargins(const QWidget&)> medidaMarco;

    // Lo que pasó.
    std::vector<Mensaje> mensajes;
    std::vector<QString> preguntasTexto;
    std::vector<QString> textosIniciales;  // lo ya escrito en cada cuadro de entrada
    std::vector<DialogoFichero> dialogosAbrir;
    std::vector<DialogoFichero> dialogosGuardar;
    std::vector<QColor> coloresIniciales;
    std::vector<QString> editores;       // fichero de cada apertura del editor
    std::vector<QStringList> programas;  // programa y argumentos de cada arranque
    QString carpeta = QStringLiteral("/");
    // Las carpetas del sistema simulado: la del programa, las que el usuario
    // puede usar para sus ficheros y la de sus documentos.
    QString carpetaDelPrograma = QStringLiteral("/programa");
    std::vector<QString> carpetasEscribibles{QStringLiteral("/programa")};
    QString documentos = QStringLiteral("/home/alumno/Documentos");
    QDateTime momento = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7));
    std::uint64_t reloj = 1;
    int terminaciones = 0;

    // El último mensaje mostrado (falla si no hubo ninguno).
    const Mensaje& ultimoMensaje() const;

    Respuesta mensaje(QWidget* padre, const Mensaje& m) override;
    std::optional<QString> pedirTexto(QWidget* padre, const QString& pregunta,
                                      const QString& titulo, const QString& inicial) override;
    std::optional<QString> ficheroAbrir(QWidget* padre, const DialogoFichero& d) override;
    std::optional<QString> ficheroGuardar(QWidget* padre, const DialogoFichero& d) override;
    std::optional<QColor> elegirColor(QWidget* padre, const QColor& inicial) override;
    bool dialogoImprimir(QWidget* padre, QPrinter& impresora) override;
    void abrirEditor(const QString& fichero) override { editores.push_back(fichero); }
    std::optional<QString> valorClave(const QString& clave, const QString& nombre) override;
    bool existeFichero(const QString& ruta) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;
    QString carpetaActual() override { return carpeta; }
    void fijarCarpetaActual(const QString& c) override { carpeta = c; }
    QString carpetaPrograma() override { return carpetaDelPrograma; }
    bool carpetaEscribible(const QString& c) override {
        return std::find(carpetasEscribibles.begin(), carpetasEscribibles.end(), c) !=
               carpetasEscribibles.end();
    }
    QString carpetaDocumentos() override { return documentos; }
    QDateTime ahora() override { return momento; }
    std::uint64_t ticks() override { return reloj++; }
    // Sin medida preparada, el marco que mide el sistema de ventanas.
    QMargins marco(const QWidget& ventana) override {
        return medidaMarco ? medidaMarco(ventana) : marcoMedido(ventana);
    }
    void terminar() override { ++terminaciones; }
};

}  // namespace cronavel
