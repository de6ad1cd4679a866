# Runs a test program under an empty home of its own, with the user folders
# left to their places inside it, and fails when the program ends with an
# error or leaves anything in that home.
#   cmake -DPROGRAMA=<test program> -DFILTRO=<tests to run> -DHOME_DIR=<folder> -P home_stays_empty.cmake
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${HOME_DIR}" --unset=XDG_CONFIG_HOME --unset=XDG_CACHE_HOME
          --unset=XDG_DATA_HOME --unset=XDG_STATE_HOME --unset=RUMBORA_TEST_HOME
          "${PROGRAMA}" "--gtest_filter=${FILTRO}"
  RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} ended with ${estado}")
endif()
file(GLOB_RECURSE dejado LIST_DIRECTORIES true RELATIVE "${HOME_DIR}" "${HOME_DIR}/*")
if(dejado)
  list(JOIN dejado "\n  " lista)
  message(FATAL_ERROR "${PROGRAMA} wrote into the home it was started with (${HOME_DIR}):\n  ${lista}")
endif()
file(REMOVE_RECURSE "${HOME_DIR}")
