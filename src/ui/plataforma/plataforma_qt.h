#pragma once
// Plataforma real: diálogos de Qt (no nativos, para que se comporten igual en
// todas partes), programas externos con QProcess y el reloj del sistema.

#include <QPointer>

#include "ui/plataforma/plataforma.h"

namespace cronavel {

class PlataformaQt : public Plataforma {
public:
    Respuesta mensaje(QWidget* padre, const Mensaje& m) override;
    std::optional<QString> pedirTexto(QWidget* padre, const QString& pregunta,
                                      const QString& titulo, const QString& inicial) override;
    std::optional<QString> ficheroAbrir(QWidget* padre, const DialogoFichero& d) override;
    std::optional<QString> ficheroGuardar(QWidget* padre, const DialogoFichero& d) override;
    std::optional<QColor> elegirColor(QWidget* padre, const QColor& inicial) override;
    bool dialogoImprimir(QWidget* padre, QPrinter& impresora) override;
    void abrirEditor(const QString& fichero) override;
    std::optional<QString> valorClave(const QString& clave, const QString& nombre) override;
    bool existeFichero(const QString& ruta) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;
    QString carpetaActual() override;
    void fijarCarpetaActual(const QString& carpeta) override;
    QString carpetaPrograma() override;
    bool carpetaEscribible(const QString& carpeta) override;
    QString carpetaDocumentos() override;
    QDateTime ahora() override;
    std::uint64_t ticks() override;
    QMargins marco(const QWidget& ventana) override { return marcoMedido(ventana); }
    void terminar() override;
};

// Filtros de QFileDialog a partir de la lista "descripción|patrón|...".
QStringList filtrosQt(const QString& filtro);

}  // namespace cronavel
