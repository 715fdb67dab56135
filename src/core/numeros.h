#pragma once
// Reglas numéricas del programa: todos los tiempos, recuentos y sumas son
// enteros de 16 bits con signo. Nada se desborda en silencio: cada operación
// que puede salirse del rango devuelve std::nullopt y el que llama avisa.
// Leer y escribir números no pasa nunca por la configuración regional de la
// biblioteca de C, que Qt pone al arrancar: un 0.1 es 0.1 y una semilla da la
// misma instancia en cualquier sistema. El separador decimal que ve el
// usuario lo pasa la ventana.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cronavel {

using Entero = std::int16_t;

inline constexpr int kEnteroMin = -32768;
inline constexpr int kEnteroMax = 32767;

// El valor cabe en un entero de 16 bits con signo.
std::optional<Entero> aEntero(long long valor);

// Redondea al entero más cercano (al par en caso de empate) y comprueba el rango.
std::optional<Entero> redondearEntero(double valor);

// Suma comprobada de dos enteros de 16 bits.
std::optional<Entero> sumar(Entero a, Entero b);

// Convierte un texto escrito por el usuario en número real: blancos delante y
// detrás, signo opcional, cifras y una parte decimal opcional con el separador
// decimal del sistema o con punto. Devuelve std::nullopt si no es un número.
std::optional<double> leerNumero(std::string_view texto, char separadorDecimal);

// Texto del usuario a entero de 16 bits: lo que acepta leerNumero, redondeado
// al entero más cercano (al par en un empate) desde las cifras escritas y no
// desde un real, así que "2.5000000000000000001" da 3 y "32767.4999999999999999"
// da 32767. Si no es un número o no cabe, std::nullopt.
std::optional<Entero> leerEntero(std::string_view texto, char separadorDecimal);

// Texto del usuario que debe nombrar un entero tal como se escribió: lo que
// acepta leerNumero sin fracción o con una fracción de solo ceros. "2,0" da 2,
// pero "2,5" y "2.0000000000000000001" no son enteros y dan std::nullopt, igual
// que un texto que no es un número. Lo que no cabe en 16 bits no se redondea
// ni se envuelve: sale como kEnteroMax + 1, o kEnteroMin - 1 si es negativo,
// fuera de cualquier tope de 16 bits con que se compare.
std::optional<int> leerEnteroEscrito(std::string_view texto, char separadorDecimal);

// Lee el número con que empieza un texto, con punto decimal y exponente
// opcional; si el texto no empieza por un número el resultado es 0
// ("0,5" da 0, "abc" da 0). Los blancos iniciales se saltan.
double leerNumeroInicial(std::string_view texto);

// Formato general de un real: tantas cifras significativas como hagan falta,
// a lo sumo `cifras` (15 para doble precisión, 7 para simple; de 1 a 17), sin blanco
// delante y con el separador decimal del sistema; notación científica
// ("1E+16", "1E-05") cuando el exponente se sale del formato fijo.
std::string formatoGeneral(double valor, int cifras, char separadorDecimal);
inline std::string formatoDoble(double v, char sep) { return formatoGeneral(v, 15, sep); }
inline std::string formatoSimple(float v, char sep) { return formatoGeneral(v, 7, sep); }

// Un real con dos decimales a lo sumo, sin ceros de más a la derecha ni
// cifra delante del separador cuando no llega a uno: 0,25 da ",25", 12,5 da
// "12,5" y 3 da "3". Vale para cualquier double: uno enorme sale con todas
// sus cifras, y el infinito y NaN como en formatoGeneral. Es el rótulo de los
// puntos del gráfico del problema 5.
std::string formatoCentesimas(double valor, char separadorDecimal);

// Una diferencia relativa en tanto por ciento, con una cifra decimal, su
// signo y el símbolo tras un blanco: 4,347 da "+4,3 %", -2,5 da "-2,5 %" y 0
// da "0,0 %". Una diferencia que no llega a la décima conserva su signo
// ("+0,0 %"): sigue siendo peor o mejor.
std::string formatoPorcentaje(double porcentaje, char separadorDecimal);

// Un número tal como se escribe en los ficheros de datos y en los gráficos:
// un blanco (o el signo menos) delante de las cifras y un blanco detrás.
std::string numeroConBlancos(long long valor);

}  // namespace cronavel
