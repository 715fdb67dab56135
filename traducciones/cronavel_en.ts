<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es_ES">
<context>
    <name>Ayuda</name>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
</context>
<context>
    <name>Dibujo</name>
    <message>
        <source>no se ha podido componer el dibujo</source>
        <translation>the drawing could not be composed</translation>
    </message>
    <message>
        <source>F medio</source>
        <translation>Mean F</translation>
    </message>
    <message>
        <source>No se puede guardar el dibujo como %1: los dibujos se guardan como %2 (sin extensión, como .png).</source>
        <translation>The drawing cannot be saved as %1: drawings are saved as %2 (without an extension, as .png).</translation>
    </message>
    <message>
        <source>Rodeados de rojo: trabajos retrasados</source>
        <translation>Outlined in red: late jobs</translation>
    </message>
    <message>
        <source>Trabajo: %1</source>
        <translation>Job: %1</translation>
    </message>
    <message>
        <source>Máquina: M%1</source>
        <translation>Machine: M%1</translation>
    </message>
    <message>
        <source>Inicio: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Fin: %1</source>
        <translation>Completion: %1</translation>
    </message>
    <message>
        <source>Tiempo de proceso: %1</source>
        <translation>Processing time: %1</translation>
    </message>
    <message>
        <source>Fecha límite: %1</source>
        <translation>Due date: %1</translation>
    </message>
    <message>
        <source>Demora (L = C - d): %1</source>
        <translation>Lateness (L = C - d): %1</translation>
    </message>
    <message>
        <source>Retrasado: acaba después de su fecha límite.</source>
        <translation>Late: it completes after its due date.</translation>
    </message>
</context>
<context>
    <name>DibujoGrafo</name>
    <message>
        <source>%1.º</source>
        <translation>#%1</translation>
    </message>
</context>
<context>
    <name>Ficheros</name>
    <message>
        <source>la escritura no se completó</source>
        <translation>the write did not complete</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>se ha agotado la cuota de disco del usuario</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>el fichero supera el tamaño máximo permitido</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>ya existe una carpeta con ese nombre</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>error de entrada o salida en el disco</source>
        <translation>disk input/output error</translation>
    </message>
    <message>
        <source>hay demasiados ficheros abiertos</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>No se puede escribir el fichero %1: %2.</source>
        <translation>The file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>Error en el fichero %1: %2</source>
        <translation>Error in the file %1: %2</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero %1.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>No se puede leer el fichero %1.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt|Archivos de entrada (*.in)|*.in</source>
        <translation>All files (*.*)|*.*|Text files (*.txt)|*.txt|Input files (*.in)|*.in</translation>
    </message>
</context>
<context>
    <name>Form_practica</name>
    <message>
        <source>No hay archivo de datos cargado.</source>
        <translation>No data file loaded.</translation>
    </message>
    <message>
        <source>No hay ningún archivo de datos cargado</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>No hay ningún problema cargado</source>
        <translation>No problem loaded</translation>
    </message>
    <message>
        <source>No hay archivo de datos cargado</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>No hay cargado ningún archivo de datos</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>No hay ningún archico cargado</source>
        <translation>No file loaded</translation>
    </message>
    <message>
        <source>No hay datos cargados</source>
        <translation>No data loaded</translation>
    </message>
