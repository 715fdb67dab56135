/*
 * Implements the scripted platform. Each dialog call records its inputs and takes the next
 * prepared answer from its own queue. A missing answer fails the test and is treated as No or
 * cancel. The destructor fails the test for any leftover answers, since those mean an expected
 * dialog never appeared.
 */
#include "plataforma_guion.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>

namespace cronavel {

namespace {
template <typename T>
std::optional<T> siguiente(std::deque<std::optional<T>>& cola, const char* que) {
    std::optional<T> r;
    if (cola.empty()) {
        ADD_FAILURE() << "Diálogo sin respuesta preparada: " << que;
    } else {
        r.swap(cola.front());
        cola.pop_front();
    }
    return r;
}
}  // namespace

PlataformaGuion::~PlataformaGuion() {
    // Counts leftover answers in each queue; a non-zero count becomes one failure that names the
    // dialog.
    const auto sobran = [](std::size_t n, const char* que) {
        if (n > 0) ADD_FAILURE() << "Respuestas preparadas sin usar (" << que << "): " << n;
    };
    sobran(respuestas.size(), "preguntas Sí/No");
    sobran(textos.size(), "cuadro de entrada");
    sobran(ficherosAbrir.size(), "abrir fichero");
    sobran(ficherosGuardar.size(), "guardar fichero");
    sobran(colores.size(), "color");
    sobran(impresiones.size(), "imprimir");
}

const Mensaje& PlataformaGuion::ultimoMensaje() const {
    // A static empty message gives callers a valid reference even after the failure has been
    // recorded.
    static const Mensaje vacio;
    if (mensajes.empty()) {
        ADD_FAILURE() << "No se mostró ningún mensaje";
        return vacio;
    }
    return mensajes.back();
}

Respuesta PlataformaGuion::mensaje(QWidget*, const Mensaje& m) {
    mensajes.push_back(m);
    // Messages with only an accept button need no prepared answer. All others take one from
    // respuestas and default to No when none is left.
    if (m.botones == Botones::Aceptar) return Respuesta::Aceptar;
    if (respuestas.empty()) {
        ADD_FAILURE() << "Pregunta sin respuesta preparada: " << m.texto.toStdString();
        return Respuesta::No;
    }
    const Respuesta r = respuestas.front();
    respuestas.pop_front();
    return r;
}

std::optional<QString> PlataformaGuion::pedirTexto(QWidget*, const QString& pregunta,
                                                   const QString&, const QString& inicial) {
    preguntasTexto.push_back(pregunta);
    textosIniciales.push_back(inicial);
    return siguiente(textos, "cuadro de entrada");
}

std::optional<QString> PlataformaGuion::ficheroAbrir(QWidget*, const DialogoFichero& d) {
    dialogosAbrir.push_back(d);
    auto r = siguiente(ficherosAbrir, "abrir fichero");
    // A chosen file moves the current folder to that file's absolute directory; a cancel leaves
    // the folder as it was.
    if (r) carpeta = QFileInfo(*r).absolutePath();
    return r;
}

std::optional<QString> PlataformaGuion::ficheroGuardar(QWidget*, const DialogoFichero& d) {
    dialogosGuardar.push_back(d);
    auto r = siguiente(ficherosGuardar, "guardar fichero");
    if (r) carpeta = QFileInfo(*r).absolutePath();
    return r;
}

std::optional<QColor> PlataformaGuion::elegirColor(QWidget*, const QColor& inicial) {
    coloresIniciales.push_back(inicial);
    return siguiente(colores, "color");
}

bool PlataformaGuion::dialogoImprimir(QWidget*, QPrinter& impresora) {
    const auto fichero = siguiente(impresiones, "imprimir");
    // No prepared answer, or a prepared cancel, returns false. Otherwise the printer writes a PDF
    // to the prepared path.
    if (!fichero) return false;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(*fichero);
    return true;
}

std::optional<QString> PlataformaGuion::valorClave(const QString& clave, const QString& nombre) {
    const auto it = claves.find({clave, nombre});
    // An answer exists only when the exact pair of key and name was prepared; anything else gives
    // nullopt.
    if (it == claves.end()) return std::nullopt;
    return it->second;
}

bool PlataformaGuion::existeFichero(const QString& ruta) {
    return std::find(ficherosExistentes.begin(), ficherosExistentes.end(), ruta) !=
           ficherosExistentes.end();
}

bool PlataformaGuion::iniciarPrograma(const QString& programa, const QStringList& argumentos) {
    // Each launch is stored as one list holding the program followed by its arguments. The result
    // is whatever iniciarFunciona holds.
    programas.push_back(QStringList{programa} + argumentos);
    return iniciarFunciona;
}

}  // namespace cronavel
