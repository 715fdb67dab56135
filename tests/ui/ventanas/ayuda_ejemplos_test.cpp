// Cada página de problema de la ayuda, en castellano y en inglés, trae un
// ejemplo resuelto: sus datos y su respuesta están marcados en el HTML
// (data-dato y data-valor), y esta prueba los lee de las páginas del
// proyecto, resuelve los datos con los resolutores del programa y compara
// la respuesta con lo que dice la página. Así la ayuda no puede contradecir
// al programa.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "core/leer_cadenas.h"
#include "solvers/cadenas.h"
#include "solvers/con_delta.h"
#include "solvers/jackson.h"
#include "solvers/johnson.h"
#include "solvers/johnson_f3.h"
#include "solvers/lawler.h"
#include "solvers/puntos_eficientes.h"
#include "solvers/sin_retraso.h"

namespace cronavel {
namespace {

// Lo marcado con una clave: un texto por cada elemento que la lleva, en
// orden; el de una fila de tabla son sus celdas de datos separadas por un
// blanco.
using Marcas = std::map<QString, std::vector<QString>>;

// One worked example found in a help page. problema comes from the data-problema attribute, linea
// is the line where that element starts and is used to trace failures, and datos and valores
// gather every marked element nested inside it.
struct Ejemplo {
    int problema = 0;
    qint64 linea = 0;
    Marcas datos;    // data-dato
    Marcas valores;  // data-valor
};

// The typographic minus U+2212 becomes an ASCII hyphen so that the integer regex below still sees
// the sign, and simplified() trims the text and collapses each whitespace run to one blank; for
// example "−3\n  4" becomes "-3 4".
QString limpio(QString texto) { return texto.replace(QChar(0x2212), u'-').simplified(); }

// Los ejemplos de una página. Falla la prueba si la página no es XML bien
// formado: las páginas se escriben así para poder leerlas aquí.
std::vector<Ejemplo> leerEjemplos(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "No se puede leer " << ruta.toStdString();
        return {};
    }
    // One marked element that is still open. nivel is the depth where it opened, so the end tag at
    // that same depth closes it. For a table row (fila), only the texts of its td cells are kept
    // in celdas, and texto is the text gathered so far.
    struct Captura {
        Marcas* destino;
        QString clave;
        qint64 nivel;
        bool fila;
        QStringList celdas;
        QString texto;
    };
    std::vector<Ejemplo> ejemplos;
    std::vector<Captura> capturas;
    // nivel is the current element depth. nivelEjemplo is the depth of the open example element,
    // or -1 when no example is open.
    qint64 nivel = 0;
    qint64 nivelEjemplo = -1;
    QXmlStreamReader xml(&fichero);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++nivel;
            const QXmlStreamAttributes a = xml.attributes();
            // Each data-problema element starts a new Ejemplo, and every marker after it goes into
            // ejemplos.back() until that element closes.
            if (a.hasAttribute(QStringLiteral("data-problema"))) {
                ejemplos.push_back(
                    {a.value(QStringLiteral("data-problema")).toInt(), xml.lineNumber(), {}, {}});
                nivelEjemplo = nivel;
            }
            // One element may carry both attributes. Each one gets its own capture at the same
            // depth, and both are flushed by the same end tag.
            for (const char* atributo : {"data-dato", "data-valor"}) {
                const QString nombre = QString::fromLatin1(atributo);
                if (!a.hasAttribute(nombre)) continue;
                // A marker outside any example is reported and skipped, so it never reaches
                // ejemplos.back() on an empty vector.
                if (nivelEjemplo < 0) {
                    ADD_FAILURE() << ruta.toStdString() << ":" << xml.lineNumber() << ": "
                                  << atributo << " fuera de un ejemplo";
                    continue;
                }
                Ejemplo& e = ejemplos.back();
                capturas.push_back({nombre == QLatin1String("data-dato") ? &e.datos : &e.valores,
                                    a.value(nombre).toString(),
                                    nivel,
                                    xml.name() == QLatin1String("tr"),
                                    {},
                                    {}});
            }
            // En una fila solo cuentan las celdas de datos, no su rótulo.
            if (!capturas.empty() && capturas.back().fila && xml.name() == QLatin1String("td"))
                capturas.back().texto.clear();
        } else if (xml.isCharacters()) {
            // Text is appended to every open capture, not only the innermost one, so an outer
            // marked element also receives the text of its nested children.
            for (Captura& c : capturas) c.texto += xml.text();
        } else if (xml.isEndElement()) {
            // Only the end of a td cell adds a cell to the row. Its text was cleared when the td
            // opened, so text from a header cell or from before the cell is dropped.
            if (!capturas.empty() && capturas.back().fila && xml.name() == QLatin1String("td"))
                capturas.back().celdas.push_back(limpio(capturas.back().texto));
            // Every capture opened at this depth is flushed in LIFO order. A row stores its cells
            // joined by one blank: a tr with header "p" and cells "3" and "5" gives "3 5".
            while (!capturas.empty() && capturas.back().nivel == nivel) {
                Captura& c = capturas.back();
                (*c.destino)[c.clave].push_back(c.fila ? c.celdas.join(u' ') : limpio(c.texto));
                capturas.pop_back();
            }
            // Closing the example element ends its scope, so markers found after it count as out
            // of place.
            if (nivel == nivelEjemplo) nivelEjemplo = -1;
            --nivel;
        }
    }
    // A parse error adds a failure, but the examples read before the error are still returned and
    // checked.
    if (xml.hasError())
        ADD_FAILURE() << ruta.toStdString() << ":" << xml.lineNumber() << ": "
                      << xml.errorString().toStdString();
    return ejemplos;
}