</context>
<context>
    <name>Notaciones</name>
    <message>
        <source>1 | prec | fmax</source>
        <translation>1 | prec | fmax</translation>
    </message>
    <message>
        <source>1 | | F medio con trabajos en cadenas</source>
        <translation>1 | | mean F with jobs in chains</translation>
    </message>
    <message>
        <source>1 | | F medio con Tmax = 0</source>
        <translation>1 | | mean F with Tmax = 0</translation>
    </message>
    <message>
        <source>1 | | F medio con Tmax &lt;= Delta</source>
        <translation>1 | | mean F with Tmax &lt;= Delta</translation>
    </message>
    <message>
        <source>Puntos eficientes en 1 | | (F medio, Tmax)</source>
        <translation>Efficient points in 1 | | (mean F, Tmax)</translation>
    </message>
    <message>
        <source>F2 | | Cmax</source>
        <translation>F2 | | Cmax</translation>
    </message>
    <message>
        <source>F3 | | Cmax con máquina dominada</source>
        <translation>F3 | | Cmax with a dominated machine</translation>
    </message>
    <message>
        <source>J2 | mj &lt;= 2 | Cmax</source>
        <translation>J2 | mj &lt;= 2 | Cmax</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Versión %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>cronavel::EditorTexto</name>
    <message>
        <source>Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt</source>
        <translation>All files (*.*)|*.*|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar &amp;como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero %1.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source> - Bloc de notas</source>
        <translation> - Notepad</translation>
    </message>
</context>
<context>
    <name>cronavel::Form1</name>
    <message>
        <source>Problema 1</source>
        <translation>Problem 1</translation>
    </message>
    <message>
        <source>1 | prec | fmax</source>
        <translation>1 | prec | fmax</translation>
    </message>
    <message>
        <source>Grafo de precedencia</source>
        <translation>Precedence graph</translation>
    </message>
    <message>
        <source>Nº de nodos:</source>
        <translation>Nodes:</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>&amp;Introducir</source>
        <translation>Type &amp;in</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Ver en modo &amp;Grafico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>&amp;Ver en modo texto</source>
        <translation>Show as &amp;table</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>¿Desea almacenar los datos en un fichero?</source>
        <translation>Do you want to store the data in a file?</translation>
    </message>
    <message>
        <source>En memoria</source>
        <translation>In memory</translation>
    </message>
    <message>
        <source>El nuevo fichero debe ser abierto para poder usarlo</source>
        <translation>Open the new file to use it</translation>
    </message>
    <message>
        <source>No hay archivo de datos cargado.</source>
        <translation>No data file loaded.</translation>
    </message>
    <message>
        <source>No hay archivo datos sobre el grafo cargados.</source>
        <translation>No graph data file loaded.</translation>
    </message>
    <message>
        <source>Introduzca un número de nodos</source>
        <translation>Enter a number of nodes</translation>
    </message>
</context>
<context>
    <name>cronavel::Form2</name>
    <message>
        <source>Problema 2</source>
        <translation>Problem 2</translation>
    </message>
    <message>
        <source>1 | | F medio con trabajos en cadenas</source>
        <translation>1 | | mean F with jobs in chains</translation>
    </message>
    <message>
        <source>Introduce los trabajos pertenecientes a cada cadena separados por espacios</source>
        <translation>Enter the jobs of each chain, separated by spaces</translation>
    </message>
    <message>
        <source>Cadena 1</source>
        <translation>Chain 1</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Ver en modo texto</source>
        <translation>Show as &amp;table</translation>
    </message>
    <message>
        <source>Ver en modo &amp;gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>Cadena %1</source>
        <translation>Chain %1</translation>
    </message>
    <message>
        <source>No hay ningún archivo de datos cargado</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>F medio = </source>
        <translation>Mean F = </translation>
    </message>
</context>
<context>
    <name>cronavel::Form3</name>
    <message>
        <source>Problema 3</source>
        <translation>Problem 3</translation>
    </message>
    <message>
        <source>1 | | F medio con Tmax = 0</source>
        <translation>1 | | mean F with Tmax = 0</translation>
    </message>
    <message>
        <source>Resultados:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>&amp;Ver en modo texto</source>
        <translation>Show as &amp;table</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Ver en modo &amp;gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>No hay ningún problema cargado</source>
        <translation>No problem loaded</translation>
    </message>
    <message>
        <source>W medio: </source>
        <translation>Mean W: </translation>
    </message>
    <message>
        <source>L medio: </source>
        <translation>Mean L: </translation>
    </message>
    <message>
        <source>C medio: </source>
        <translation>Mean C: </translation>
    </message>
    <message>
        <source>F medio: </source>
        <translation>Mean F: </translation>
    </message>
    <message>
        <source>F medio = </source>
        <translation>Mean F = </translation>
    </message>
