# Fails when an include goes the wrong way between the program's layers,
# bottom up: platform/; core/data, core/services, core/compartido, core/ui (in
# that order) and the core windows' layouts; the three sections, each with its
# layouts; the fuzz targets; app/; the tests and benchmarks. A file includes
# only files of its own layer and the layers below it, and besides:
# - a section includes no other section's files, and its code (not its
#   layouts) nothing under resources/: what two sections share lives below
#   them, in core/compartido, and the core windows open the sections through
#   the navigation service, never by name;
# - only the tests and benchmarks include app/.
# Every include is followed to the file it names, so a "../" path counts
# like any other. A section's library that links another section's library
# fails too.
# Run as: cmake -DROOT=<source dir> -P section_includes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/find_includes.cmake)

set(sections university questionnaires vocational)
list(JOIN sections "|" any)

# layer_of(<rank> <section> <path>): the layer of a file relative to ROOT, as a
# rank (higher may include lower) and the section it belongs to; rank -1 for
# a file outside the program's layers (a system header, a tool).
function(layer_of rank_out section_out path)
  set(section "")
  if(path MATCHES "^platform/")
    set(rank 0)
  elseif(path MATCHES "^core/data/")
    set(rank 1)
  elseif(path MATCHES "^core/services/")
    set(rank 2)
  elseif(path MATCHES "^core/compartido/")
    set(rank 3)
  elseif(path MATCHES "^core/ui/")
    set(rank 4)
  elseif(path MATCHES "^resources/layouts/core/")
    set(rank 5)
  elseif(path MATCHES "^(${any})/")
    set(rank 6)
    set(section ${CMAKE_MATCH_1})
  elseif(path MATCHES "^resources/layouts/sections/(${any})/")
    set(rank 7)
    set(section ${CMAKE_MATCH_1})
  elseif(path MATCHES "^fuzz/")
    set(rank 8)
  elseif(path MATCHES "^app/")
    set(rank 9)
  elseif(path MATCHES "^(tests|bench)/")
    set(rank 10)
  else()
    set(rank -1)
  endif()
  set(${rank_out} ${rank} PARENT_SCOPE)
  set(${section_out} "${section}" PARENT_SCOPE)
endfunction()

set(faults)
find_includes(found platform core ${sections} resources fuzz app)
foreach(item IN LISTS found)
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 file)
  list(GET parts 1 target)
  list(GET parts 2 line)
  layer_of(from from_section "${file}")
  layer_of(to to_section "${target}")
  if(from LESS 0 OR to LESS 0)
    continue()
  endif()
  set(wrong FALSE)
  if(from LESS to)
    set(wrong TRUE)  # upwards
  elseif(to_section AND NOT from_section STREQUAL to_section AND from LESS 8)
    set(wrong TRUE)  # another section, from below or beside it
  elseif(from EQUAL 6 AND target MATCHES "^resources/")
    set(wrong TRUE)  # a section's code reaching for layouts
  endif()
  if(wrong)
    list(APPEND faults "${file}: ${line}  (${target})")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  set(faults "Includes that go against the layers:\n  ${text}\n")
endif()

foreach(s IN LISTS sections)
  set(others ${sections})
  list(REMOVE_ITEM others ${s})
  list(JOIN others "|" other)
  if(NOT EXISTS ${ROOT}/${s}/CMakeLists.txt)
    continue()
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
message(STATUS "Each file includes only its own layer's files and those below it")