// Los enteros de un texto, en orden.
std::vector<int> enteros(const QString& texto) {
    // Only optional-minus digit runs are matched, so "4,5" yields 4 and 5 rather than a decimal;
    // the regex is static and is compiled once.
    static const QRegularExpression numero(QStringLiteral("-?\\d+"));
    std::vector<int> v;
    for (const auto& encontrado : numero.globalMatch(texto))
        v.push_back(encontrado.captured().toInt());
    return v;
}

// Los enteros de todos los textos de una clave, en orden.
std::vector<int> enteros(const Marcas& m, const char* clave) {
    // The integers of all texts under the key are concatenated in page order. A missing key adds a
    // failure and gives an empty vector, which later size checks then catch.
    const auto it = m.find(QString::fromLatin1(clave));
    if (it == m.end()) {
        ADD_FAILURE() << "Falta el dato " << clave;
        return {};
    }
    std::vector<int> v;
    for (const QString& texto : it->second) {
        const std::vector<int> de = enteros(texto);
        v.insert(v.end(), de.begin(), de.end());
    }
    return v;
}

// Converting to std::string lets gtest print both sides when EXPECT_EQ on the vectors fails.
std::vector<std::string> textos(const std::vector<QString>& v) {
    std::vector<std::string> s;
    for (const QString& t : v) s.push_back(t.toStdString());
    return s;
}

QString texto(const Marcas& m, const char* clave) {
    const auto it = m.find(QString::fromLatin1(clave));
    // Zero or several occurrences are both failures, and an empty QString is returned in that
    // case.
    if (it == m.end() || it->second.size() != 1) {
        ADD_FAILURE() << "El dato " << clave << " debe aparecer una vez";
        return {};
    }
    return it->second.front();
}

QString lista(const std::vector<long long>& numeros) {
    QStringList partes;
    for (const long long n : numeros) partes.push_back(QString::number(n));
    return partes.join(u' ');
}

// Los trabajos (desde 1) de `trabajos` en el orden en que empiezan en una
// máquina, y sus fines en ese orden.
std::pair<QString, QString> secuenciaYFines(const std::vector<Tramo>& tramos,
                                            std::vector<std::size_t> trabajos) {
    // The sort is stable, so jobs that start at the same time keep the order they were given. For
    // example, with starts {5,0,2} and indices {0,1,2}, the order becomes 1,2,0 and the text is "2
    // 3 1", followed by the fins in that order.
    std::stable_sort(trabajos.begin(), trabajos.end(), [&](std::size_t a, std::size_t b) {
        return tramos[a].inicio < tramos[b].inicio;
    });
    std::vector<long long> numeros;
    std::vector<long long> fines;
    for (const std::size_t k : trabajos) {
        numeros.push_back(static_cast<long long>(k) + 1);
        fines.push_back(tramos[k].fin);
    }
    return {lista(numeros), lista(fines)};
}

