/*
 * Implements the "try a sequence" window. Its controls are built once and then adapted to the
 * chosen problem number by prepararCajas. Each button runs leerPractica for the problem's extra
 * data, evaluates the sequence boxes with EvaluarSecuencia and optionally compares the result with
 * the rule. mostrar fills the measures table, the two Gantt diagrams and the warning labels.
 * mostrar, vaciar and colocar share comparada_, which decides whether the rule diagram appears
 * under the student's one. All sizes are in twips. colocar lays out everything below the fixed top
 * again on every resize, and a change of loaded problem empties both the display and the saved
 * list.
 */
#include "ui/problemas/form_practica.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "solvers/con_delta.h"
#include "ui/base/fuentes.h"
#include "ui/base/notaciones.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

// Lo que avisa la ventana de cada problema al resolver sin datos cargados.
constexpr const char* kSinDatos[] = {
    QT_TRANSLATE_NOOP("Form_practica", "No hay archivo de datos cargado."),
    QT_TRANSLATE_NOOP("Form_practica", "No hay ningún archivo de datos cargado"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay ningún problema cargado"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay archivo de datos cargado"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay archivo de datos cargado"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay cargado ningún archivo de datos"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay ningún archico cargado"),
    QT_TRANSLATE_NOOP("Form_practica", "No hay datos cargados"),
};

// Medidas de la ventana en twips: la parte de arriba es fija; la tabla de
// medidas va a la izquierda, los diagramas a su derecha y la lista abajo,
// creciendo con la ventana.
constexpr double kAncho = 12000;
constexpr double kAlto = 11400;
constexpr double kMargen = 120;
// Everything from this height down is placed by colocar, not by crearControles, so it can follow
// the window size.
constexpr double kArribaResultados = 2040;
constexpr double kAnchoMedidas = 4200;
constexpr double kAltoMedidas = 3150;
// The list keeps this height. With the minimum height of 11400 its top ends up at 11400 - 120 -
// 1200 = 10080.
constexpr double kAltoLista = 1200;

// El diagrama de una secuencia evaluada: cada máquina con los trabajos de su
// tabla (en el problema 8, solo los que pasan por ella) y, en una máquina,
// la fecha límite de cada uno para marcar los retrasados.
Gantt GanttDe(const Evaluacion& e, const QString& problema, const QString& objetivo) {
    Gantt g;
    g.problema = problema;
    g.objetivo = objetivo;
    const auto& maquinas = e.planificacion.maquinas;
    for (std::size_t m = 0; m < maquinas.size(); ++m) {
        const TablaTrabajos& tabla = maquinas[m];
        // Indexed by job number, with slot 0 unused. Every job passes by default, except in
        // problem 8, where only the jobs listed in that machine's order do. For example,
        // ordenes[1] = {2, 4} leaves bars for jobs 2 and 4 only on machine 2.
        std::vector<bool> pasa(static_cast<std::size_t>(tabla.filas()) + 1, e.problema != 8);
        if (e.problema == 8 && m < e.ordenes.size())
            for (const int j : e.ordenes[m])
                if (j >= 1 && j <= tabla.filas()) pasa[static_cast<std::size_t>(j)] = true;
        std::vector<BarraGantt> barras;
        for (int i = 1; i <= tabla.filas(); ++i) {
            const Trabajo& t = tabla[i];
            // A job number outside 1..filas is skipped, which also keeps the index into pasa in
            // range.
            if (t.numero < 1 || t.numero > tabla.filas() ||
                !pasa[static_cast<std::size_t>(t.numero)])
                continue;
            BarraGantt b;
            b.trabajo = t.numero;
            b.inicio = t.inicio;
            b.fin = t.fin;
            // Due dates are drawn only in single-machine diagrams.
            if (maquinas.size() == 1) b.limite = t.limite;
            barras.push_back(b);
            // The horizon is the latest end time across all machines.
            g.horizonte = std::max<long long>(g.horizonte, t.fin);
        }
        g.maquinas.push_back(std::move(barras));
    }
    return g;
}

// "Cmax = 69"; en el problema 5, "F medio = 3,666667 · Tmax = 3".
QString TextoObjetivo(const Objetivo& objetivo, const Medidas& medidas, char separador) {
    QStringList partes;
    for (const Criterio c : objetivo.criterios) {
        // A single criterion is labelled with the objective's own name, while several criteria
        // each use their criterion name.
        const std::string nombre =
            objetivo.criterios.size() == 1 ? objetivo.nombre : NombreCriterio(c);
        partes << QString::fromStdString(nombre + " = " + TextoCriterio(medidas, c, separador));
    }
    return partes.join(QStringLiteral(" · "));
}

}  // namespace