</context>
<context>
    <name>cronavel::Form4</name>
    <message>
        <source>Problema 4</source>
        <translation>Problem 4</translation>
    </message>
    <message>
        <source>1 | | F medio sujeto a Tmax &lt;= D</source>
        <translation>1 | | mean F with Tmax &lt;= D</translation>
    </message>
    <message>
        <source>Delta: </source>
        <translation>Delta: </translation>
    </message>
    <message>
        <source>Tmax:</source>
        <translation>Tmax:</translation>
    </message>
    <message>
        <source>F medio:</source>
        <translation>Mean F:</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Ver en modo texto</source>
        <translation>Show as &amp;table</translation>
    </message>
    <message>
        <source>Ver en modo &amp;gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>No hay archivo de datos cargado</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>F medio = %1 · Tmax = %2</source>
        <translation>Mean F = %1 · Tmax = %2</translation>
    </message>
</context>
<context>
    <name>cronavel::Form5</name>
    <message>
        <source>Problema 5</source>
        <translation>Problem 5</translation>
    </message>
    <message>
        <source>Puntos eficientes</source>
        <translation>Efficient points</translation>
    </message>
    <message>
        <source>Planificaciones:</source>
        <translation>Schedules:</translation>
    </message>
    <message>
        <source>Tmax:</source>
        <translation>Tmax:</translation>
    </message>
    <message>
        <source>F medio:</source>
        <translation>Mean F:</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Ver en modo gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>&amp;Puntos eficientes</source>
        <translation>&amp;Efficient points</translation>
    </message>
    <message>
        <source>No hay archivo de datos cargado</source>
        <translation>No data file loaded</translation>
    </message>
    <message>
        <source>F medio = %1 · Tmax = %2</source>
        <translation>Mean F = %1 · Tmax = %2</translation>
    </message>
</context>
<context>
    <name>cronavel::Form6</name>
    <message>
        <source>Problema 6</source>
        <translation>Problem 6</translation>
    </message>
    <message>
        <source>F2 | | Cmax</source>
        <translation>F2 | | Cmax</translation>
    </message>
    <message>
        <source>Cmax:</source>
        <translation>Cmax:</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Los datos del fichero se corresponden en este caso con: la primera columna para los tiempos de proceso de la primera máquina y la segunda (los dj) para los tiempos de proceso de la segunda máquina.</source>
        <translation>Here the file&apos;s data are read as: the first column, the processing times on the first machine, and the second (the dj), the processing times on the second machine.</translation>
    </message>
    <message>
        <source>Máquina1</source>
        <translation>Machine 1</translation>
    </message>
    <message>
        <source>Máquina2</source>
        <translation>Machine 2</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Ver en modo &amp;Gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>No hay cargado ningún archivo de datos</source>
        <translation>No data file loaded</translation>
    </message>
</context>
<context>
    <name>cronavel::Form7</name>
    <message>
        <source>Problema 7</source>
        <translation>Problem 7</translation>
    </message>
    <message>
        <source>F3 | | Cmax con máquina intermedia dominada</source>
        <translation>F3 | | Cmax with a dominated middle machine</translation>
    </message>
    <message>
        <source>Cmax:</source>
        <translation>Cmax:</translation>
    </message>
    <message>
        <source>&amp;Ver en modo gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>Màquina 1</source>
        <translation>Machine 1</translation>
    </message>
    <message>
        <source>Máquina 2</source>
        <translation>Machine 2</translation>
    </message>
    <message>
        <source>Máquina 3</source>
        <translation>Machine 3</translation>
    </message>
    <message>
        <source>Nota.</source>
        <translation>Note.</translation>
    </message>
    <message>
        <source>Los datos en el fichero deben venir en forma de tres columnas,  una para cada tiempo de proceso por máquina. La primera línea del indica el número de trabajos.</source>
        <translation>The file must hold three columns, one for each machine&apos;s processing times. Its first line gives the number of jobs.</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Introducir</source>
        <translation>Type &amp;in</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>El fichero introducido debe ser ahora abierto</source>
        <translation>Now open the file you have typed in</translation>
    </message>
    <message>
        <source>No hay ningún archico cargado</source>
        <translation>No file loaded</translation>
    </message>
