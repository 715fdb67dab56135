#pragma once
// Base de las ventanas de los ocho problemas. Se abren centradas, con borde
// redimensionable y sin botón de maximizar, y Esc pulsa "&Cancelar". Cerrarlas
// por la barra de título hace lo mismo que "&Cancelar", de modo que la ventana
// principal nunca se queda oculta.
//
// Cada ventana declara sus controles, lee sus datos, llama a su resolutor y
// muestra sus valores; lo común vive aquí: los controles de resultados, que
// se habilitan juntos tras resolver y se vacían y deshabilitan cuando se
// carga otro problema, el aviso de que faltan datos, el de un rechazo, la
// tabla de resultados y el diagrama.

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/numeros.h"
#include "core/resultado.h"
#include "solvers/pasos.h"
#include "ui/base/caja_valor.h"
#include "ui/base/lista_valores.h"
#include "ui/base/ventana.h"
#include "ui/dibujo/diagrama.h"
#include "ui/plataforma/plataforma.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace cronavel {

class TablaTrabajos;

class VentanaProblema : public Ventana {
    Q_OBJECT
public:
    VentanaProblema(Programa& programa, const QString& nombre, const QString& titulo);

    // Muestra la ventana centrada en pantalla.
    void abrir();

    // Los controles de resultados están habilitados (hay una solución vigente).
    bool conResultados() const { return conResultados_; }
    const std::vector<QWidget*>& controlesResultado() const { return resultados_; }
    const std::vector<QLineEdit*>& valoresResultado() const { return valores_; }
    // Los pasos que anotó la regla en la última solución vigente, o nulo.
    const Pasos* pasos() const { return pasos_.get(); }

public Q_SLOTS:
    void CmdCancelar_Click();

protected:
    // Botón "&Cancelar" en su lugar; responde a Esc.
    QPushButton* crearCancelar(QRect lugar);
    // El título del problema, en Times New Roman 14,25 negrita.
    QLabel* crearTitulo(const char* nombre, QRect lugar, const QString& texto);
    // Caja que muestra un valor de la solución: de solo lectura, deshabilitada
    // y legible (CajaValor).
    CajaValor* crearValor(QWidget* padre, const char* nombre, QRect lugar);
    // Lista desplegable de resultados (ListaValores).
    ListaValores* crearLista(QWidget* padre, const char* nombre, QRect lugar);

    // Controles que muestran una solución: se habilitan tras resolver. Las
    // cajas de `valores` además se vacían cuando deja de haber solución.
    void fijarResultados(std::initializer_list<QWidget*> controles,
                         std::initializer_list<QLineEdit*> valores = {});
    // Con `si` falso también olvida los pasos: ya no son los de lo que se ve.
    void habilitarResultados(bool si);
    // Guarda los pasos de la solución que se acaba de aceptar, para el
    // diagrama que se pida después.
    void fijarPasos(std::shared_ptr<const Pasos> pasos) { pasos_ = std::move(pasos); }

    // Con HayDatos falso avisa con el texto de esta ventana y devuelve false.
    bool exigirDatos(const QString& aviso);
    // Avisa del rechazo y deja el foco en `foco`, si se da.
    void rechazar(const Rechazo& r, Icono icono = Icono::Exclamacion, QWidget* foco = nullptr);

    // "&Ver en modo texto": la tabla A bajo la cabecera "  Resultados  ".
    void verResultados();
    // Los botones de máquina de los talleres: la tabla de la máquina bajo la
    // cabecera "Cronavel para la máquina N".
    void verMaquina(int maquina, const TablaTrabajos& tabla);
    // Diagrama de Gantt de las tablas dadas, una banda por tabla en orden,
    // filas 1..NumTrabajos, hasta el fin del programa, con la línea de
    // título "Problema N: notación" y `objetivo` ("Cmax = 69"). En los de una
    // máquina, `limites` (si se da) tiene la fecha límite de cada trabajo en
    // la fila de su número; si no, se toma la de la tabla. Con `filtro`, solo
    // las barras que admite. Le pasa los pasos guardados.
    void verDiagrama(std::initializer_list<const TablaTrabajos*> tablas, const QString& objetivo,
                     const TablaTrabajos* limites = nullptr, const FiltroBarras& filtro = {});

    // Lo que hace cada problema al cancelar, antes de volver a la principal.
    // Por defecto la ventana de datos recupera su cabecera de siempre.
    virtual void alCancelar();
    // Otro problema se ha cargado mientras la ventana estaba abierta: los
    // resultados mostrados ya no corresponden a los datos. Por defecto se
    // vacían y deshabilitan los controles de resultados.
    virtual void problemaCambiado();
    // El paso con el que se abre el panel del paso a paso del diagrama.
    virtual std::size_t pasoInicial() const { return 0; }
    // El diagrama muestra ahora el paso `vista`.
    virtual void pasoMostrado(const VistaPaso& vista) { Q_UNUSED(vista); }
    // El objetivo que dice la línea de título del diagrama en el paso
    // `vista`; vacío, el de la solución.
    virtual QString objetivoDelPaso(const VistaPaso& vista) {
        Q_UNUSED(vista);
        return {};
    }

    void closeEvent(QCloseEvent* e) override;

private:
    std::vector<QWidget*> resultados_;
    std::vector<QLineEdit*> valores_;
    bool conResultados_ = false;
    std::shared_ptr<const Pasos> pasos_;
};

}  // namespace cronavel