std::vector<std::size_t> todos(std::size_t n) {
    std::vector<std::size_t> v(n);
    std::iota(v.begin(), v.end(), std::size_t{0});
    return v;
}

// p and d are paired by position. If their lengths differ, a failure is recorded and only the
// shorter length is used.
std::vector<TrabajoUnaMaquina> unaMaquina(const Marcas& datos) {
    const std::vector<int> p = enteros(datos, "p");
    const std::vector<int> d = enteros(datos, "d");
    EXPECT_EQ(p.size(), d.size());
    std::vector<TrabajoUnaMaquina> t;
    for (std::size_t k = 0; k < std::min(p.size(), d.size()); ++k) t.push_back({p[k], d[k]});
    return t;
}

// El problema cargado como lo deja un fichero de datos.
Problema cargado(const std::vector<TrabajoUnaMaquina>& trabajos) {
    // Each job becomes a data-file row and goes through ProblemaDeDatos and CargarProblema, so the
    // solvers see the problem as a loaded file would leave it.
    std::vector<Trabajo> filas;
    for (const TrabajoUnaMaquina& t : trabajos)
        filas.push_back({0, static_cast<Entero>(t.proceso), static_cast<Entero>(t.limite)});
    Problema p;
    CargarProblema(p, ProblemaDeDatos(filas));
    return p;
}

// La secuencia de la tabla A: los trabajos por inicio.
QString secuenciaTablaA(const Problema& p) {
    // Slots are indexed by numero-1, so each job lands in its own position whatever order Trabajos
    // holds after solving. Sorting by inicio then gives the sequence.
    std::vector<Tramo> tramos(static_cast<std::size_t>(p.NumTrabajos()));
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        tramos[static_cast<std::size_t>(p.Trabajos[i].numero - 1)] = {p.Trabajos[i].inicio,
                                                                      p.Trabajos[i].fin};
    return secuenciaYFines(tramos, todos(tramos.size())).first;
}

std::vector<TiemposF2> dosMaquinas(const Marcas& datos) {
    const std::vector<int> p1 = enteros(datos, "p1");
    const std::vector<int> p2 = enteros(datos, "p2");
    EXPECT_EQ(p1.size(), p2.size());
    std::vector<TiemposF2> t;
    for (std::size_t k = 0; k < std::min(p1.size(), p2.size()); ++k) t.push_back({p1[k], p2[k]});
    return t;
}

// Lo que da el programa para los datos de un ejemplo, con las claves de las
// páginas y los números escritos con el separador decimal de la página.
using Resolutor = std::function<Marcas(const Marcas& datos, char separador)>;

// Each arco text must hold exactly two integers. Any other count is reported and that arc is left
// out of the graph.
Marcas problema1(const Marcas& datos, char) {
    std::vector<TiemposUnaMaquina> trabajos;
    for (const TrabajoUnaMaquina& t : unaMaquina(datos)) trabajos.push_back({t.proceso, t.limite});
    MatrizArcos grafo(static_cast<int>(trabajos.size()));
    for (const QString& arco : datos.at(QStringLiteral("arco"))) {
        const std::vector<int> extremos = enteros(arco);
        EXPECT_EQ(extremos.size(), 2U) << arco.toStdString();
        if (extremos.size() == 2) grafo.fijar(extremos[0], extremos[1], true);
    }
    const QStringList funciones{QStringLiteral("Tmax"), QStringLiteral("Lmax"),
                                QStringLiteral("Cmax"), QStringLiteral("Fmax")};
    // The position in the list above is what is cast to FuncionCoste, so the order of that list
    // decides which cost is passed to ReglaLawler. An unknown or missing name gives -1, which
    // fails the EXPECT_GE check.
    const auto tipo = funciones.indexOf(texto(datos, "funcion"));
    EXPECT_GE(tipo, 0);
    const auto programa = ReglaLawler(trabajos, grafo, static_cast<FuncionCoste>(tipo));
    // A "rechazo" key alone tells the test that the program gave no schedule.
    if (!programa) return {{QStringLiteral("rechazo"), {}}};
    return {{QStringLiteral("secuencia"),
             {secuenciaYFines(programa->tramos, todos(trabajos.size())).first}},
            {QStringLiteral("coste"), {QString::number(programa->coste)}}};
}

