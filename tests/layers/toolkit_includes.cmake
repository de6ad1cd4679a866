# Fails when a file outside the platform layer includes a Qt header (<QString>,
# <QtCore/QString>, <qglobal.h>): only platform/ speaks to the toolkit, and
# app/main.cpp, which starts it. The tests, benchmarks and fuzz targets may
# reach the toolkit to drive and inspect the windows.
# Run as: cmake -DROOT=<source dir> -P toolkit_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/find_includes.cmake)
find_includes(found app core university questionnaires vocational resources)
set(faults)
foreach(item IN LISTS found)
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 file)
  list(GET parts 1 target)
  list(GET parts 2 line)
  if(file STREQUAL "app/main.cpp")
    continue()
  endif()
  if(target MATCHES "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\\.h)$")
    list(APPEND faults "${file}: ${line}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Window code includes Qt headers:\n  ${text}")
endif()
message(STATUS "Only the platform layer includes Qt headers")
