# Plays a failing SCRIPT: the runner exits 1, its error output contains EXPECTED and, when the script
# got as far as launching the game (LAUNCHES), reports a clean shutdown.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${RUNNER} --script ${SCRIPT} --resources ${RESOURCES} --output-dir ${OUTPUT}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
get_filename_component(script_name ${SCRIPT} NAME)
string(REPLACE "${SCRIPT}" "${script_name}" errors "${errors}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1; output:\n${errors}")
endif()
string(FIND "${errors}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECTED}\" in:\n${errors}")
endif()
if(LAUNCHES AND NOT errors MATCHES "clean shutdown")
  message(FATAL_ERROR "no clean shutdown reported:\n${errors}")
endif()