</context>
<context>
    <name>cronavel::Form8</name>
    <message>
        <source>Problema 8</source>
        <translation>Problem 8</translation>
    </message>
    <message>
        <source>J2 | | mj &lt;= 2 | Cmax</source>
        <translation>J2 | | mj &lt;= 2 | Cmax</translation>
    </message>
    <message>
        <source>Introduce el número de trabajos para cada trayectoria.</source>
        <translation>Enter the number of jobs for each route.</translation>
    </message>
    <message>
        <source>Trayectoria: </source>
        <translation>Route: </translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Cmax:</source>
        <translation>Cmax:</translation>
    </message>
    <message>
        <source>&amp;Ver en modo gráfico</source>
        <translation>Show as c&amp;hart</translation>
    </message>
    <message>
        <source>Máquina 1</source>
        <translation>Machine 1</translation>
    </message>
    <message>
        <source>Máquina 2</source>
        <translation>Machine 2</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Se ha cancelado la lista de trabajos: el problema no se resuelve.</source>
        <translation>The list of jobs was cancelled: the problem is not solved.</translation>
    </message>
    <message>
        <source>No hay datos cargados</source>
        <translation>No data loaded</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_Gantt</name>
    <message>
        <source>Diagrama de Gantt</source>
        <translation>Gantt chart</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Paso a &amp;paso</source>
        <translation>Step by &amp;step</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Steps</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_Grafo</name>
    <message>
        <source>Grafo de precedencia</source>
        <translation>Precedence graph</translation>
    </message>
    <message>
        <source>Ocultar arcos implícitos</source>
        <translation>Hide implied arcs</translation>
    </message>
    <message>
        <source>Ver como &amp;texto...</source>
        <translation>View as &amp;text...</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Disponiendo el grafo...</source>
        <translation>Laying out the graph...</translation>
    </message>
    <message>
        <source>¿Desea ver el grafo como texto?</source>
        <translation>Do you want to view the graph as text?</translation>
    </message>
    <message>
        <source>No hay ningún grafo cargado.</source>
        <translation>No graph loaded.</translation>
    </message>
    <message>
        <source>Arcos dibujados: ninguno de %1</source>
        <translation>Arcs drawn: none of %1</translation>
    </message>
    <message>
        <source>%1. En azul, junto a cada nodo, su posición en la secuencia.</source>
        <translation>%1. In blue, next to each node, its position in the sequence.</translation>
    </message>
    <message>
        <source>Rodeados de rojo: trabajos retrasados.</source>
        <translation>Outlined in red: late jobs.</translation>
    </message>
    <message>
        <source>Arcos dibujados: %1 de %2</source>
        <translation>Arcs drawn: %1 of %2</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_Puntos</name>
    <message>
        <source>Puntos eficientes</source>
        <translation>Efficient points</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_ayuda</name>
    <message>
        <source>es</source>
        <comment>carpeta de las páginas de la ayuda en esta lengua</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Ayuda de Cronavel</source>
        <translation>Cronavel Help</translation>
    </message>
    <message>
        <source>&amp;Buscar:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Return</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_datos</name>
    <message>
        <source>Datos</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Datos del problema</source>
        <translation>Problem data</translation>
    </message>
    <message>
        <source>  Resultados  </source>
        <translation>  Results  </translation>
    </message>
