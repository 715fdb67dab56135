/*
 * Checks the window that shows a problem's job table, read back through the model of the
 * QTableView named "rejilla". Each test first builds the program's problem through cargar, or
 * leaves it empty, and then opens the window with a table and a header text. The tests then check
 * several things: column headers, cell text and alignment, and widths given in twips and turned
 * into pixels by aPixeles. They also check the job-number column that stays fixed when the grid
 * scrolls, that the table is read only when the window is opened, closing through CmdVolver, and
 * how the row count is capped when the table and the problem differ in length.
 */
#include "ui/ventanas/form_datos.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "core/fichero_datos.h"
#include "entorno_qt.h"

namespace cronavel {
namespace {

class FormDatosTest : public PruebaVentanas {
protected:
    // Replaces the program's problem with one built from these jobs and then marks it as holding
    // data.
    void cargar(const std::vector<Trabajo>& trabajos) {
        CargarProblema(programa->problema(), ProblemaDeDatos(trabajos));
        programa->problema().HayDatos = true;
    }

    // Abre la ventana con la tabla A, como "&Ver datos".
    void abrir(const QString& cabecera = kCabeceraDatos) {
        programa->ventana<Form_datos>().abrir(programa->problema().Trabajos, cabecera);
    }

    // Returns nullptr while the window is closed, so helpers that dereference it assume abrir was
    // called first.
    QAbstractItemModel* modelo() {
        auto* datos = programa->abierta<Form_datos>();
        return datos ? control<QTableView>(*datos, "rejilla")->model() : nullptr;
    }

    // Reads the five columns of model row r as display text; model rows start at 0 while Trabajos
    // starts at 1, so Trabajos[2] appears in fila(1).
    QStringList fila(int r) {
        QStringList celdas;
        for (int c = 0; c < 5; ++c) celdas << modelo()->index(r, c).data().toString();
        return celdas;
    }
};

TEST_F(FormDatosTest, CabecerasYCeldasDeLaTablaA) {
    // Each job is written as number, process time and deadline, which fila(0) shows as "1", "4",
    // "-3".
    cargar({{1, 4, -3}, {2, 0, 12}});
    // Only job 2 gets a start of 4 and an end of 6, so row 0 keeps "0" "0" in the last two
    // columns.
    programa->problema().Trabajos[2].inicio = 4;
    programa->problema().Trabajos[2].fin = 6;
    abrir();
    Form_datos& datos = *programa->abierta<Form_datos>();
    EXPECT_EQ(datos.windowTitle(), "Datos");
    EXPECT_EQ(datos.cabecera(), "Datos del problema");
    ASSERT_EQ(modelo()->rowCount(), 2);
    QStringList cabeceras;
    for (int c = 0; c < 5; ++c) cabeceras << modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, (QStringList{"Trabajo", "Tiempo de proceso", "Fecha límite",
                                      "Tiempo de inicio", "Tiempo de finalización"}));
    EXPECT_EQ(fila(0), (QStringList{"1", "4", "-3", "0", "0"}));
    EXPECT_EQ(fila(1), (QStringList{"2", "0", "12", "4", "6"}));
    EXPECT_EQ(modelo()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignTop);
    auto* rejilla = control<QTableView>(datos, "rejilla");
    // Widths are fixed in twips: 750 for the job-number column and 2000 for the last column.
    EXPECT_EQ(rejilla->verticalHeader()->width(), aPixeles(750));
    EXPECT_EQ(rejilla->columnWidth(4), aPixeles(2000));
}

TEST_F(FormDatosTest, LaColumnaTrabajoEsFija) {
    std::vector<Trabajo> trabajos;
    for (int i = 0; i < 30; ++i) trabajos.push_back({static_cast<Entero>(i + 1), 4, 3});
    cargar(trabajos);
    abrir();
    Form_datos& datos = *programa->abierta<Form_datos>();
    auto* rejilla = control<QTableView>(datos, "rejilla");
    QHeaderView* fija = rejilla->verticalHeader();
    // Lets the window lay itself out and show before visibility and pixel colours are checked.
    procesarEventos();

    // El número de cada trabajo está en la columna fija, con "Trabajo" en la esquina.
    EXPECT_TRUE(fija->isVisible());
    // Model column 0 is hidden, and the job number is shown instead as vertical header text: row 0
    // shows "1" and row 29 shows "30".
    EXPECT_TRUE(rejilla->isColumnHidden(0));
    EXPECT_EQ(modelo()->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(modelo()->headerData(29, Qt::Vertical).toString(), "30");
    // The corner button is the first button child of the grid; its width must match the fixed
    // column.
    auto* esquina = rejilla->findChild<QAbstractButton*>();
    ASSERT_NE(esquina, nullptr);
    EXPECT_EQ(esquina->width(), aPixeles(750));
    const QImage imagenEsquina = esquina->grab().toImage();
    const QImage imagenFija = fija->grab().toImage();
    const QImage imagenCabecera = rejilla->horizontalHeader()->grab().toImage();
    // Con el color de las cabeceras: la esquina y la columna fija se pintan
    // como la fila de cabecera, y la esquina lleva un rótulo.
    EXPECT_EQ(imagenFija.pixelColor(aPixeles(700), 3),
              imagenCabecera.pixelColor(aPixeles(1900), 3));
    // The sample at 700 twips lies inside the 750-twip fixed column; it must match the header row
    // and differ from the colour of an ordinary cell.
    EXPECT_NE(imagenFija.pixelColor(aPixeles(700), 3), rejilla->palette().color(QPalette::Base));
    // Looks for any dark pixel (lightness below 100) in the left half of the corner, taken as the
    // drawn "Trabajo" label.
    bool rotulo = false;
    for (int x = 0; x < imagenEsquina.width() / 2; ++x)
        for (int y = 0; y < imagenEsquina.height(); ++y)
            rotulo |= imagenEsquina.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(rotulo) << "la esquina no muestra \"Trabajo\"";

    // No se selecciona como un dato.
    QTest::mouseClick(fija->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // Clicking the fixed column and the corner must leave nothing selected.
    QTest::mouseClick(esquina, Qt::LeftButton);
    EXPECT_FALSE(rejilla->selectionModel()->hasSelection());

    // Se queda en su sitio cuando la rejilla se desplaza en horizontal.
    rejilla->resize(aPixeles(3000), rejilla->height());
    // At 3000 twips the grid is narrower than its columns, so a horizontal scroll bar must appear;
    // the assert guards this.
    procesarEventos();
    QScrollBar* barra = rejilla->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    // Scrolling to the far end moves column 1 left, but the fixed column keeps its x position and
    // its width.
    const int antes = fija->mapTo(rejilla, QPoint(0, 0)).x();
    const int columnaAntes = rejilla->columnViewportPosition(1);
    barra->setValue(barra->maximum());
    procesarEventos();
    EXPECT_LT(rejilla->columnViewportPosition(1), columnaAntes);
    EXPECT_EQ(fija->mapTo(rejilla, QPoint(0, 0)).x(), antes);
    EXPECT_EQ(fija->width(), aPixeles(750));
}

TEST_F(FormDatosTest, SinTrabajosSoloCabeceras) {
    // Without cargar there are no jobs: zero rows, but all five columns still have headers.
    abrir();
    EXPECT_EQ(modelo()->rowCount(), 0);
    EXPECT_EQ(modelo()->columnCount(), 5);
}

TEST_F(FormDatosTest, LeeLaTablaSoloAlAbrir) {
    cargar({{1, 4, 3}});
    abrir(QStringLiteral("Cronavel para la máquina 2"));
    // Changed after opening, so fila(0) still shows the 4 read at opening time.
    programa->problema().Trabajos[1].proceso = 99;
    EXPECT_EQ(fila(0)[1], "4");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), "Cronavel para la máquina 2");
    // Abrirla de nuevo la rellena otra vez, con la cabecera nueva.
    abrir(kCabeceraResultados);
    // Reopening refills the rows from the current table and shows the new value, 99.
    EXPECT_EQ(fila(0)[1], "99");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), kCabeceraResultados);
}

