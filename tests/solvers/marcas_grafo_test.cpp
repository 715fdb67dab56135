#include "solvers/marcas_grafo.h"

#include <gtest/gtest.h>

#include <array>

#include "core/fichero_datos.h"
#include "core/fichero_grafo.h"
#include "core/problema.h"

namespace cronavel {
namespace {

// Tabla A ya resuelta: (número, límite, fin) de cada fila en orden.
TablaTrabajos resuelta(std::initializer_list<std::array<Entero, 3>> filas) {
    TablaTrabajos t(static_cast<int>(filas.size()));
    int i = 0;
    for (const auto& [numero, limite, fin] : filas) {
        Trabajo& f = t[++i];
        f.numero = numero;
        f.limite = limite;
        f.fin = fin;
    }
    return t;
}

TEST(MarcasGrafoTest, PosicionYRetrasoSegunLaFuncion) {
    // El trabajo 3 va primero y acaba justo en su fecha: no va tarde.
    const TablaTrabajos t = resuelta({{3, 2, 2}, {1, 1, 5}, {2, 9, 6}});
    const std::vector<MarcaNodo> conFechas{{2, true}, {3, false}, {1, false}};
    const std::vector<MarcaNodo> sinFechas{{2, false}, {3, false}, {1, false}};
    const struct {
        const char* nombre;
        FuncionCoste tipo;
        const std::vector<MarcaNodo>& marcas;
    } casos[] = {{"Tmax", FuncionCoste::Tmax, conFechas},
                 {"Lmax", FuncionCoste::Lmax, conFechas},
                 {"Cmax", FuncionCoste::Cmax, sinFechas},
                 {"Fmax", FuncionCoste::Fmax, sinFechas}};
    for (const auto& c : casos) EXPECT_EQ(MarcasDelOrden(t, 3, c.tipo), c.marcas) << c.nombre;
}

TEST(MarcasGrafoTest, NodosSinFilaYFilasSinNodo) {
    // Un nodo 4 sin trabajo, y filas con números que no son nodos.
    const TablaTrabajos t = resuelta({{0, 0, 9}, {2, 0, 1}, {5, 0, 9}, {-1, 0, 9}});
    EXPECT_EQ(MarcasDelOrden(t, 4, FuncionCoste::Lmax),
              (std::vector<MarcaNodo>{{0, false}, {2, true}, {0, false}, {0, false}}));
    EXPECT_TRUE(MarcasDelOrden(t, 0, FuncionCoste::Lmax).empty());
}

TEST(MarcasGrafoTest, TrasResolverConLawler) {
    Problema p;
    CargarProblema(p, ProblemaDeDatos({{0, 3, 4}, {0, 1, 9}, {0, 2, 1}}));
    MatrizArcos g(3);
    g.fijar(2, 1, true);
    CargarGrafo(p, g);
    ASSERT_TRUE(MinimizarCosteMaximo(p, FuncionCoste::Lmax));
    // Secuencia 3, 2, 1 con fines 2, 3 y 6: tarde el 3 (límite 1) y el 1 (límite 4).
    EXPECT_EQ(MarcasDelOrden(p.Trabajos, 3, FuncionCoste::Lmax),
              (std::vector<MarcaNodo>{{3, true}, {2, false}, {1, true}}));
}

}  // namespace
}  // namespace cronavel
