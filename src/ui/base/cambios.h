#pragma once
// Lo que pasa en el programa y a lo que atienden las ventanas, sin que quien
// lo provoca tenga que conocerlas: la principal escucha estos avisos, y las
// ventanas de problema se enteran de que el problema cargado cambió para no
// mostrar resultados de unos datos que ya no están (la entrada manual sigue
// usable mientras hay un problema abierto).

#include <QObject>
#include <QString>

namespace cronavel {

class Cambios : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Lo avisa Programa::cargarProblema, al sustituir el problema cargado.
    void notificar() { Q_EMIT problemaCambiado(); }
    void pedirPrincipal() { Q_EMIT mostrarPrincipal(); }
    void mostrarArchivo(const QString& texto) { Q_EMIT archivoMostrado(texto); }

Q_SIGNALS:
    void problemaCambiado();
    // Una ventana se cierra y hay que volver a la principal.
    void mostrarPrincipal();
    // El estado del fichero cargado, para "Archivo actual:".
    void archivoMostrado(const QString& texto);
};

}  // namespace cronavel