</context>
<context>
    <name>cronavel::Form_introducir</name>
    <message>
        <source>Introducir</source>
        <translation>Type in data</translation>
    </message>
    <message>
        <source>Introduce para cada trabajo el tiempo de proceso y la fecha límite.</source>
        <translation>Enter the processing time and the due date of each job.</translation>
    </message>
    <message>
        <source>Trabajo 1</source>
        <translation>Job 1</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Trabajo %1</source>
        <translation>Job %1</translation>
    </message>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>¿Desea guardar los datos a un fichero?</source>
        <translation>Do you want to save the data to a file?</translation>
    </message>
    <message>
        <source>En memoria</source>
        <translation>In memory</translation>
    </message>
    <message>
        <source>Falta el tiempo de proceso para el trabajo %1</source>
        <translation>The processing time of job %1 is missing</translation>
    </message>
    <message>
        <source>Falta la fecha límite para el trabajo %1</source>
        <translation>The due date of job %1 is missing</translation>
    </message>
    <message>
        <source>El tiempo de proceso del trabajo %1 debe ser un número entre -32768 y 32767.</source>
        <translation>The processing time of job %1 must be a number between -32768 and 32767.</translation>
    </message>
    <message>
        <source>La fecha límite del trabajo %1 debe ser un número entre -32768 y 32767.</source>
        <translation>The due date of job %1 must be a number between -32768 and 32767.</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_practica</name>
    <message>
        <source>Probar una secuencia</source>
        <translation>Try a sequence</translation>
    </message>
    <message>
        <source>&amp;Función:</source>
        <translation>&amp;Function:</translation>
    </message>
    <message>
        <source>&amp;Delta:</source>
        <translation>&amp;Delta:</translation>
    </message>
    <message>
        <source>&amp;Evaluar</source>
        <translation>&amp;Evaluate</translation>
    </message>
    <message>
        <source>&amp;Comparar con la regla</source>
        <translation>&amp;Compare with the rule</translation>
    </message>
    <message>
        <source>&amp;Guardar en la lista</source>
        <translation>&amp;Save to the list</translation>
    </message>
    <message>
        <source>Tu secuencia</source>
        <translation>Your sequence</translation>
    </message>
    <message>
        <source>Regla</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Secuencias guardadas:</source>
        <translation>Saved sequences:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Problema %1: %2</source>
        <translation>Problem %1: %2</translation>
    </message>
    <message>
        <source>Tu secuencia · %1</source>
        <translation>Your sequence · %1</translation>
    </message>
    <message>
        <source>Regla · %1</source>
        <translation>Rule · %1</translation>
    </message>
</context>
<context>
    <name>cronavel::Form_principal</name>
    <message>
        <source>No hay archivo cargado</source>
        <translation>No file loaded</translation>
    </message>
    <message>
        <source>Prácticas de Cronavel</source>
        <translation>Cronavel exercises</translation>
    </message>
    <message>
        <source>Menú principal</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Archivo de datos</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Archivo actual:</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>A&amp;brir</source>
        <translation>Op&amp;en</translation>
    </message>
    <message>
        <source>&amp;Ver datos</source>
        <translation>&amp;View data</translation>
    </message>
    <message>
        <source>Introducir problema</source>
        <translation>Enter a problem</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>TF:</source>
        <translation>TF:</translation>
    </message>
    <message>
        <source>RDD:</source>
        <translation>RDD:</translation>
    </message>
    <message>
        <source>Semilla:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>&amp;Introducir</source>
        <translation>Type &amp;in</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>Cambiar el &amp;color...</source>
        <translation>Change the &amp;color...</translation>
    </message>
    <message>
        <source>&amp;Abrir el bloc de notas...</source>
        <translation>Open the &amp;notepad...</translation>
    </message>
    <message>
        <source>A&amp;cerca de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Introduce el número de cadenas del problema.</source>
        <translation>Enter the number of chains in the problem.</translation>
    </message>
    <message>
        <source>¿Realmente desea salir?</source>
        <translation>Do you really want to exit?</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>¿Desea guardar el fichero?</source>
        <translation>Do you want to save the file?</translation>
    </message>
    <message>
        <source>El fichero %1 es el nuevo archivo de datos</source>
        <translation>The file %1 is the new data file</translation>
    </message>
    <message>
        <source>En memoria</source>
        <translation>In memory</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Practicar</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>&amp;Probar una secuencia...</source>
        <translation>&amp;Try a sequence...</translation>
    </message>
    <message>
        <source>Debe introducir un número de trabajos a generar</source>
        <translation>Enter the number of jobs to generate</translation>
    </message>
    <message>
        <source>Debe introducir un valor para TF</source>
        <translation>Enter a value for TF</translation>
    </message>
    <message>
        <source>Debe introducir un valor para RDD</source>
        <translation>Enter a value for RDD</translation>
    </message>
    <message>
        <source>Debe introducir un valor para la semilla</source>
        <translation>Enter a value for the seed</translation>
    </message>
    <message>
        <source>La semilla debe ser un número entero entre -32768 y 32767.</source>
        <translation>The seed must be a whole number between -32768 and 32767.</translation>
    </message>
    <message>
        <source>Introduzca un valor para N</source>
        <translation>Enter a value for N</translation>
    </message>
    <message>
        <source>Para introducir los datos a mano, N debe ser un número entero entre 1 y %1.</source>
        <translation>To type in the data by hand, N must be a whole number between 1 and %1.</translation>
    </message>
    <message>
        <source>El número de cadenas debe ser un número entero entre 1 y %1.</source>
        <translation>The number of chains must be a whole number between 1 and %1.</translation>
    </message>
