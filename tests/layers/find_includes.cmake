# find_includes(<out> <folder>...): every #include of the .h and .cpp files
# under the folders (relative to ROOT), as items "<file>|<target>|<line>":
# <file> is the including file and <target> the included one, both relative to
# ROOT. A quoted name is looked up where the compiler looks first, beside the
# including file (always so when it starts with "."), then from ROOT, which is
# the include folder of every library; a name in angle brackets from ROOT. A
# target outside ROOT keeps its "../"; a system header ("QtCore/QString",
# "vector") comes out as its name.
function(find_includes out)
  set(found)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel ${ROOT} ${f})
      get_filename_component(here ${f} DIRECTORY)
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
          continue()
        endif()
        set(quote "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        if(quote STREQUAL "\"" AND (name MATCHES "^\\." OR EXISTS "${here}/${name}"))
          set(target "${here}/${name}")
        else()
          set(target "${ROOT}/${name}")
        endif()
        cmake_path(NORMAL_PATH target)
        file(RELATIVE_PATH target ${ROOT} ${target})
        string(REPLACE "|" "/" line "${line}")
        list(APPEND found "${rel}|${target}|${line}")
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
