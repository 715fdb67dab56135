/*
 * Tests that the Graphviz message capture keeps library errors off standard error and records both
 * warnings and errors. They also check that each capture starts with no error and that the error
 * function installed before it is put back afterwards.
 */
#include "trazado/graphviz.h"

#include <gtest/gtest.h>
#include <gvc.h>

#include <string>

namespace cronavel::graphviz {
namespace {

// A recognisable error function, so the test can check that it is the one restored after the
// captures end.
int otraFuncion(char*) { return 0; }

TEST(GraphvizTest, UnFalloDeLaBibliotecaSeRecogeSinSalirPorLaSalidaDeErrores) {
    // Standard error is captured around the scoped block, so the final check sees anything the
    // library printed while the capture was active.
    testing::internal::CaptureStderr();
    {
        const CapturaMensajes captura;
        const Contexto contexto = AbrirContexto();
        ASSERT_TRUE(contexto);
        const Grafo g(agopen(texto("g"), Agdirected, nullptr));
        ASSERT_TRUE(g);
        agnode(g.get(), texto("1"), 1);
        // Laying out with an unknown engine name must fail, and the captured message must name
        // that engine.
        const Disposicion sinMotor(contexto.get(), g.get(), "ninguno");
        EXPECT_FALSE(sinMotor.valida());
        EXPECT_TRUE(captura.hayError());
        EXPECT_NE(captura.mensajes().find("ninguno"), std::string::npos) << captura.mensajes();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(GraphvizTest, LaCapturaEmpiezaSinErroresYDejaLaFuncionQueHabia) {
    const agusererrf antes = agseterrf(&otraFuncion);
    {
        const CapturaMensajes primera;
        agerr(AGWARN, "solo un aviso\n");
        EXPECT_FALSE(primera.hayError());
        // The captured text has the warning prefix added and the trailing newline dropped.
        EXPECT_EQ(primera.mensajes(), "Warning: solo un aviso");
        agerr(AGERR, "un error\n");
        EXPECT_TRUE(primera.hayError());
    }
    {
        const CapturaMensajes segunda;
        EXPECT_FALSE(segunda.hayError());
        EXPECT_EQ(segunda.mensajes(), "");
    }
    // agseterrf returns the function it replaces, so getting otraFuncion back shows that the
    // captures restored it.
    EXPECT_EQ(agseterrf(antes), &otraFuncion);
}

}  // namespace
}  // namespace cronavel::graphviz
