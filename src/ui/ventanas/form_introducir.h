#pragma once
// Ventana "Introducir": el usuario escribe a mano el tiempo de proceso y la
// fecha límite de cada trabajo. Las etiquetas y cajas de los trabajos se crean
// al abrirla, en filas de cinco, y la ventana crece para que quepan.
//
// La ventana guarda su propio número de trabajos: la principal sigue usable
// mientras está abierta y puede cargar otro problema ("A&brir", "&Generar"),
// pero la ventana solo lee las cajas que creó. Lo tecleado sustituye al
// problema cargado solo cuando se acepta una entrada completa.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <vector>

#include "core/numeros.h"
#include "ui/base/ventana.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

class FilasDesplazables;

struct LugarTwips {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
    friend bool operator==(const LugarTwips&, const LugarTwips&) = default;
};

// Colocación de la ventana para n trabajos, en twips. Los índices siguen a
// los de los controles: etiquetas[k] es Etiqueta(k), cajas[2k] y cajas[2k + 1]
// son Caja(2k) y Caja(2k + 1); los elementos 0 (y la caja 1) son las plantillas.
struct DisposicionEntrada {
    int filas = 0;
    int altoVentana = 0;  // exterior: barra de título y bordes incluidos
    int arribaBotones = 0;
    std::vector<LugarTwips> etiquetas;
    std::vector<LugarTwips> cajas;
};

// Con más de 180 trabajos la altura de la ventana ya no cabe en 16 bits.
inline constexpr int kMaxTrabajosIntroducir = 180;

// Requiere 1 <= n <= kMaxTrabajosIntroducir.
DisposicionEntrada calcularDisposicion(int n);

class Form_introducir : public Ventana {
    Q_OBJECT
public:
    explicit Form_introducir(Programa& programa);

    // La primera vez crea los controles para n trabajos y muestra la ventana
    // centrada; si ya está abierta solo la trae al frente, sin rehacerla.
    void abrir(Entero n);

    Entero numTrabajos() const { return n_; }
    const DisposicionEntrada& disposicion() const { return disposicion_; }
    DialogoFichero& dialogo() { return CommonDialog1; }

public Q_SLOTS:
    void Form_Load();
    void CmdAceptar_Click();
    void CmdCancelar_Click();

protected:
    void alConocerMarco(const QMargins& marco) override;

private:
    // Ajusta el área de cliente para que la altura exterior, con este marco,
    // sea la calculada.
    void ajustarAlto(const QMargins& marco);

    QLabel* Label1 = nullptr;
    std::vector<QLabel*> Etiqueta;
    std::vector<QLineEdit*> Caja;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;
    DialogoFichero CommonDialog1;
    Entero n_ = 0;
    DisposicionEntrada disposicion_;
    std::optional<int> marcoAplicado_;
    FilasDesplazables* filas_ = nullptr;
};

}  // namespace cronavel