</context>
<context>
    <name>cronavel::MenuDibujo</name>
    <message>
        <source>Imagen PNG (*.png)|*.png|Documento PDF (*.pdf)|*.pdf</source>
        <translation>PNG image (*.png)|*.png|PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Guardar imagen...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>No se puede imprimir el dibujo.</source>
        <translation>The drawing cannot be printed.</translation>
    </message>
</context>
<context>
    <name>cronavel::ModeloTrabajos</name>
    <message>
        <source>Trabajo</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Tiempo de proceso</source>
        <translation>Processing time</translation>
    </message>
    <message>
        <source>Fecha límite</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Tiempo de inicio</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Tiempo de finalización</source>
        <translation>Completion time</translation>
    </message>
</context>
<context>
    <name>cronavel::PanelPasos</name>
    <message>
        <source>&amp;Inicio</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>&amp;Anterior</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Final</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>&amp;Copiar los pasos</source>
        <translation>&amp;Copy the steps</translation>
    </message>
</context>
<context>
    <name>cronavel::Ventana</name>
    <message>
        <source>error desconocido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>No se pudo completar la operación por un error interno (%1).</source>
        <translation>The operation could not be completed because of an internal error (%1).</translation>
    </message>
</context>
<context>
    <name>cronavel::VentanaProblema</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cronavel para la máquina %1</source>
        <translation>Cronavel for machine %1</translation>
    </message>
</context>
<context>
    <name>cronavel::frmAbout</name>
    <message>
        <source>   Cronavel ofrece varios algoritmos para resolver distintos casos de secuenciación de tareas, como prácticas de la asignatura de secuenciación.

Cronavel, herramienta docente de secuenciación.</source>
        <translation>   Cronavel offers several algorithms that solve different cases of task scheduling, as exercises for a scheduling course.

Cronavel, a teaching tool for scheduling.</translation>
    </message>
    <message>
        <source>Aviso: programa con fines docentes, que se ofrece tal cual, sin garantía de ningún tipo.</source>
        <translation>Notice: a program for teaching, provided as is, without warranty of any kind.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Información...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Acerca de %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>cronavel::frmSplash</name>
    <message>
        <source>Prácticas de Cronavel</source>
        <translation>Cronavel exercises</translation>
    </message>
    <message>
        <source>Prácticas de</source>
        <translation>Exercises with</translation>
    </message>
    <message>
        <source>Plataforma: </source>
        <translation>Platform: </translation>
    </message>
</context>
</TS>