Marcas problema2(const Marcas& datos, char separador) {
    const std::vector<int> p = enteros(datos, "p");
    CadenasEscritas cadenas;
    for (const QString& cadena : datos.at(QStringLiteral("cadena")))
        cadenas.push_back(enteros(cadena));
    const auto programa = ResolverCadenas(p, cadenas);
    if (!programa) return {{QStringLiteral("rechazo"), {}}};
    // fmedio is the mean of the fins over all jobs. For example, fins 3 and 8 give 5.5, which is
    // passed to formatoDoble with the page's separator.
    double suma = 0;
    for (const Tramo& t : programa->tramos) suma += static_cast<double>(t.fin);
    return {
        {QStringLiteral("secuencia"), {secuenciaYFines(programa->tramos, todos(p.size())).first}},
        {QStringLiteral("fmedio"),
         {QString::fromStdString(formatoDoble(suma / static_cast<double>(p.size()), separador))}}};
}

Marcas problema3(const Marcas& datos, char separador) {
    Problema p = cargado(unaMaquina(datos));
    const auto medias = ResolverSinRetraso(p);
    if (!medias) return {{QStringLiteral("rechazo"), {}}};
    const auto numero = [&](double v) {
        return QString::fromStdString(formatoDoble(v, separador));
    };
    // cmedio and fmedio are both filled from medias->fin, so a page may mark either key with the
    // same value.
    return {{QStringLiteral("secuencia"), {secuenciaTablaA(p)}},
            {QStringLiteral("wmedio"), {numero(medias->espera)}},
            {QStringLiteral("lmedio"), {numero(medias->retraso)}},
            {QStringLiteral("cmedio"), {numero(medias->fin)}},
            {QStringLiteral("fmedio"), {numero(medias->fin)}}};
}

Marcas problema4(const Marcas& datos, char separador) {
    Problema p = cargado(unaMaquina(datos));
    // Only the first integer under delta is used. It is written back as a string so that LeerDelta
    // reads it with the page's separator, as it would from the user's input.
    const auto delta = LeerDelta(std::to_string(enteros(datos, "delta").at(0)), separador);
    if (!delta) return {{QStringLiteral("rechazo"), {}}};
    const auto solucion = ResolverConDelta(p, *delta);
    if (!solucion) return {{QStringLiteral("rechazo"), {}}};
    return {{QStringLiteral("secuencia"), {secuenciaTablaA(p)}},
            {QStringLiteral("tmax"), {QString::number(solucion->tmax)}},
            {QStringLiteral("fmedio"),
             {QString::fromStdString(formatoSimple(solucion->fmedio, separador))}}};
}

Marcas problema5(const Marcas& datos, char separador) {
    const std::vector<TrabajoUnaMaquina> trabajos = unaMaquina(datos);
    const auto puntos = CalcularPuntosEficientes(trabajos);
    if (!puntos) return {{QStringLiteral("rechazo"), {}}};
    // Cada fila de la página lleva la cota con que se halló el punto: la
    // primera no obliga a ninguna fecha tope, y cada una es el retraso del
    // punto anterior menos uno.
    int cota = 0;
    // menorLimite starts at 0, so only a negative due date raises the first bound. With p {3,5}
    // and d {4,-2}, cota is 8+2=10; with d {4,1}, it stays 8.
    int menorLimite = 0;
    for (const TrabajoUnaMaquina& t : trabajos) {
        cota += t.proceso;
        menorLimite = std::min(menorLimite, t.limite);
    }
    cota -= menorLimite;
    // "puntos" holds the count of efficient points. Each "punto" row holds the bound, the schedule
    // text, tmax and fmedio, in that order.
    Marcas m{{QStringLiteral("puntos"), {QString::number(puntos->size())}}};
    const PlanificacionesEficientes planificaciones(*puntos);
    for (std::size_t k = 0; k < puntos->size(); ++k) {
        const PuntoEficiente& punto = (*puntos)[k];
        m[QStringLiteral("punto")].push_back(
            QStringLiteral("%1 %2 %3 %4")
                .arg(cota)
                .arg(QString::fromLatin1(planificaciones.texto(k)).trimmed())
                .arg(punto.tmax)
                .arg(QString::fromStdString(formatoSimple(punto.fmedio, separador))));
        // The next row's bound is this point's tmax minus one. A tmax of 7, for example, makes the
        // following row start with 6.
        cota = punto.tmax - 1;
    }
    return m;
}

