/*
 * Builds the manual-entry window for job data. calcularDisposicion places, in twips, each job's
 * label and its two boxes by shifting hidden templates across a grid five cells wide, and works
 * out the window height and the button row. The constructor creates only the templates and the
 * buttons. abrir runs Form_Load the first time only; Form_Load builds the controls for n jobs,
 * puts them in a FilasDesplazables band and sizes the window through ajustarAlto, which runs again
 * once the real window frame is known. CmdAceptar_Click reads every box, offers to save, and then
 * loads the new problem.
 */
#include "ui/ventanas/form_introducir.h"

#include <algorithm>

#include "core/leer_trabajos.h"

#include "ui/base/filas_desplazables.h"
#include "ui/base/fuentes.h"
#include "ui/base/motivos.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/ficheros/util.h"

namespace cronavel {

namespace {

constexpr int kAncho = 7200;
constexpr int kPorFila = 5;
constexpr int kAnchoCelda = 1415;
constexpr int kAltoCelda = 845;
// Outer height of a window with a single row; each further row adds kAltoCelda.
constexpr int kAltoUnaFila = 2885;
constexpr int kArribaBotonesSinFilas = 1080;
constexpr int kAltoBoton = 495;
// Separación mínima entre los botones y el borde inferior cuando el marco de
// la ventana es tan alto que la altura calculada no deja sitio para ellos.
constexpr int kMargenInferior = 60;
// Si no cabe en la pantalla, la banda desplazable de las filas empieza y
// acaba a esta distancia de ellas.
constexpr int kMargenBanda = 120;

constexpr LugarTwips kPlantillaEtiqueta{480, 840, 855, 255};
constexpr LugarTwips kPlantillaProceso{240, 1200, 495, 285};
constexpr LugarTwips kPlantillaLimite{840, 1200, 495, 285};

// 180 / 5 gives 36 rows. The asserts check at compile time that, at that size, the outer height
// (2885 + 845 * 35 = 32460) and the bottom of the buttons (1080 + 845 * 36 + 495 = 31995) stay
// within kEnteroMax.
constexpr int kMaxFilas = kMaxTrabajosIntroducir / kPorFila;
static_assert(kAltoUnaFila + kAltoCelda * (kMaxFilas - 1) <= kEnteroMax);
static_assert(kArribaBotonesSinFilas + kAltoCelda * kMaxFilas + kAltoBoton <= kEnteroMax);

QRect aRect(const LugarTwips& l) { return rectTwips(l.izquierda, l.arriba, l.ancho, l.alto); }

LugarTwips desplazado(LugarTwips l, int dx, int dy) {
    l.izquierda += dx;
    l.arriba += dy;
    return l;
}

// Gives control-array names such as "Caja(4)", so object names keep the same indices as the
// vectors.
QByteArray nombreElemento(const char* matriz, int indice) {
    return QByteArray(matriz) + '(' + QByteArray::number(indice) + ')';
}

}  // namespace

DisposicionEntrada calcularDisposicion(int n) {
    DisposicionEntrada d;
    // Rounds up the division: 7 jobs give 1 + 1 = 2 rows, and 10 jobs give exactly 2.
    d.filas = n / kPorFila + (n % kPorFila != 0 ? 1 : 0);
    d.altoVentana = kAltoUnaFila + kAltoCelda * (d.filas - 1);
    d.arribaBotones = kArribaBotonesSinFilas + kAltoCelda * d.filas;
    // The vectors have n + 1 and 2n + 2 slots, so job k reads etiquetas[k], cajas[2k] and cajas[2k
    // + 1] directly. Slot 0 and box slot 1 hold the template positions.
    d.etiquetas.assign(static_cast<std::size_t>(n) + 1, {});
    d.cajas.assign(2 * static_cast<std::size_t>(n) + 2, {});
    d.etiquetas[0] = kPlantillaEtiqueta;
    d.cajas[0] = kPlantillaProceso;
    d.cajas[1] = kPlantillaLimite;
    for (int k = 1; k <= n; ++k) {
        // Job k sits in column (k - 1) % 5 and row (k - 1) / 5. For k = 7, dx = 1415 and dy = 845,
        // which puts Etiqueta(7) at (1895, 1685).
        const int dx = kAnchoCelda * ((k - 1) % kPorFila);
        const int dy = kAltoCelda * ((k - 1) / kPorFila);
        const auto i = static_cast<std::size_t>(k);
        d.etiquetas[i] = desplazado(kPlantillaEtiqueta, dx, dy);
        d.cajas[2 * i] = desplazado(kPlantillaProceso, dx, dy);
        d.cajas[2 * i + 1] = desplazado(kPlantillaLimite, dx, dy);
    }
    return d;
}

Form_introducir::Form_introducir(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_introducir"), Fondo::Elegido) {
    setWindowTitle(tr("Introducir"));
    sinMaximizar();
    QWidget* a = area();
    Label1 =
        crear<QLabel>(a, "Label1", rectTwips(120, 120, 6735, 255),
                      tr("Introduce para cada trabajo el tiempo de proceso y la fecha límite."));
    Label1->setFont(fuente(QStringLiteral("MS Sans Serif"), 9.75));

    // Plantillas ocultas de las matrices de controles: los elementos que se
    // crean al abrir toman su tamaño y su aspecto.
    Etiqueta.push_back(crear<QLabel>(a, "Etiqueta(0)", aRect(kPlantillaEtiqueta), tr("Trabajo 1")));
    Caja.push_back(crear<QLineEdit>(a, "Caja(0)", aRect(kPlantillaProceso)));
    Caja.push_back(crear<QLineEdit>(a, "Caja(1)", aRect(kPlantillaLimite)));
    Etiqueta[0]->hide();
    Caja[0]->hide();
    Caja[1]->hide();

    // The buttons start where a single row would put them; Form_Load moves them once n is known.
    const int arriba = kArribaBotonesSinFilas + kAltoCelda;
    CmdAceptar = crear<QPushButton>(a, "CmdAceptar", rectTwips(1920, arriba, 1095, kAltoBoton),
                                    tr("&Aceptar"));
    CmdCancelar = crear<QPushButton>(a, "CmdCancelar", rectTwips(4320, arriba, 1215, kAltoBoton),
                                     tr("&Cancelar"));
    fijarBotonPorDefecto(CmdAceptar);
    fijarBotonCancelar(CmdCancelar);
    conectar(CmdAceptar, &Form_introducir::CmdAceptar_Click);
    conectar(CmdCancelar, &Form_introducir::CmdCancelar_Click);
    fijarTamanoCliente(kAncho, kAltoUnaFila);
}

void Form_introducir::abrir(Entero n) {
    // n_ == 0 means the controls are not built yet. Later calls ignore n, so the boxes always
    // match n_. Focus goes to the first process box only on that first open.
    const bool nueva = n_ == 0;
    if (nueva) {
        n_ = n;
        Form_Load();
    }
    mostrarDelante();
    if (nueva) Caja[2]->setFocus();
}

void Form_introducir::Form_Load() {
    disposicion_ = calcularDisposicion(n_);
    QWidget* a = area();
    QWidget* anterior = nullptr;
    for (int k = 1; k <= n_; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* etiqueta = crear<QLabel>(a, nombreElemento("Etiqueta", k).constData(),
                                       aRect(disposicion_.etiquetas[i]), tr("Trabajo %1").arg(k));
        etiqueta->setFont(Etiqueta[0]->font());
        Etiqueta.push_back(etiqueta);
        // Each job adds its process box, then its limit box, and the tab order follows the same
        // sequence.
        for (int c = 2 * k; c <= 2 * k + 1; ++c) {
            auto* caja = crear<QLineEdit>(a, nombreElemento("Caja", c).constData(),
                                          aRect(disposicion_.cajas[static_cast<std::size_t>(c)]));
            caja->setFont(Caja[0]->font());
            Caja.push_back(caja);
            if (anterior) setTabOrder(anterior, caja);
            anterior = caja;
        }
    }
    // The band gets every job control except the templates, plus the two buttons. It runs from 120
    // twips above the template label row to 120 twips below the last box.
    std::vector<QWidget*> filas(Etiqueta.begin() + 1, Etiqueta.end());
    filas.insert(filas.end(), Caja.begin() + 2, Caja.end());
    const LugarTwips& ultima = disposicion_.cajas.back();
    filas_ = new FilasDesplazables(a, kPlantillaEtiqueta.arriba - kMargenBanda,
                                   ultima.arriba + ultima.alto + kMargenBanda, std::move(filas),
                                   {CmdAceptar, CmdCancelar});
    setTabOrder(anterior, CmdAceptar);
    setTabOrder(CmdAceptar, CmdCancelar);
    // arribaBotones is converted to pixels here; the x position set by the constructor is kept.
    CmdAceptar->move(CmdAceptar->x(), aPixeles(disposicion_.arribaBotones));
    CmdCancelar->move(CmdCancelar->x(), aPixeles(disposicion_.arribaBotones));
    // Con el marco que se conozca ahora; al centrarla se ajusta de nuevo en
    // cuanto el gestor de ventanas ponga el suyo (alConocerMarco).
    ajustarAlto(marco());
}

void Form_introducir::alConocerMarco(const QMargins& marco) { ajustarAlto(marco); }

void Form_introducir::ajustarAlto(const QMargins& margenes) {
    // Before Form_Load there are no rows to fit, so nothing is done.
    if (disposicion_.filas == 0) return;
    const int marco = margenes.top() + margenes.bottom();
    // An unchanged frame height causes no resize. marcoAplicado_ starts empty, so the first call
    // always applies.
    if (marcoAplicado_ == marco) return;
    marcoAplicado_ = marco;
    // En píxeles enteros, para que el alto exterior sea exactamente el calculado.
    const double cliente =
        std::max(aTwips(aPixeles(disposicion_.altoVentana) - marco),
                 static_cast<double>(disposicion_.arribaBotones + kAltoBoton + kMargenInferior));
    const QSizeF tamano = filas_->ajustar({kAncho, cliente}, marco);
    fijarTamanoCliente(tamano.width(), tamano.height());
}

void Form_introducir::CmdAceptar_Click() {
    // Todas las cajas se leen antes de tocar nada: una caja vacía o no válida
    // deja el problema anterior intacto.
    std::vector<TrabajoEscrito> escritos;
    // Job i is read from boxes 2i and 2i + 1.
    for (int i = 1; i <= n_; ++i)
        escritos.push_back({Caja[static_cast<std::size_t>(2 * i)]->text().toStdString(),
                            Caja[static_cast<std::size_t>(2 * i + 1)]->text().toStdString()});
    auto leidos = LeerTrabajosEscritos(escritos, separadorDecimal());
    if (!leidos) {
        const Rechazo& r = leidos.rechazo();
        programa().plataforma().avisar(this, textoDelMotivo(r));
        // Focus goes to the rejected box. The limit box is the odd one, so a bad limit for job 3
        // selects Caja(7).
        Caja.at(static_cast<std::size_t>(2 * r.numero + (r.dato == Dato::Limite ? 1 : 0)))
            ->setFocus();
        return;
    }
    TablaTrabajos tabla = std::move(*leidos);
    CmdCancelar->setText(tr("&Volver"));
    // Because of the short-circuit, the save dialog only opens after a yes. guardado is false when
    // the user declines or when GuardarFichero returns false.
    const bool guardado =
        programa().plataforma().preguntar(this, tr("¿Desea guardar los datos a un fichero?")) &&
        GuardarFichero(programa(), this, CommonDialog1, tabla);
    programa().cargarProblema(
        ProblemaNuevo(std::move(tabla)),
        guardado ? QString::fromStdString(programa().problema().NombreFichero) : tr("En memoria"));
}

void Form_introducir::CmdCancelar_Click() { close(); }

}  // namespace cronavel
