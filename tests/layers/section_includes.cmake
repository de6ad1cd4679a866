# Fails when a file of the lower layers (platform/, core/ and the core
# windows' layouts) includes a header of a section folder: the core windows
# must open the sections through the navigation service, never by name.
# Run as: cmake -DROOT=<source dir> -P section_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
set(found)
foreach(dir platform core resources/layouts/core)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](university|questionnaires|vocational)/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel ${ROOT} ${f})
      list(APPEND found "${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Lower layers include section headers:\n  ${text}")
endif()
message(STATUS "No lower layer includes a section header")
