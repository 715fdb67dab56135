#pragma once

namespace cronavel {

class Programa;

// Abre, sin bloquear, la ventana del problema `numero` (1 a 8).
void abrirProblema(Programa& programa, int numero);

}  // namespace cronavel
