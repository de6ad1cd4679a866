# One library per layer. Sources are picked up from the layer's folder (not its
# subfolders named in EXCLUDE), so adding a unit needs no edit here.
function(rumbora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 warns about overlapping copies inside std::string's own inlined
  # concatenation at -O2 (a known false positive of that release).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # With the standard headers precompiled, GCC 12 no longer knows that
    # std::string's inlined copies come from a system header, and reports
    # its own false positives about them as ours.
    if(RUMBORA_PCH)
      target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
    endif()
  endif()
endfunction()

# A fresh build compiles the whole program and its tests, and CI does it twice
# (the plain build and the sanitizer build): the headers every file includes
# are compiled once per build, and the sources of a library or test program
# are compiled in batches, one translation unit per batch.
option(RUMBORA_PCH "Precompile the standard, Qt and test library headers" ON)
option(RUMBORA_UNITY "Compile each library's and test program's sources in batches" ON)
set(RUMBORA_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one batch")

# The standard headers most of the program includes; the platform layer adds
# the Qt headers it wraps (no layer above it may see Qt: its keywords, such
# as "slots", would clash with the program's names).
set(RUMBORA_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
                    <string_view> <utility> <vector>)
set(RUMBORA_PCH_QT ${RUMBORA_PCH_STD} <QApplication> <QFile> <QImage> <QMouseEvent> <QPainter>
                   <QString> <QTimer> <QWidget>)

# Sources compiled on their own, outside the batches: each holds a name of
# its own file (in an unnamed namespace or static) that another source of its
# target holds too. A new clash shows as a "redefinition" error in a
# unity_*.cxx file; add the second file named in it here.
set(RUMBORA_UNITY_ALONE
  core/data/tablas.cpp
  core/services/grado_unis.cpp
  core/services/impresion_plan.cpp
  core/services/reloj.cpp
  core/services/rollo.cpp
  core/ui/principal.cpp
  platform/dialogs.cpp
  platform/printer.cpp
  platform/shell.cpp
  questionnaires/itinerarios.cpp
  questionnaires/itinerarios_puntos.cpp
  questionnaires/profeU.cpp
  resources/layouts/core/principal.cpp
  resources/layouts/sections/vocational/medio.cpp
  resources/layouts/sections/vocational/superior.cpp
  tests/core/ui/test_salida.cpp
  tests/questionnaires/test_itinerarios_puntos.cpp
  university/formlomce.cpp
  university/grados.cpp
  university/grados_artes.cpp
  university/grados_artes_vista.cpp
  university/grados_busqueda.cpp
  university/grados_carga.cpp
  university/grados_donde.cpp
  university/grados_filas.cpp
  university/grados_paneles.cpp
  university/grados_regiones.cpp
  university/grados_unis.cpp
  vocational/estadistica.cpp
)

# Precompiled headers and batches for one target. PCH_FROM reuses the
# precompiled headers of a target compiled with the same flags; PCH lists the
# headers to precompile for this one. BATCH is the number of sources compiled
# together (0: one by one).
function(rumbora_build_speed target)
  cmake_parse_arguments(S "" "PCH_FROM;BATCH" "PCH" ${ARGN})
  if(RUMBORA_PCH)
    if(S_PCH_FROM)
      target_precompile_headers(${target} REUSE_FROM ${S_PCH_FROM})
    elseif(S_PCH)
      target_precompile_headers(${target} PRIVATE ${S_PCH})
    endif()
  endif()
  if(RUMBORA_UNITY AND S_BATCH)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${S_BATCH})
    # In a batch no source is the main file, and GCC then warns about every
    # class that derives from one in an unnamed namespace (a test fixture).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    get_target_property(srcs ${target} SOURCES)
    foreach(src IN LISTS srcs)
      if(NOT IS_ABSOLUTE "${src}")
        continue()
      endif()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
      if(rel IN_LIST RUMBORA_UNITY_ALONE)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

function(rumbora_layer name)
  cmake_parse_arguments(L "" "" "DEPS;DIRS" ${ARGN})
  if(NOT L_DIRS)
    set(L_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND srcs ${found})
  endforeach()
  set(has_cpp FALSE)
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    rumbora_warnings(${name})
    # The platform layer precompiles the Qt headers too; the first layer above
    # it precompiles the standard ones, and every later layer reuses them.
    get_property(std_pch GLOBAL PROPERTY RUMBORA_STD_PCH_TARGET)
    if(name STREQUAL "rumbora_platform")
      rumbora_build_speed(${name} PCH ${RUMBORA_PCH_QT} BATCH ${RUMBORA_UNITY_BATCH})
    elseif(NOT std_pch)
      set_property(GLOBAL PROPERTY RUMBORA_STD_PCH_TARGET ${name})
      rumbora_build_speed(${name} PCH ${RUMBORA_PCH_STD} BATCH ${RUMBORA_UNITY_BATCH})
    else()
      rumbora_build_speed(${name} PCH_FROM ${std_pch} BATCH ${RUMBORA_UNITY_BATCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# Places a source folder next to the program (bin/<name>), through a target of
# its own, as an exact copy: it is made again from scratch whenever a file in
# the folder changes, is added or is deleted, and when the copy is gone, so
# the program never reads a file the folder no longer has.
function(rumbora_copy_folder target src name comment)
  set(dst ${CMAKE_BINARY_DIR}/bin/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/*)
  # The list of the files is rewritten only when a file comes or goes; the
  # copy depends on it.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.files)
  list(JOIN files "\n" text)
  set(before "")
  if(EXISTS ${listing})
    file(READ ${listing} before)
  endif()
  if(NOT before STREQUAL text)
    file(WRITE ${listing} "${text}")
  endif()
  # The copy's mark is one of the copied files, touched once the copy is made:
  # when the copy is gone, so is the mark.
  set(mark ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  if(files)
    list(GET files 0 first)
    file(RELATIVE_PATH first ${src} ${first})
    set(mark ${dst}/${first})
  endif()
  add_custom_command(
    OUTPUT ${mark}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${src} ${dst}
    COMMAND ${CMAKE_COMMAND} -E touch ${mark}
    DEPENDS ${files} ${listing}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${mark})
endfunction()
