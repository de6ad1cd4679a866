# Fails when window code (the program's start, the core, the sections and
# their layouts) includes a Qt header: only platform/ speaks to the toolkit,
# and app/main.cpp, which starts it.
# Run as: cmake -DROOT=<source dir> -P toolkit_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/find_includes.cmake)
set(EXCLUDE_FILES "/app/main\\.cpp$")
find_includes(found "<Q[A-Za-z]*>" app core university questionnaires vocational resources/layouts)
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Window code includes Qt headers:\n  ${text}")
endif()
message(STATUS "Only the platform layer includes Qt headers")