TEST_F(FormDatosTest, VolverLaDestruyeYLaCabeceraVuelveAlDiseno) {
    abrir(kCabeceraResultados);
    // Clicking CmdVolver destroys the window once events run; the window returned by ventana
    // afterwards shows the default header.
    control<QPushButton>(*programa->abierta<Form_datos>(), "CmdVolver")->click();
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_datos>(), nullptr);
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), "Datos del problema");
}

TEST_F(FormDatosTest, SoloFilasDelProblemaQueLaTablaTenga) {
    // Las tablas B y C pueden ser aún de un problema anterior, más corto o
    // más largo que el cargado.
    cargar({{1, 4, 3}, {2, 5, 6}, {3, 1, 1}});
    Form_datos& datos = programa->ventana<Form_datos>();
    // Three jobs are loaded, so the rows are the smaller count: a 2-row table gives 2 rows and a
    // 5-row table gives 3.
    datos.abrir(TablaTrabajos(2), kCabeceraDatos);
    EXPECT_EQ(modelo()->rowCount(), 2);
    datos.abrir(TablaTrabajos(5), kCabeceraDatos);
    EXPECT_EQ(modelo()->rowCount(), 3);
}

TEST_F(FormDatosTest, ElMayorProblemaPosible) {
    // Only the process time is set, to i % 100; the last row still shows number 32767, and 32766 %
    // 100 gives "66".
    std::vector<Trabajo> trabajos(32767);
    for (int i = 0; i < 32767; ++i)
        trabajos[static_cast<std::size_t>(i)].proceso = static_cast<Entero>(i % 100);
    cargar(trabajos);
    abrir();
    ASSERT_EQ(modelo()->rowCount(), 32767);
    EXPECT_EQ(fila(32766), (QStringList{"32767", "66", "0", "0", "0"}));
}

}  // namespace
}  // namespace cronavel
