#pragma once
// Editor de textos propio, para los equipos sin editor de escritorio: basta
// para escribir un fichero de datos, guardarlo y abrirlo después.

#include <QWidget>

class QPlainTextEdit;

namespace cronavel {

class Plataforma;

class EditorTexto : public QWidget {
    Q_OBJECT
public:
    EditorTexto(Plataforma& plataforma, const QString& fichero);

    QString fichero() const { return fichero_; }

public Q_SLOTS:
    void abrir();
    void guardar();
    void guardarComo();

private:
    void cargar(const QString& ruta);
    void escribir(const QString& ruta);
    void actualizarTitulo();

    Plataforma& plataforma_;
    QPlainTextEdit* texto_;
    QString fichero_;
};

}  // namespace cronavel
