#pragma once
// El paso a paso de una regla: lo que decide el resolutor, anotado mientras
// decide, para enseñar por qué cada trabajo va donde va.
//
// Cada resolutor puro admite un anotador opcional (un puntero que por
// omisión es nulo). Sin él no anota ni reserva nada y cuesta lo mismo que
// siempre; con él, cada anotador deja aquí, con la misma forma para los ocho
// problemas, lo que la ventana necesita:
//   - cuantos(): el número de pasos;
//   - linea(k): una línea corta del paso k (desde 0) para la lista de pasos,
//     numerada desde 1;
//   - explicacion(k): el paso k en frases completas, con los números que la
//     regla comparó;
//   - vista(k): lo que el diagrama muestra tras el paso k.
// Un k fuera de 0..cuantos() - 1 lanza std::out_of_range. Tras un rechazo
// del resolutor no queda ningún paso. Los textos no pasan por la
// configuración regional: los reales llevan el separador decimal que se pasa.
//
// Qué muestra el diagrama a mitad de la construcción: cada trabajo ya
// colocado, en el sitio que tiene en el programa resuelto, y vacío lo que
// aún no está decidido. Las reglas que construyen hacia atrás (Lawler,
// Smith) llenan el final del eje y dejan libre el principio; la de Johnson
// llena la secuencia por los dos extremos y deja libre el tramo central. En
// los talleres de flujo (problemas 6 y 7), un trabajo colocado muestra sus
// barras en todas las máquinas, en sus instantes finales, aunque en las
// siguientes a la 1 dependan de trabajos aún sin colocar (en la máquina 1
// son exactamente los que la regla escribe al colocarlo); en el problema 8,
// cada operación aparece cuando se coloca (pasos_jackson.h). Cada paso
// muestra las barras del anterior más las suyas, destacadas; los pasos que
// solo comparan (cocientes, dominancia, grupos) no colocan nada. Las barras
// del último paso son las del programa resuelto, y la escala (el horizonte)
// es la del programa resuelto en todos los pasos, de modo que nada se mueve
// de un paso al siguiente. En el problema 5 cada paso es un punto y muestra
// entera su planificación.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cronavel {

struct BarraPaso {
    int trabajo = 0;  // número del trabajo, desde 1
    long long inicio = 0;
    long long fin = 0;
    bool destacada = false;  // la colocó este paso
    friend bool operator==(const BarraPaso&, const BarraPaso&) = default;
};

struct VistaPaso {
    // maquinas[m]: las barras de la máquina m + 1, en el orden en que el
    // diagrama las dibuja (por fin y, a igual fin, por número de trabajo).
    std::vector<std::vector<BarraPaso>> maquinas;
    long long horizonte = 0;  // el final del programa resuelto
    // Problema 5: el punto de la enumeración que muestra este paso (su
    // índice en la lista de puntos), para destacarlo en el gráfico de puntos.
    std::optional<std::size_t> punto;
};

class Pasos {
public:
    virtual ~Pasos() = default;

    virtual std::size_t cuantos() const = 0;
    virtual std::string linea(std::size_t k, char separadorDecimal) const = 0;
    virtual std::string explicacion(std::size_t k, char separadorDecimal) const = 0;
    virtual VistaPaso vista(std::size_t k) const = 0;

protected:
    Pasos() = default;
    Pasos(const Pasos&) = default;
    Pasos& operator=(const Pasos&) = default;
};

// Todas las líneas, una por renglón (terminados en "\n"): el texto que se
// copia o se guarda con el diagrama.
std::string TextoDePasos(const Pasos& pasos, char separadorDecimal);

}  // namespace cronavel