Form_practica::Form_practica(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_practica"), Fondo::Elegido) {
    setWindowTitle(tr("Probar una secuencia"));
    crearControles();
    fijarTamanoCliente(kAncho, kAlto);
    // Keeps the window from showing results or saved sequences for jobs that are no longer loaded.
    connect(&programa.cambios(), &Cambios::problemaCambiado, this,
            &Form_practica::problemaCambiado);
}

QString Form_practica::faltanDatos(const Problema& p, int numero) {
    // Out-of-range numbers return an empty string, which callers read as "nothing missing".
    if (numero < 1 || numero > 8) return {};
    // El problema 7 lee su propio fichero de tres columnas, sin HayDatos.
    const bool hay =
        numero == 7 ? static_cast<bool>(TomarDatos(p, Practica{.problema = 7})) : p.HayDatos;
    // The message is chosen by position, so kSinDatos must stay in problem order 1..8.
    return hay ? QString() : tr(kSinDatos[numero - 1]);
}

void Form_practica::crearControles() {
    QWidget* a = area();
    titulo_ = crear<QLabel>(a, "Problema", rectTwips(kMargen, 60, kAncho - 2 * kMargen, 405));
    titulo_->setFont(fuente(QStringLiteral("Times New Roman"), 14.25, true));

    // Creates two boxes, at y = 540 and y = 930. prepararCajas hides the second one for problems
    // that need only one.
    for (int k = 0; k < 2; ++k) {
        const double y = 540 + 390 * k;
        auto* etiqueta = crear<QLabel>(a, k == 0 ? "LabelSecuencia" : "LabelMaquina2",
                                       rectTwips(kMargen, y + 30, 1200, 255));
        auto* caja =
            crear<QLineEdit>(a, k == 0 ? "Secuencia" : "Maquina2", rectTwips(1320, y, 5400, 285));
        etiqueta->setBuddy(caja);
        etiquetas_.push_back(etiqueta);
        cajas_.push_back(caja);
    }

    etiquetaFuncion_ =
        crear<QLabel>(a, "LabelFuncion", rectTwips(6960, 570, 1080, 255), tr("&Función:"));
    // leerPractica casts currentIndex() straight to FuncionCoste, so the item order must follow
    // that enum.
    Funcion = crear<QComboBox>(a, "Funcion", rectTwips(8040, 540, 1200, 315));
    // Las de la ventana del problema 1, en el orden de FuncionCoste.
    Funcion->addItems({QStringLiteral("Tmax"), QStringLiteral("Lmax"), QStringLiteral("Cmax"),
                       QStringLiteral("Fmax")});
    Funcion->setCurrentIndex(static_cast<int>(FuncionCoste::Lmax));
    etiquetaFuncion_->setBuddy(Funcion);
    // Shares its place with the Función label. prepararCajas shows only one of the two, for
    // problem 1 or problem 4.
    etiquetaDelta_ = crear<QLabel>(a, "LabelDelta", rectTwips(6960, 570, 1080, 255), tr("&Delta:"));
    Delta = crear<QLineEdit>(a, "Delta", rectTwips(8040, 540, 1200, 285));
    etiquetaDelta_->setBuddy(Delta);

    CmdEvaluar =
        crear<QPushButton>(a, "CmdEvaluar", rectTwips(kMargen, 1440, 1500, 420), tr("&Evaluar"));
    CmdComparar = crear<QPushButton>(a, "CmdComparar", rectTwips(1740, 1440, 2400, 420),
                                     tr("&Comparar con la regla"));
    CmdGuardar = crear<QPushButton>(a, "CmdGuardar", rectTwips(4260, 1440, 2100, 420),
                                    tr("&Guardar en la lista"));
    fijarBotonPorDefecto(CmdEvaluar);
    conectar(CmdEvaluar, &Form_practica::CmdEvaluar_Click);
    conectar(CmdComparar, &Form_practica::CmdComparar_Click);
    conectar(CmdGuardar, &Form_practica::CmdGuardar_Click);

    // Created with an empty rectangle because colocar sets its geometry at the end of
    // crearControles.
    Medidas = crear<QTableWidget>(a, "Medidas", QRect());
    Medidas->setColumnCount(2);
    Medidas->setHorizontalHeaderLabels({tr("Tu secuencia"), tr("Regla")});
    Medidas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Medidas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Medidas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    comparacion_ = crear<QLabel>(a, "Comparacion", QRect());
    comparacion_->setWordWrap(true);
    comparacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    comparacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Aviso = crear<QLabel>(a, "Aviso", QRect());
    Aviso->setWordWrap(true);
    Aviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Aviso->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Ctrl+C copia el diagrama con el foco en él y la lista con el foco en
    // la lista.
    const auto diagrama = [&](const char* nombre, GraficoGantt*& grafico) {
        auto* sup = crear<Superficie>(a, nombre, QRect());
        // Strong focus lets the diagram take focus, so the widget-scoped shortcuts of its
        // MenuDibujo can fire.
        sup->setFocusPolicy(Qt::StrongFocus);
        grafico = new GraficoGantt(*sup, ColoresDelPrograma(programa()));
        new MenuDibujo(*sup, programa().plataforma(), Qt::WidgetShortcut);
        return sup;
    };
    Tuya = diagrama("Tuya", graficoTuya_);
    Regla = diagrama("Regla", graficoRegla_);

    etiquetaLista_ = crear<QLabel>(a, "LabelLista", QRect(), tr("Secuencias guardadas:"));
    Lista = crear<QListWidget>(a, "Lista", QRect());
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    etiquetaLista_->setBuddy(Lista);
    auto* copiar = new QAction(tr("&Copiar"), Lista);
    copiar->setObjectName(QStringLiteral("mnuCopiarLista"));
    copiar->setShortcut(QKeySequence::Copy);
    // The widget-scoped shortcut makes Ctrl+C copy the list only while the list has focus.
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, [this] { protegido([this] { copiarLista(); }); });
    Lista->addAction(copiar);
    Lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Must run last, because it places widgets created above.
    colocar();
}

