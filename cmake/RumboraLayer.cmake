# One library per layer. Sources are picked up from the layer's folder (not its
# subfolders named in EXCLUDE), so adding a unit needs no edit here.
function(rumbora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 warns about overlapping copies inside std::string's own inlined
  # concatenation at -O2 (a known false positive of that release).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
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
