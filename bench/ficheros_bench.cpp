// Abrir ficheros grandes, como desde las ventanas (un QFile leído a trozos):
// un fichero de datos de 2 GB con sus números al principio, que solo se lee
// hasta el último que hace falta, y el mayor fichero de grafo que se admite,
// que se lee entero. El contador pico_MB es la memoria residente máxima del
// proceso hasta ese momento: para ver la de una medida, pásese sola con
// --benchmark_filter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "core/fichero_datos.h"
#include "core/fichero_grafo.h"
#include "ui/ficheros/ficheros_texto.h"

namespace cronavel {
namespace {

double picoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Lee el fichero con el lector dado, como las ventanas, y cuenta si lo aceptó.
template <typename Lectura>
void leer(benchmark::State& estado, const QString& ruta, Lectura lectura) {
    for (auto _ : estado) {
        QFile fichero(ruta);
        if (!fichero.open(QIODevice::ReadOnly)) {
            estado.SkipWithError("no se puede abrir el fichero");
            return;
        }
        FuenteFichero fuente(fichero);
        const auto leido = lectura(fuente);
        if (!leido || fuente.fallo()) {
            estado.SkipWithError("el fichero no se lee");
            return;
        }
        benchmark::DoNotOptimize(leido);
    }
    estado.counters["pico_MB"] = picoMB();
}

// Tres trabajos y después 2 GB de bytes nulos: un hueco del fichero disperso,
// que no ocupa disco.
void BM_AbrirDatosDe2GB(benchmark::State& estado) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("enorme.in");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write("3\r\n4 10\r\n2 5\r\n7 12\r\n") < 0 ||
            !f.resize(qint64{2} << 30)) {
            estado.SkipWithError("no se puede crear el fichero disperso");
            return;
        }
    }
    leer(estado, ruta, [](FuenteTexto& f) { return LeerDatos(f); });
}
BENCHMARK(BM_AbrirDatosDe2GB)->Unit(benchmark::kMillisecond);

// Un grafo de 2000 nodos con arcos de a a b > a hasta casi el límite de
// bytes, escrito por partes para que la memoria medida sea la de la lectura.
void BM_AbrirGrafoMaximo(benchmark::State& estado) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("grafo.in");
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        estado.SkipWithError("no se puede escribir el grafo");
        return;
    }
    std::string parte = " 2000 \r\n";
    std::size_t escritos = 0;
    const auto volcar = [&] {
        escritos += parte.size();
        const bool escrito = f.write(parte.data(), static_cast<qint64>(parte.size())) ==
                             static_cast<qint64>(parte.size());
        parte.clear();
        return escrito;
    };
    bool bien = true;
    bool lleno = false;
    for (int a = 1; a <= 2000 && !lleno; ++a)
        for (int b = a + 1; b <= 2000 && !lleno; ++b) {
            const std::string par = numeroConBlancos(a) + numeroConBlancos(b) + "\r\n";
            lleno = escritos + parte.size() + par.size() > kMaxBytesFichero;
            if (!lleno) parte += par;
            if (parte.size() > (1 << 20)) bien = volcar() && bien;
        }
    if (!(volcar() && bien && f.flush())) {
        estado.SkipWithError("no se puede escribir el grafo");
        return;
    }
    f.close();
    estado.counters["MB"] = static_cast<double>(escritos) / (1 << 20);
    leer(estado, ruta, [](FuenteTexto& g) { return LeerGrafo(g); });
}
BENCHMARK(BM_AbrirGrafoMaximo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel

BENCHMARK_MAIN();
