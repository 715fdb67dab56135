# Pasa una vez, con un tiempo mínimo muy corto, todas las medidas de un
# ejecutable de Google Benchmark y falla si alguna da error. Google Benchmark
# acaba con éxito aunque una medida se salte con SkipWithError, así que se
# mira su salida JSON. Los tiempos no se comprueban.
#   cmake -DMEDIDA=ejecutable -DSALIDA=fichero.json -P comprobar_medida.cmake
file(REMOVE "${SALIDA}")
execute_process(COMMAND "${MEDIDA}" --benchmark_min_time=0.001 "--benchmark_out=${SALIDA}"
                        --benchmark_out_format=json
                RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "${MEDIDA} acabó con ${estado}")
endif()
file(READ "${SALIDA}" json)
string(JSON medidas LENGTH "${json}" benchmarks)
if(medidas EQUAL 0)
  message(FATAL_ERROR "${MEDIDA} no pasó ninguna medida")
endif()
math(EXPR ultima "${medidas} - 1")
set(errores "")
foreach(i RANGE ${ultima})
  string(JSON error ERROR_VARIABLE sinCampo GET "${json}" benchmarks ${i} error_occurred)
  if(NOT sinCampo AND error)
    string(JSON nombre GET "${json}" benchmarks ${i} name)
    string(JSON motivo GET "${json}" benchmarks ${i} error_message)
    string(APPEND errores "\n  ${nombre}: ${motivo}")
  endif()
endforeach()
if(errores)
  message(FATAL_ERROR "Medidas con error:${errores}")
endif()
