#include "ui/problemas/form8.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"

namespace cronavel {

namespace {

struct Trayectoria {
    const char* etiqueta;
    const char* caja;
    const char* nombre;    // como la escribe la ventana
    const char* pregunta;  // lo que sigue a "Trabajo i" en el cuadro de entrada
    std::vector<Entero> RutasJ2::*lista;
};

const std::array<Trayectoria, 4> kTrayectorias{{
    {"Label2", "Text1", "M1", " que solo va a la máquina 1", &RutasJ2::ListaM1},
    {"Label3", "Text2", "M2", " que solo va a la máquina 2", &RutasJ2::ListaM2},
    {"Label4", "Text3", "M1-->M2", " con trayectoria M1-->M2", &RutasJ2::ListaM1M2},
    {"Label5", "Text4", "M2-->M1", " con trayectoria M2-->M1", &RutasJ2::ListaM2M1},
}};

QString nombre(const Trayectoria& t) { return QString::fromUtf8(t.nombre); }

// Un número entero tal como se escribió, sin redondear: "2,5" no cuenta
// trabajos ni nombra a uno.
std::optional<double> enteroEscrito(const QString& texto) {
    const auto v = leerNumero(texto.toStdString(), separadorDecimal());
    if (!v || *v != std::floor(*v)) return std::nullopt;
    return *v;
}

}  // namespace

Form8::Form8(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form8"), QStringLiteral("Problema 8")) {
    crearControles();
    fijarTamanoCliente(5445, 4020);
}

void Form8::crearControles() {
    QWidget* a = area();
    auto* titulo = crearTitulo("Label1", rectTwips(1680, 120, 2895, 375),
                               QStringLiteral("J2 | | mj <= 2 | Cmax"));
    titulo->setAlignment(Qt::AlignCenter);
    auto* indicacion =
        crear<QLabel>(a, "Label7", rectTwips(600, 840, 4095, 375),
                      QStringLiteral("Introduce el número de trabajos para cada trayectoria."));
    indicacion->setAlignment(Qt::AlignCenter);

    for (std::size_t k = 0; k < kTrayectorias.size(); ++k) {
        const Trayectoria& t = kTrayectorias[k];
        const int arriba = 1320 + 480 * static_cast<int>(k);
        auto* etiqueta = crear<QLabel>(a, t.etiqueta, rectTwips(240, arriba, 1575, 255),
                                       QStringLiteral("Trayectoria: ") + nombre(t));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* caja =
            crear<QLineEdit>(a, t.caja, rectTwips(1920, arriba, 495, 285), QStringLiteral("0"));
        caja->setAlignment(Qt::AlignRight);
        etiqueta->setBuddy(caja);
        cuentas_[k] = caja;
    }

    auto* marco = crear<QGroupBox>(a, "Frame1", rectTwips(2640, 1200, 2535, 1815),
                                   QStringLiteral("Resultados"));
    auto* etiqueta =
        crear<QLabel>(marco, "Label6", rectTwips(240, 480, 495, 255), QStringLiteral("Cmax:"));
    Text5 = crearValor(marco, "Text5", rectTwips(240, 720, 855, 285));
    etiqueta->setBuddy(Text5);
    auto* CmdGrafico = crear<BotonMultilinea>(marco, "CmdGrafico", rectTwips(1320, 480, 1095, 495),
                                              QStringLiteral("&Ver en modo gráfico"));
    auto* Cmd1 = crear<QPushButton>(marco, "Cmd1", rectTwips(120, 1200, 1095, 495),
                                    QStringLiteral("Máquina 1"));
    auto* Cmd2 = crear<QPushButton>(marco, "Cmd2", rectTwips(1320, 1200, 1095, 495),
                                    QStringLiteral("Máquina 2"));

    auto* resolver = crear<QPushButton>(a, "CmdResolver", rectTwips(720, 3360, 1215, 495),
                                        QStringLiteral("&Resolver"));
    fijarBotonPorDefecto(resolver);
    crearCancelar(rectTwips(3600, 3360, 1215, 495));
    fijarResultados({CmdGrafico, Cmd1, Cmd2}, {Text5});

    conectar(resolver, &Form8::CmdResolver_Click);
    conectar(Cmd1, &Form8::Cmd1_Click);
    conectar(Cmd2, &Form8::Cmd2_Click);
    conectar(CmdGrafico, &Form8::CmdGrafico_Click);
}

std::optional<std::array<int, 4>> Form8::leerCuentas() {
    const int n = programa().problema().NumTrabajos();
    std::array<int, 4> cuentas{};
    int suma = 0;
    for (std::size_t k = 0; k < kTrayectorias.size(); ++k) {
        QLineEdit* caja = cuentas_[k];
        const QString texto = caja->text().trimmed();
        const auto valor = enteroEscrito(texto);
        QString aviso;
        if (texto.isEmpty() || valor == 0.0)
            aviso = QStringLiteral("No puede haber ninguna casilla vacía");
        else if (!valor)
            aviso = QStringLiteral(
                        "El número de trabajos de la trayectoria %1 debe ser un "
                        "número entero.")
                        .arg(nombre(kTrayectorias[k]));
        else if (*valor < 0)
            aviso = QStringLiteral(
                        "El número de trabajos de la trayectoria %1 no puede ser "
                        "negativo.")
                        .arg(nombre(kTrayectorias[k]));
        else if (suma + *valor > n)
            aviso = QStringLiteral(
                        "Las trayectorias tienen más trabajos que el problema, que "
                        "tiene %1.")
                        .arg(n);
        if (!aviso.isEmpty()) {
            programa().plataforma().avisar(this, aviso);
            caja->setFocus();
            return std::nullopt;
        }
        cuentas[k] = static_cast<int>(*valor);
        suma += cuentas[k];
    }
    return cuentas;
}

std::optional<RutasJ2> Form8::pedirTrabajos(const std::array<int, 4>& cuentas) {
    Plataforma& plataforma = programa().plataforma();
    const int n = programa().problema().NumTrabajos();
    // Trayectoria en que ya figura cada trabajo, para no aceptarlo dos veces.
    std::vector<const Trayectoria*> ruta(static_cast<std::size_t>(n) + 1, nullptr);
    RutasJ2 rutas;
    for (std::size_t k = 0; k < kTrayectorias.size(); ++k) {
        const Trayectoria& t = kTrayectorias[k];
        for (int i = 1; i <= cuentas[k]; ++i) {
            const auto respuesta = plataforma.pedirTexto(
                this,
                QStringLiteral("Trabajo ") + QString::number(i) + QString::fromUtf8(t.pregunta),
                kTitulo);
            const QString texto = respuesta ? respuesta->trimmed() : QString();
            const auto valor = enteroEscrito(texto);
            QString aviso;
            if (!respuesta)
                aviso = QStringLiteral(
                    "Se ha cancelado la lista de trabajos: el problema no se "
                    "resuelve.");
            else if (texto.isEmpty())
                aviso = QStringLiteral(
                    "No se ha escrito el número del trabajo: el problema no "
                    "se resuelve.");
            else if (!valor)
                aviso = QStringLiteral(
                            "\"%1\" no es un número de trabajo: el problema no se "
                            "resuelve.")
                            .arg(texto);
            else if (*valor < 1 || *valor > n)
                aviso = QStringLiteral("No existe el trabajo %1: los trabajos van del 1 al %2.")
                            .arg(texto)
                            .arg(n);
            else if (const Trayectoria* antes = ruta[static_cast<std::size_t>(*valor)])
                aviso = QStringLiteral("El trabajo %1 ya está en la trayectoria %2.")
                            .arg(texto, nombre(*antes));
            if (!aviso.isEmpty()) {
                plataforma.avisar(this, aviso);
                return std::nullopt;
            }
            const auto j = static_cast<Entero>(*valor);
            ruta[static_cast<std::size_t>(j)] = &t;
            (rutas.*t.lista).push_back(j);
        }
    }
    return rutas;
}

void Form8::CmdResolver_Click() {
    if (!exigirDatos(QStringLiteral("No hay datos cargados"))) return;
    const auto cuentas = leerCuentas();
    if (!cuentas) return;
    const auto rutas = pedirTrabajos(*cuentas);
    if (!rutas) return;
    const auto cmax = ResolverJackson(programa().problema(), *rutas);
    if (!cmax) {
        rechazar(cmax.rechazo());
        return;
    }
    cmax_ = *cmax;
    Text5->setText(QString::number(cmax_));
    habilitarResultados(true);
}

void Form8::Cmd1_Click() { verMaquina(1, programa().problema().Trabajos); }

void Form8::Cmd2_Click() { verMaquina(2, programa().problema().Trabajos2); }

void Form8::CmdGrafico_Click() {
    const Problema& p = programa().problema();
    // Las filas de la tabla B de los trabajos que no pasan por la máquina 2
    // están a cero: no se dibujan.
    verDiagrama({&p.Trabajos, &p.Trabajos2}, cmax_, true);
}

}  // namespace cronavel