// Secuencia común de un taller de flujo, sus fines por máquina y Cmax.
Marcas taller(const ProgramaTaller& programa) {
    // The job list and the sequence come from the first machine, which must exist. Each machine's
    // fins are then listed in that first-machine order, under keys fin1, fin2 and so on.
    const std::vector<std::size_t> trabajos = todos(programa.maquinas.front().size());
    Marcas m{
        {QStringLiteral("secuencia"), {secuenciaYFines(programa.maquinas.front(), trabajos).first}},
        {QStringLiteral("cmax"), {QString::number(programa.cmax)}}};
    for (std::size_t k = 0; k < programa.maquinas.size(); ++k)
        m[QStringLiteral("fin%1").arg(k + 1)].push_back(
            secuenciaYFines(programa.maquinas[k], trabajos).second);
    return m;
}

Marcas problema6(const Marcas& datos, char) {
    const auto programa = ReglaJohnson(dosMaquinas(datos));
    if (!programa) return {{QStringLiteral("rechazo"), {}}};
    return taller(*programa);
}

// p2 and p3 are read with at(), so they must be at least as long as p1; p1 decides the number of
// jobs.
Marcas problema7(const Marcas& datos, char) {
    const std::vector<int> p1 = enteros(datos, "p1");
    const std::vector<int> p2 = enteros(datos, "p2");
    const std::vector<int> p3 = enteros(datos, "p3");
    std::vector<TiemposTres> tiempos;
    for (std::size_t k = 0; k < p1.size(); ++k)
        tiempos.push_back({static_cast<Entero>(p1[k]), static_cast<Entero>(p2.at(k)),
                           static_cast<Entero>(p3.at(k))});
    const auto dominada = MaquinaIntermediaDominada(tiempos);
    // The case is rejected both when the domination check yields no answer and when it answers
    // that the middle machine is not dominated.
    if (!dominada || !*dominada) return {{QStringLiteral("rechazo"), {}}};
    const auto programa = ReglaJohnsonF3(tiempos);
    if (!programa) return {{QStringLiteral("rechazo"), {}}};
    Marcas m = taller(*programa);
    // The extra values maxp2, minp1 and minp3 let a page also mark the figures behind the
    // domination check.
    m[QStringLiteral("maxp2")] = {QString::number(*std::max_element(p2.begin(), p2.end()))};
    m[QStringLiteral("minp1")] = {QString::number(*std::min_element(p1.begin(), p1.end()))};
    m[QStringLiteral("minp3")] = {QString::number(*std::min_element(p3.begin(), p3.end()))};
    return m;
}

Marcas problema8(const Marcas& datos, char) {
    // Job numbers from a route key, as 1-based Entero values.
    const auto ruta = [&](const char* clave) {
        std::vector<Entero> v;
        for (const int j : enteros(datos, clave)) v.push_back(static_cast<Entero>(j));
        return v;
    };
    const RutasJ2 rutas{ruta("m1"), ruta("m2"), ruta("m1m2"), ruta("m2m1")};
    const auto programa = ReglaJackson(dosMaquinas(datos), rutas);
    if (!programa) return {{QStringLiteral("rechazo"), {}}};
    // Los trabajos que pasan por cada máquina.
    const auto por = [](std::initializer_list<const std::vector<Entero>*> listas) {
        std::vector<std::size_t> v;
        for (const auto* l : listas)
            for (const Entero j : *l) v.push_back(static_cast<std::size_t>(j - 1));
        return v;
    };
    const auto [secuencia1, fin1] = secuenciaYFines(
        programa->maquinas[0], por({&rutas.ListaM1, &rutas.ListaM1M2, &rutas.ListaM2M1}));
    const auto [secuencia2, fin2] = secuenciaYFines(
        programa->maquinas[1], por({&rutas.ListaM2, &rutas.ListaM1M2, &rutas.ListaM2M1}));
    return {{QStringLiteral("secuencia1"), {secuencia1}},
            {QStringLiteral("fin1"), {fin1}},
            {QStringLiteral("secuencia2"), {secuencia2}},
            {QStringLiteral("fin2"), {fin2}},
            {QStringLiteral("cmax"), {QString::number(programa->cmax)}}};
}

