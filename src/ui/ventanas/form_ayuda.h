#pragma once
// Ventana de ayuda: las páginas de la ayuda con su índice y una caja de
// búsqueda. Las páginas son ficheros HTML de la carpeta ayuda/ del proyecto,
// incorporados al programa como recursos, así que se encuentran sin instalar
// nada aparte. El índice son la página de contenido y las páginas que ella
// enlaza, en su orden, cada una con su título.

#include <QString>
#include <vector>

#include "ui/base/ventana.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace cronavel {

// Página de contenido de la ayuda.
inline const QString kPaginaContenido = QStringLiteral("indice.html");

// Carpeta de recursos de las páginas de un idioma ("es", "en").
QString carpetaAyuda(const QString& idioma);

class Form_ayuda : public Ventana {
    Q_OBJECT
public:
    explicit Form_ayuda(Programa& programa);

    // Muestra delante la página `pagina`, un nombre de fichero de la ayuda con
    // un ancla opcional ("problema4.html#ejemplo").
    void mostrar(const QString& pagina);
    // Nombre del fichero de la página mostrada.
    QString paginaActual() const;

public Q_SLOTS:
    void CmdAtras_Click();
    void CmdAdelante_Click();
    void CmdContenido_Click();
    void CmdVolver_Click();
    void Indice_Click();
    void TextBuscar_Change();
    void TextBuscar_Intro();

private:
    struct Entrada {
        QString fichero;
        QString titulo;
        QString texto;  // el de la página, plegado para buscar
    };

    void cargarIndice();
    void paginaMostrada(const QUrl& direccion);
    // Palabras de la búsqueda, plegadas.
    QStringList palabras() const;
    bool contiene(const Entrada& entrada, const QStringList& buscadas) const;
    // Resalta en la página mostrada cada aparición de las palabras buscadas.
    void resaltar();

    QLineEdit* TextBuscar;
    QListWidget* Indice;
    QTextBrowser* Pagina;
    QPushButton* CmdAtras;
    QPushButton* CmdAdelante;
    std::vector<Entrada> indice_;
};

}  // namespace cronavel
