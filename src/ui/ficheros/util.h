#pragma once
// Procedimientos del fichero de datos: abrir, guardar y mostrar el estado del
// fichero en la ventana principal. Cada ventana pasa su propio diálogo común.

#include <QString>

#include "core/trabajo.h"
#include "ui/base/texto_traducible.h"
#include "ui/plataforma/plataforma.h"

class QWidget;

namespace cronavel {

class Programa;

inline constexpr TextoTraducible kFiltroDatos{
    "Ficheros", QT_TRANSLATE_NOOP("Ficheros",
                                  "Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt|"
                                  "Archivos de entrada (*.in)|*.in")};

// Deja elegir un fichero de datos, lo carga como problema y muestra su
// nombre en la principal. Si se cancela o falla, HayDatos pasa a falso y la
// principal dice que no hay archivo; un fallo se avisa con su descripción y
// deja la tabla A como estaba.
void AbrirFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo);

// Deja elegir un fichero de tres columnas (el diálogo no exige que exista) y,
// si se lee entero, sustituye con él el problema cargado: las tablas A, B y
// C y NombreFichero; HayDatos no cambia. Si se cancela o falla no cambia
// nada; un fallo se avisa con su descripción. Devuelve true si quedó leído.
bool AbrirTresColumnas(Programa& programa, QWidget* ventana, DialogoFichero& dialogo);

// Deja elegir un nombre y escribe en él `tabla` de una vez. Solo si el
// fichero quedó escrito pasa a ser NombreFichero y devuelve true; un fallo se
// avisa con su causa y deja el fichero que había.
bool GuardarFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo,
                    const TablaTrabajos& tabla);

// Con datos cargados muestra `texto` en "Archivo actual:" y habilita
// "&Ver datos"; sin datos muestra "No hay archivo cargado".
void MostrarFichero(Programa& programa, const QString& texto);

}  // namespace cronavel
