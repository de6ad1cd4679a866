# Runs one layer checker on tests/layers/fixture/, a small tree with faults
# planted in .h, .cpp and CMakeLists.txt files: each line marked
# "planted: <check>" for this checker must be reported, and no other line.
# Keeps a checker that went blind (a narrowed file search, a rule lost) from
# passing on the real tree unnoticed.
# Run as: cmake -DCHECK=<section|toolkit> -P check_fixture.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixture)
set(marks section=layers toolkit=toolkit)
list(FILTER marks INCLUDE REGEX "^${CHECK}=")
if(NOT marks)
  message(FATAL_ERROR "CHECK must be section or toolkit")
endif()
string(REPLACE "${CHECK}=" "" mark "${marks}")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -P ${CMAKE_CURRENT_LIST_DIR}/${CHECK}_includes.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(faults)
if(status EQUAL 0)
  list(APPEND faults "the checker passed the fixture")
endif()

file(GLOB_RECURSE files ${fixture}/*)
set(planted 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel ${fixture} ${f})
  file(STRINGS ${f} lines REGEX "include|rumbora_")
  foreach(line IN LISTS lines)
    if(f MATCHES "CMakeLists\\.txt$")
      set(shown "${line}")
    else()
      set(shown "${rel}: ${line}")
    endif()
    string(FIND "${out}" "${shown}" at)
    if(line MATCHES "planted: ${mark}$")
      math(EXPR planted "${planted} + 1")
      if(at LESS 0)
        list(APPEND faults "not reported: ${rel}: ${line}")
      endif()
    elseif(at GREATER_EQUAL 0)
      list(APPEND faults "reported though sound: ${rel}: ${line}")
    endif()
  endforeach()
endforeach()
if(planted EQUAL 0)
  list(APPEND faults "the fixture plants nothing for this checker")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The ${CHECK} checker on the planted faults:\n  ${text}\nIts output:\n${out}")
endif()
message(STATUS "The ${CHECK} checker reports the ${planted} planted faults and nothing else")
