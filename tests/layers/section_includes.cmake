# Fails when a file of the lower layers (platform/, core/ and the core
# windows' layouts) includes a header of a section folder: the core windows
# must open the sections through the navigation service, never by name.
# Run as: cmake -DROOT=<source dir> -P section_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/find_includes.cmake)
find_includes(found "[<\"](university|questionnaires|vocational)/" platform core resources/layouts/core)
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Lower layers include section headers:\n  ${text}")
endif()
message(STATUS "No lower layer includes a section header")
