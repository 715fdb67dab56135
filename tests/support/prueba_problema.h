#pragma once
// Apoyo de las pruebas de las ventanas de problema: cargar un fichero de
// datos como el usuario, abrir un problema desde la principal, pulsar
// botones y leer lo que muestran la ventana de datos y el diagrama.

#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "entorno_qt.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

class PruebaProblema : public PruebaVentanas {
protected:
    // Escribe `contenido` en un fichero y lo abre con "A&brir" de la principal.
    void cargar(const QByteArray& contenido);
    // Datos de n trabajos de tiempo `proceso`, salvo el último, de tiempo
    // `ultimo`, todos con fecha límite `limite`. Con una fecha que no obliga
    // a ninguno se procesan de menor a mayor tiempo.
    static QByteArray unoMasLargo(int n, int proceso, int ultimo, int limite);

    // Lo que se ve de un valor que no cabe en su caja o lista: empieza por
    // `principio` (el valor hasta donde debe verse como mínimo) y es el valor
    // entero o su principio seguido de "…".
    static void seVeDesdeElPrincipio(const QString& valor, const QString& visto,
                                     const QString& principio);

    // Elige la opción `numero` de la principal y pulsa "&Aceptar".
    template <typename T>
    T& abrirProblema(int numero) {
        Form_principal& f = principal();
        control<QRadioButton>(f, QStringLiteral("Option%1").arg(numero).toLatin1().constData())
            ->setChecked(true);
        control<QPushButton>(f, "CmdAceptar")->click();
        T* v = programa->abierta<T>();
        if (!v) throw std::runtime_error("La ventana del problema no se abrió");
        return *v;
    }

    void pulsar(QWidget& ventana, const char* boton) {
        control<QPushButton>(ventana, boton)->click();
    }

    // Filas de la rejilla de la ventana de datos, cada una con sus celdas.
    std::vector<QStringList> rejilla();

    // Lo dibujado en el diagrama de Gantt, en orden.
    const std::vector<Primitiva>& dibujo();
    // Barras del diagrama: (banda, inicio, fin) en unidades de tiempo.
    struct Barra {
        int banda;
        long inicio;
        long fin;
        friend bool operator==(const Barra&, const Barra&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Barra& b) {
            return o << "{M" << b.banda << ", " << b.inicio << ", " << b.fin << "}";
        }
    };
    std::vector<Barra> barras();
    // Los textos de la línea de título del diagrama, en orden.
    QStringList titulo();

    QTemporaryDir carpeta;
};

}  // namespace cronavel
