# A brief run in which a benchmark ends with an error must end with status 1,
# or the brief run CI makes could never fail. The error is a real one: the
# folder RUMBORA_BENCH_PDF names does not exist, so the print benchmark
# cannot write its jobs, and it must say which folder, not abort.
#
#   cmake -DPROGRAMA=<rumbora_bench> -DCARPETA=<a folder to leave missing> -P una_vez_con_error.cmake
file(REMOVE_RECURSE "${CARPETA}")
set(ENV{RUMBORA_BENCH_PDF} "${CARPETA}")
set(ENV{RUMBORA_BENCH_ONCE} 1)
execute_process(COMMAND "${PROGRAMA}" --benchmark_filter=BM_PrintListing1500
                RESULT_VARIABLE estado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
message("${salida}")
if(NOT estado STREQUAL "1")
  message(FATAL_ERROR "status ${estado}, not 1")
endif()
string(FIND "${salida}" "${CARPETA}" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "the missing folder is not named")
endif()
