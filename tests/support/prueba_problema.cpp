/*
 * Helpers for the problem-window tests: they write input files into the temporary folder and open
 * them through the main window's open button, build job data, check how truncated values are
 * shown, and read back what the data grid and the Gantt chart display. Each Gantt reader looks up
 * the open Form_Gantt on every call and works from its surface primitives, turning box coordinates
 * into band and time units through the chart's scale. dibujo returns an empty list when no chart
 * is open, so the readers built on it simply find nothing.
 */
#include "prueba_problema.h"

#include <QFile>
#include <QTableView>
#include <cmath>

#include "ui/dibujo/form_gantt.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {

void PruebaProblema::cargar(const QByteArray& contenido) {
    const QString ruta = carpeta.filePath(QStringLiteral("datos.in"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    // plataforma.ficherosAbrir supplies the path that the next open request receives, so clicking
    // CmdAbrir loads this file without asking the user.
    plataforma.ficherosAbrir = {ruta};
    control<QPushButton>(principal(), "CmdAbrir")->click();
    ASSERT_TRUE(problema().HayDatos);
}

// Produces a count line and then one "time limit" line per job, each ending in CRLF; for example
// n=3, proceso=2, ultimo=5, limite=9 gives "3", "2 9", "2 9", "5 9".
QByteArray PruebaProblema::unoMasLargo(int n, int proceso, int ultimo, int limite) {
    QByteArray datos = QByteArray::number(n) + "\r\n";
    for (int k = 1; k <= n; ++k)
        datos += QByteArray::number(k < n ? proceso : ultimo) + ' ' + QByteArray::number(limite) +
                 "\r\n";
    return datos;
}

void PruebaProblema::seVeDesdeElPrincipio(const QString& valor, const QString& visto,
                                          const QString& principio) {
    EXPECT_TRUE(visto.startsWith(principio)) << visto.toStdString();
    // An exact match needs no ellipsis; otherwise the text shown must be a prefix of the value
    // plus a trailing "…", as with value "abcdef" shown as "abc…".
    if (visto == valor) return;
    EXPECT_TRUE(visto.endsWith(QStringLiteral("…"))) << visto.toStdString();
    EXPECT_TRUE(valor.startsWith(visto.chopped(1))) << visto.toStdString();
}

std::vector<QStringList> PruebaProblema::rejilla() {
    Form_datos* datos = programa->abierta<Form_datos>();
    EXPECT_NE(datos, nullptr);
    if (!datos) return {};
    const QAbstractItemModel* m = control<QTableView>(*datos, "rejilla")->model();
    std::vector<QStringList> filas;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c) celdas << m->index(r, c).data().toString();
        filas.push_back(celdas);
    }
    return filas;
}

const std::vector<Primitiva>& PruebaProblema::dibujo() {
    // Static so that a reference can still be returned when no Gantt window is open.
    static const std::vector<Primitiva> nada;
    Form_Gantt* gantt = programa->abierta<Form_Gantt>();
    EXPECT_NE(gantt, nullptr) << "No hay diagrama de Gantt";
    return gantt ? gantt->superficie().primitivas() : nada;
}

std::vector<PruebaProblema::Barra> PruebaProblema::barras() {
    std::vector<Barra> r;
    Form_Gantt* gantt = programa->abierta<Form_Gantt>();
    if (!gantt) return r;
    // The band is the box's lower edge minus the chart top, divided by the row height; start and
    // end are x minus the axis offset, divided by the time unit, each rounded to the nearest
    // value. With unidad 100, a box from x=550 to x=850 gives start 2 and end 5.
    const EscalaGantt e = gantt->escala();
    // El eje de las máquinas está a 350 twips del borde del dibujo.
    for (const Primitiva& p : dibujo())
        if (p.tipo == Primitiva::Tipo::Caja)
            r.push_back({static_cast<int>(std::lround((p.hasta.y() - e.arriba) / e.AltoFila)),
                         std::lround((p.desde.x() - 350) / e.unidad),
                         std::lround((p.hasta.x() - 350) / e.unidad)});
    return r;
}

QStringList PruebaProblema::titulo() {
    QStringList r;
    Form_Gantt* gantt = programa->abierta<Form_Gantt>();
    if (!gantt) return r;
    const double arriba = gantt->escala().arriba;
    // Texts drawn above the chart's top edge form the title line, and they are kept in drawing
    // order.
    for (const Primitiva& p : dibujo())
        if (p.tipo == Primitiva::Tipo::Texto && p.desde.y() < arriba) r << p.texto;
    return r;
}

}  // namespace cronavel