// A solver for one problem number, together with the keys every example of that problem must mark.
struct Resolucion {
    Resolutor resolver;
    // Lo que la página debe decir de cada ejemplo, como mínimo.
    QStringList obligatorias;
};

// The table is built once on first use, and problem numbers missing from it make at() throw in the
// test.
const std::map<int, Resolucion>& problemas() {
    static const std::map<int, Resolucion> p{
        {1, {problema1, {QStringLiteral("secuencia"), QStringLiteral("coste")}}},
        {2, {problema2, {QStringLiteral("secuencia"), QStringLiteral("fmedio")}}},
        {3, {problema3, {QStringLiteral("secuencia"), QStringLiteral("fmedio")}}},
        {4,
         {problema4,
          {QStringLiteral("secuencia"), QStringLiteral("tmax"), QStringLiteral("fmedio")}}},
        {5, {problema5, {QStringLiteral("punto"), QStringLiteral("puntos")}}},
        {6, {problema6, {QStringLiteral("secuencia"), QStringLiteral("cmax")}}},
        {7, {problema7, {QStringLiteral("secuencia"), QStringLiteral("cmax")}}},
        {8,
         {problema8,
          {QStringLiteral("secuencia1"), QStringLiteral("secuencia2"), QStringLiteral("cmax")}}},
    };
    return p;
}

// One help page, given by its language directory, the decimal separator its numbers use and its
// problem number.
struct Pagina {
    const char* idioma;
    char separador;
    int problema;
};

// gtest uses this to print the parameter as a page path, such as "es/problema3.html".
void PrintTo(const Pagina& p, std::ostream* os) {
    *os << p.idioma << "/problema" << p.problema << ".html";
}

class EjemplosAyudaTest : public ::testing::TestWithParam<Pagina> {};

TEST_P(EjemplosAyudaTest, LaRespuestaDeLaPaginaEsLaDelPrograma) {
    const Pagina& pagina = GetParam();
    const QString ruta = QStringLiteral(CRONAVEL_AYUDA "/%1/problema%2.html")
                             .arg(QString::fromLatin1(pagina.idioma))
                             .arg(pagina.problema);
    const std::vector<Ejemplo> ejemplos = leerEjemplos(ruta);
    ASSERT_FALSE(ejemplos.empty()) << "La página no tiene ningún ejemplo";
    for (const Ejemplo& e : ejemplos) {
        SCOPED_TRACE(ruta.toStdString() + ":" + std::to_string(e.linea));
        // An example marked with another problem's number on this page stops the check for this
        // page.
        ASSERT_EQ(e.problema, pagina.problema);
        const Resolucion& problema = problemas().at(e.problema);
        for (const QString& clave : problema.obligatorias)
            EXPECT_TRUE(e.valores.count(clave)) << "La página no da " << clave.toStdString();
        const Marcas programa = problema.resolver(e.datos, pagina.separador);
        // A rejection stops this page's check, because none of its values could then be compared.
        ASSERT_FALSE(programa.count(QStringLiteral("rechazo"))) << "El programa no lo resuelve";
        // Each key the page marks must be produced by the program, but the program may produce
        // more keys than the page marks. Values are compared as exact text lists, so order, blanks
        // and the decimal separator must all match.
        for (const auto& [clave, valores] : e.valores) {
            ASSERT_TRUE(programa.count(clave)) << "Clave desconocida: " << clave.toStdString();
            EXPECT_EQ(textos(valores), textos(programa.at(clave))) << clave.toStdString();
        }
    }
}

// Sixteen pages: problems 1 to 8 in "es", with ',' as the separator, and in "en", with '.'.
std::vector<Pagina> paginas() {
    std::vector<Pagina> v;
    for (const auto& [idioma, separador] : {std::pair{"es", ','}, std::pair{"en", '.'}})
        for (int problema = 1; problema <= 8; ++problema)
            v.push_back({idioma, separador, problema});
    return v;
}

// Each test is named by language and problem, such as "es_problema3", so that gtest accepts the
// name and a failure points to its page.
INSTANTIATE_TEST_SUITE_P(Paginas, EjemplosAyudaTest, ::testing::ValuesIn(paginas()),
                         [](const ::testing::TestParamInfo<Pagina>& info) {
                             return std::string(info.param.idioma) + "_problema" +
                                    std::to_string(info.param.problema);
                         });

}  // namespace
}  // namespace cronavel
