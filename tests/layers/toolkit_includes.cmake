# Fails when window code (the program's start, the core, the sections and
# their layouts) includes a Qt header: only platform/ speaks to the toolkit,
# and app/main.cpp, which starts it.
# Run as: cmake -DROOT=<source dir> -P toolkit_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
set(found)
foreach(dir app core university questionnaires vocational resources/layouts)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/app/main\\.cpp$")
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*>")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel ${ROOT} ${f})
      list(APPEND found "${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Window code includes Qt headers:\n  ${text}")
endif()
message(STATUS "Only the platform layer includes Qt headers")