void Form_practica::colocar() {
    // The layout never shrinks below the design size. A smaller area overflows rather than
    // squeezing the widgets.
    const double ancho = std::max(kAncho, aTwips(area()->width()));
    const double alto = std::max(kAlto, aTwips(area()->height()));
    const double arribaLista = alto - kMargen - kAltoLista;
    Medidas->setGeometry(rectTwips(kMargen, kArribaResultados, kAnchoMedidas, kAltoMedidas));
    const double abajoMedidas = kArribaResultados + kAltoMedidas + kMargen;
    comparacion_->setGeometry(rectTwips(kMargen, abajoMedidas, kAnchoMedidas, 900));
    // At the minimum size the warning label starts at 2040 + 3150 + 120 + 960 = 6270 and is 10080
    // - 300 - 5310 - 960 = 3510 twips tall.
    Aviso->setGeometry(rectTwips(kMargen, abajoMedidas + 960, kAnchoMedidas,
                                 arribaLista - 300 - abajoMedidas - 960));
    const double izquierda = kMargen + kAnchoMedidas + kMargen;
    const double anchoDiagrama = ancho - izquierda - kMargen;
    // At the minimum size this is 10080 - 300 - 120 - 2040 = 7620. After a comparison each diagram
    // gets (7620 - 120) / 2 = 3750.
    const double altoDiagramas = arribaLista - 300 - kMargen - kArribaResultados;
    if (comparada_) {
        const double mitad = (altoDiagramas - kMargen) / 2;
        Tuya->fijarLugar(izquierda, kArribaResultados, anchoDiagrama, mitad);
        Regla->fijarLugar(izquierda, kArribaResultados + mitad + kMargen, anchoDiagrama, mitad);
    } else {
        Tuya->fijarLugar(izquierda, kArribaResultados, anchoDiagrama, altoDiagramas);
    }
    // Uses the comparada_ value just set by mostrar or vaciar, so the rule diagram is hidden
    // whenever there is no comparison.
    Regla->setVisible(comparada_);
    etiquetaLista_->setGeometry(rectTwips(kMargen, arribaLista - 300, 3000, 255));
    Lista->setGeometry(rectTwips(kMargen, arribaLista, ancho - 2 * kMargen, kAltoLista));
}

void Form_practica::resizeEvent(QResizeEvent* e) {
    Ventana::resizeEvent(e);
    colocar();
}

void Form_practica::abrir(int numero) {
    // Reopening the same problem keeps the results and the saved list; only a different number
    // resets them.
    if (numero != problema_) {
        problema_ = numero;
        prepararCajas();
        vaciar();
        Lista->clear();
    }
    mostrarDelante();
    cajas_.front()->setFocus();
}

QString Form_practica::tituloProblema() const {
    return tr("Problema %1: %2")
        .arg(problema_)
        .arg(NotacionDe(QStringLiteral("Form%1").arg(problema_)));
}

