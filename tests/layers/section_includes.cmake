# Fails when an include goes the wrong way between the windows' layers:
# - a file of the lower layers (platform/, core/ with the shared pieces, and
#   the core windows' layouts) includes a header of a section folder or a
#   section's layout: the core windows open the sections through the
#   navigation service, never by name;
# - a file of a section folder includes another section's files or anything
#   under resources/, or a section's layouts include another section's
#   files: what two sections share lives below them, in core/compartido;
# - a section's library links another section's library.
# Run as: cmake -DROOT=<source dir> -P section_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/find_includes.cmake)

set(sections university questionnaires vocational)
list(JOIN sections "|" any)
set(faults)

find_includes(found "[<\"]((${any})|resources/layouts/sections)/" platform core resources/layouts/core)
if(found)
  list(JOIN found "\n  " text)
  string(APPEND faults "Lower layers include section files:\n  ${text}\n")
endif()

foreach(s IN LISTS sections)
  set(others ${sections})
  list(REMOVE_ITEM others ${s})
  list(JOIN others "|" other)
  find_includes(found "[<\"]((${other})|resources)/" ${s})
  find_includes(layouts "[<\"]((${other})|resources/layouts/sections/(${other}))/" resources/layouts/sections/${s})
  list(APPEND found ${layouts})
  if(found)
    list(JOIN found "\n  " text)
    string(APPEND faults "The ${s} section includes another section's files or resources:\n  ${text}\n")
  endif()
  file(STRINGS ${ROOT}/${s}/CMakeLists.txt links REGEX "rumbora_(${other})([^a-z_]|$)")
  if(links)
    list(JOIN links "\n  " text)
    string(APPEND faults "The ${s} library links another section:\n  ${text}\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "Each section includes only its own files and what lies below the sections")
