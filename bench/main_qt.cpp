// El main de las medidas que dibujan con Qt: una QApplication sin pantalla
// y las letras del programa.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>

#include "ui/base/fuentes.h"

int main(int argc, char** argv) {
    // Google Benchmark lee sus opciones con la configuración regional de la
    // biblioteca de C, que Qt cambia a la del sistema: se leen antes, para que
    // "--benchmark_min_time=0.001" valga también con la coma decimal.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    // Y sus informes escriben los números con punto en cualquier sistema.
    std::setlocale(LC_NUMERIC, "C");
    cronavel::prepararFuentes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