void Form_practica::prepararCajas() {
    titulo_->setText(tituloProblema());
    // cajas_ always has two boxes. Only the first cajas.size() of them are shown and labelled.
    const std::vector<Caja> cajas = CajasDelProblema(problema_);
    // Los nombres de objeto siguen a los de las cajas: "Secuencia", o
    // "Maquina1" y "Maquina2".
    cajas_[0]->setObjectName(problema_ == 8 ? QStringLiteral("Maquina1")
                                            : QStringLiteral("Secuencia"));
    for (std::size_t k = 0; k < cajas_.size(); ++k) {
        const bool usada = k < cajas.size();
        etiquetas_[k]->setVisible(usada);
        cajas_[k]->setVisible(usada);
        if (usada)
            etiquetas_[k]->setText(QString::fromStdString(cajas[k].nombre) + QLatin1Char(':'));
    }
    // The cost function is offered only for problem 1 and Delta only for problem 4, matching what
    // leerPractica reads.
    etiquetaFuncion_->setVisible(problema_ == 1);
    Funcion->setVisible(problema_ == 1);
    etiquetaDelta_->setVisible(problema_ == 4);
    Delta->setVisible(problema_ == 4);
    const std::vector<Criterio> criterios = CriteriosDelProblema(problema_);
    // Each row is one criterion of the problem, in the order mostrar fills them.
    Medidas->setRowCount(static_cast<int>(criterios.size()));
    QStringList nombres;
    for (const Criterio c : criterios) nombres << QString::fromStdString(NombreCriterio(c));
    Medidas->setVerticalHeaderLabels(nombres);
}

std::optional<Practica> Form_practica::leerPractica() {
    Practica practica{.problema = problema_};
    const Problema& p = programa().problema();
    // The other problems leave the Practica defaults.
    if (problema_ == 1) practica.coste = static_cast<FuncionCoste>(Funcion->currentIndex());
    if (problema_ == 4) {
        auto delta = LeerDelta(Delta->text().toStdString(), separadorDecimal());
        if (!delta) {
            rechazar(delta.rechazo());
            return std::nullopt;
        }
        practica.delta = *delta;
    }
    // Problems 2 and 8 take their chains or routes from the loaded problem, and a rejection there
    // stops before any sequence is evaluated.
    if (problema_ == 2) {
        auto cadenas = CadenasDeLaTabla(p);
        if (!cadenas) {
            rechazar(cadenas.rechazo());
            return std::nullopt;
        }
        practica.cadenas = std::move(*cadenas);
    }
    if (problema_ == 8) {
        auto rutas = RutasDelProblema(p);
        if (!rutas) {
            rechazar(rutas.rechazo());
            return std::nullopt;
        }
        practica.rutas = std::move(*rutas);
    }
    return practica;
}

std::optional<std::pair<Practica, Evaluacion>> Form_practica::evaluar() {
    auto practica = leerPractica();
    if (!practica) return std::nullopt;
    std::vector<std::string> textos;
    // Only the boxes shown for the problem are read, in the order of CajasDelProblema.
    for (std::size_t k = 0; k < CajasDelProblema(problema_).size(); ++k)
        textos.push_back(cajas_[k]->text().toStdString());
    auto e = EvaluarSecuencia(programa().problema(), *practica, textos);
    if (!e) {
        rechazar(e.rechazo());
        return std::nullopt;
    }
    // The practice is returned alongside the evaluation because mostrar and CompararConRegla need
    // the objective it defines.
    return std::pair{std::move(*practica), std::move(*e)};
}

void Form_practica::rechazar(const Rechazo& r) {
    QWidget* foco = nullptr;
    // A sequence error focuses its box by 1-based number, so r.numero 2 selects the second box. A
    // Delta error focuses Delta. Anything else gets no focus and an exclamation icon.
    if (r.dato == Dato::Secuencia && r.numero >= 1 &&
        static_cast<std::size_t>(r.numero) <= cajas_.size())
        foco = cajas_[static_cast<std::size_t>(r.numero) - 1];
    else if (r.dato == Dato::Delta)
        foco = Delta;
    // Lo escrito se corrige en su caja; lo que falta de los datos, en otra ventana.
    programa().plataforma().avisar(this, QString::fromStdString(r.motivo),
                                   foco ? Icono::Informacion : Icono::Exclamacion);
    if (foco) foco->setFocus();
}

void Form_practica::CmdEvaluar_Click() {
    const auto evaluada = evaluar();
    if (!evaluada) return;
    mostrar(evaluada->first, evaluada->second, nullptr);
}

