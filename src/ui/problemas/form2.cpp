/*
 * Window for problem 2. It reads one chain of jobs per row and solves the mean flow time when jobs
 * come in chains. The row count n_ comes from the shared problem's NumCadenas when the window is
 * built. Hidden template controls at index 0 of Etiqueta and Caja are copied into rows 1 to n_,
 * the buttons are placed below the last row, and the rows and buttons are handed to a
 * FilasDesplazables. The window height is derived from n_ in twips and adjusted again once the
 * window manager's frame is known.
 */
#include "ui/problemas/form2.h"

#include <QEvent>
#include <algorithm>

#include "core/fin_programa.h"
#include "core/ordenar.h"
#include "solvers/cadenas.h"
#include "solvers/pasos_cadenas.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/filas_desplazables.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"

namespace cronavel {

namespace {

// Layout in twips: the width, the height of each row, the height with no rows, the top of row 1,
// and the distance from the bottom edge up to the tops of the buttons.
constexpr int kAncho = 4905;
constexpr int kAltoFila = 385;
constexpr int kAltoSinFilas = 2400;
constexpr int kArribaFilas = 1200;
constexpr int kBotonesSobreElBorde = 1100;
constexpr int kAltoBoton = 495;
constexpr int kAltoCaja = 285;
// Separación mínima entre los botones y el borde inferior cuando el marco de
// la ventana es tan alto que la altura del diseño no deja sitio para ellos.
constexpr int kMargenInferior = 60;
// La banda de las filas empieza y acaba a media distancia de lo que la rodea.
constexpr int kMargenBanda = 60;

// The tallest window, kMaxCadenas rows of 385 plus 2400, must fit in Entero.
static_assert(kMaxCadenas * kAltoFila + kAltoSinFilas <= kEnteroMax);

// For example, nombreElemento("Caja", 3) gives "Caja(3)".
QByteArray nombreElemento(const char* matriz, int indice) {
    return QByteArray(matriz) + '(' + QByteArray::number(indice) + ')';
}

// Row 1 starts at 1200 twips, and row 3 at 2*385 + 1200 = 1970.
int arribaFila(int i) { return (i - 1) * kAltoFila + kArribaFilas; }

}  // namespace

Form2::Form2(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form2"), tr("Problema 2")),
      // La principal solo deja pasar de 1 a 78; el límite protege el alto.
      n_(std::clamp<Entero>(programa.problema().NumCadenas, 1, kMaxCadenas)) {
    crearControles();
    Form_Load();
}

void Form2::crearControles() {
    QWidget* a = area();
    crearTitulo("Label1", rectTwips(120, 120, 4575, 375),
                tr("1 | | F medio con trabajos en cadenas"));
    auto* explicacion = crear<QLabel>(
        a, "Label2", rectTwips(240, 600, 4455, 495),
        tr("Introduce los trabajos pertenecientes a cada cadena separados por espacios"));
    explicacion->setFont(fuente(QStringLiteral("MS Sans Serif"), 9.75));
    explicacion->setWordWrap(true);
    explicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Plantillas ocultas de las matrices de controles: los elementos que se
    // crean al abrir toman su tamaño y su aspecto.
    Etiqueta.push_back(
        crear<QLabel>(a, "Etiqueta(0)", rectTwips(240, kArribaFilas, 855, 255), tr("Cadena 1")));
    Caja.push_back(crear<QLineEdit>(a, "Caja(0)", rectTwips(1200, kArribaFilas, 3495, kAltoCaja)));
    // The templates stay hidden at index 0, so Caja[i] and Etiqueta[i] are row i.
    Etiqueta[0]->hide();
    Caja[0]->hide();

    CmdResolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(120, 0, 1095, kAltoBoton), tr("&Resolver"));
    CmdTexto = crear<BotonMultilinea>(a, "CmdTexto", rectTwips(1320, 0, 1095, kAltoBoton),
                                      tr("&Ver en modo texto"));
    CmdGrafico = crear<BotonMultilinea>(a, "CmdGrafico", rectTwips(2520, 0, 1095, kAltoBoton),
                                        tr("Ver en modo &gráfico"));
    CmdCancelar = crearCancelar(rectTwips(3720, 0, 1095, kAltoBoton));
    fijarResultados({CmdTexto, CmdGrafico});

    conectar(CmdResolver, &Form2::CmdResolver_Click);
    conectar(CmdTexto, &Form2::CmdTexto_Click);
    conectar(CmdGrafico, &Form2::CmdGrafico_Click);
}

// For n_ = 5 this gives 5*385 + 2400 = 4325 twips, and the buttons start at 4325 - 1100 = 3225.
int Form2::altoVentana() const { return n_ * kAltoFila + kAltoSinFilas; }

int Form2::arribaBotones() const { return altoVentana() - kBotonesSobreElBorde; }

void Form2::Form_Load() {
    QWidget* a = area();
    std::vector<QWidget*> filas;
    QWidget* anterior = nullptr;
    for (int i = 1; i <= n_; ++i) {
        // Each row copies its geometry and font from the templates and then moves down to its own
        // top.
        auto* etiqueta = crear<QLabel>(a, nombreElemento("Etiqueta", i).constData(),
                                       Etiqueta[0]->geometry(), tr("Cadena %1").arg(i));
        etiqueta->setFont(Etiqueta[0]->font());
        etiqueta->move(etiqueta->x(), aPixeles(arribaFila(i)));
        auto* caja =
            crear<QLineEdit>(a, nombreElemento("Caja", i).constData(), Caja[0]->geometry());
        caja->setFont(Caja[0]->font());
        caja->move(caja->x(), aPixeles(arribaFila(i)));
        etiqueta->setBuddy(caja);
        Etiqueta.push_back(etiqueta);
        Caja.push_back(caja);
        filas.push_back(etiqueta);
        filas.push_back(caja);
        // The tab order runs through the row boxes in order and then through the four buttons.
        if (anterior) setTabOrder(anterior, caja);
        anterior = caja;
    }
    setTabOrder(anterior, CmdResolver);
    setTabOrder(CmdResolver, CmdTexto);
    setTabOrder(CmdTexto, CmdGrafico);
    setTabOrder(CmdGrafico, CmdCancelar);
    for (QPushButton* b : {CmdResolver, CmdTexto, CmdGrafico, CmdCancelar})
        b->move(b->x(), aPixeles(arribaBotones()));
    // The band runs from 60 twips above row 1 to 60 below the last box. For n_ = 5 that is 1140 to
    // 2740 + 285 + 60 = 3085.
    filas_ = new FilasDesplazables(a, kArribaFilas - kMargenBanda,
                                   arribaFila(n_) + kAltoCaja + kMargenBanda, std::move(filas),
                                   {CmdResolver, CmdTexto, CmdGrafico, CmdCancelar});
    // Con el marco que se conozca ahora; al centrarla se ajusta de nuevo en
    // cuanto el gestor de ventanas ponga el suyo (alConocerMarco).
    ajustarAlto(marco());
}

void Form2::abrir() {
    VentanaProblema::abrir();
    // The constructor already built the rows and n_ is at least 1, so Caja[1] always exists here.
    Caja[1]->setFocus();
}

void Form2::alConocerMarco(const QMargins& marco) { ajustarAlto(marco); }

void Form2::ajustarAlto(const QMargins& margenes) {
    // filas_ is null before Form_Load. marcoAplicado_ skips the work when the frame height has not
    // changed.
    if (!filas_) return;
    const int marco = margenes.top() + margenes.bottom();
    if (marcoAplicado_ == marco) return;
    marcoAplicado_ = marco;
    // The client height is the design height minus the frame, but never less than the bottom of
    // the buttons plus the margin. For n_ = 5 that floor is 3225 + 495 + 60 = 3780.
    const double cliente =
        std::max(altoVentana() - aTwips(marco),
                 static_cast<double>(arribaBotones() + kAltoBoton + kMargenInferior));
    const QSizeF tamano = filas_->ajustar({kAncho, cliente}, marco);
    fijarTamanoCliente(tamano.width(), tamano.height());
}

void Form2::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay ningún archivo de datos cargado"))) return;
    std::vector<std::string> textos;
    for (int i = 1; i <= n_; ++i)
        textos.push_back(Caja[static_cast<std::size_t>(i)]->text().toStdString());
    Problema& p = programa().problema();
    const auto cadenas = LeerCadenas(textos, p.NumTrabajos(), separadorDecimal());
    if (!cadenas) {
        // The rejection's number names the faulty row. Out of range, no box gets the focus.
        const int j = cadenas.rechazo().numero;
        rechazar(cadenas.rechazo(), Icono::Informacion,
                 j >= 1 && j <= n_ ? Caja[static_cast<std::size_t>(j)] : nullptr);
        return;
    }
    auto pasos = std::make_shared<PasosCadenas>();
    const auto fin = ResolverCadenas(p, *cadenas, pasos.get());
    if (!fin) {
        rechazar(fin.rechazo(), Icono::Informacion);
        return;
    }
    // Las cajas muestran lo que se leyó, sin los blancos del final.
    for (int i = 1; i <= n_; ++i) {
        QLineEdit* caja = Caja[static_cast<std::size_t>(i)];
        QString texto = caja->text();
        while (texto.endsWith(u' ') || texto.endsWith(u'\t')) texto.chop(1);
        if (texto != caja->text()) caja->setText(texto);
    }
    habilitarResultados(true);
    fijarPasos(std::move(pasos));
}

void Form2::CmdTexto_Click() {
    Problema& p = programa().problema();
    // Sorts the shared job list by completion time before the text view is shown, so the order
    // stays changed afterwards.
    OrdenarPorFin(p, p.Trabajos);
    verResultados();
}

void Form2::CmdGrafico_Click() {
    const Problema& p = programa().problema();
    // The diagram title shows the mean flow time of the current job list.
    verDiagrama({&p.Trabajos}, tr("F medio = ") + formatoDobleQt(FlujoMedio(p, p.Trabajos)));
}

}  // namespace cronavel