void Form_practica::CmdComparar_Click() {
    const auto evaluada = evaluar();
    if (!evaluada) return;
    const auto& [practica, tuya] = *evaluada;
    // Compares the same evaluation that was just computed, so both columns describe the same
    // sequence.
    const auto c = CompararConRegla(programa().problema(), practica, tuya, separadorDecimal());
    if (!c) {
        // The student's evaluation is still shown before the comparison error is reported.
        mostrar(practica, tuya, nullptr);
        rechazar(c.rechazo());
        return;
    }
    mostrar(practica, tuya, &*c);
}

void Form_practica::CmdGuardar_Click() {
    const auto evaluada = evaluar();
    if (!evaluada) return;
    mostrar(evaluada->first, evaluada->second, nullptr);
    // The new line is appended and selected, so the list keeps every saved sequence in order until
    // the problem changes.
    Lista->addItem(QString::fromStdString(TextoEvaluacion(evaluada->second, separadorDecimal())));
    Lista->setCurrentRow(Lista->count() - 1);
}

void Form_practica::mostrar(const Practica& practica, const Evaluacion& tuya,
                            const Comparacion* comparacion) {
    const std::vector<Criterio> criterios = CriteriosDelProblema(problema_);
    const std::vector<Criterio> destacar = ObjetivoDe(practica).criterios;
    const char sep = separadorDecimal();
    for (std::size_t i = 0; i < criterios.size(); ++i) {
        const Criterio c = criterios[i];
        // The criteria of the chosen objective are drawn bold on a pale yellow background in both
        // columns and in the row header.
        const bool destacada = std::find(destacar.begin(), destacar.end(), c) != destacar.end();
        const auto celda = [&](int columna, const Evaluacion* e) {
            auto* item = new QTableWidgetItem(
                e ? QString::fromStdString(TextoCriterio(e->planificacion.medidas, c, sep))
                  : QString());
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (destacada) {
                QFont negrita = item->font();
                negrita.setBold(true);
                item->setFont(negrita);
                item->setBackground(QColor(255, 244, 190));
            }
            Medidas->setItem(static_cast<int>(i), columna, item);
        };
        celda(0, &tuya);
        // Without a comparison this cell is left empty and the column is hidden a few lines below.
        celda(1, comparacion ? &comparacion->regla : nullptr);
        // The header item may be null, so its bold state is set only when it exists.
        if (QTableWidgetItem* cabecera = Medidas->verticalHeaderItem(static_cast<int>(i))) {
            QFont f = cabecera->font();
            f.setBold(destacada);
            cabecera->setFont(f);
        }
    }
    Medidas->setColumnHidden(1, !comparacion);
    const Objetivo objetivo = ObjetivoDe(practica);
    Gantt suyo = GanttDe(tuya, tr("Tu secuencia · %1").arg(tituloProblema()),
                         TextoObjetivo(objetivo, tuya.planificacion.medidas, sep));
    if (comparacion) {
        Gantt deLaRegla =
            GanttDe(comparacion->regla, tr("Regla · %1").arg(tituloProblema()),
                    TextoObjetivo(objetivo, comparacion->regla.planificacion.medidas, sep));
        // El mismo eje del tiempo en los dos, para comparar las barras a ojo.
        suyo.horizonte = deLaRegla.horizonte = std::max(suyo.horizonte, deLaRegla.horizonte);
        graficoRegla_->mostrar(std::move(deLaRegla));
    }
    graficoTuya_->mostrar(std::move(suyo));
    // Must be set before colocar so the layout can split the diagram area.
    comparada_ = comparacion != nullptr;
    colocar();
    comparacion_->setText(comparacion ? QString::fromStdString(comparacion->linea) : QString());
    // An empty noPermitida text clears the warning from the previous run.
    Aviso->setText(QString::fromStdString(tuya.noPermitida));
}

// Empty Gantts clear both diagrams. Resetting comparada_ before colocar gives the student's
// diagram the full height again.
void Form_practica::vaciar() {
    Medidas->clearContents();
    Medidas->setColumnHidden(1, true);
    comparacion_->clear();
    Aviso->clear();
    graficoTuya_->mostrar(Gantt{});
    graficoRegla_->mostrar(Gantt{});
    comparada_ = false;
    colocar();
}

void Form_practica::problemaCambiado() {
    // Lo mostrado y lo guardado era de los trabajos de antes.
    vaciar();
    Lista->clear();
}

void Form_practica::copiarLista() {
    QStringList lineas;
    for (int i = 0; i < Lista->count(); ++i) lineas << Lista->item(i)->text();
    // Every line ends with a newline, including the last, so an empty list copies a single
    // newline.
    QGuiApplication::clipboard()->setText(lineas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace cronavel
