# Runs a driver script and compares its answers with the expected ones.
#   -DORO=<oro> -DSCRIPT=<name.jsonl> -DEXPECTED=<name.answers.jsonl> -DWORK=<scratch folder>
#   [-DARGS=<more options of oro>]
# The script runs in the scratch folder; a line "@long-line" stands for a line of 1.2 MiB. With ORO_UPDATE_DRIVER_ANSWERS set
# in the environment the expected file is written instead.
separate_arguments(args UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} script)
string(REPEAT "x" 1258291 longLine)
string(REPLACE "@long-line" "${longLine}" script "${script}")
file(WRITE ${WORK}/input.jsonl "${script}")
execute_process(
  COMMAND ${ORO} --driver --data-dir ${WORK}/data ${args}
  INPUT_FILE ${WORK}/input.jsonl
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "oro --driver exited with ${result}\n${answers}\n${errors}")
endif()
if(DEFINED ENV{ORO_UPDATE_DRIVER_ANSWERS})
  file(WRITE ${EXPECTED} "${answers}")
  message(STATUS "wrote ${EXPECTED}")
  return()
endif()
file(READ ${EXPECTED} expected)
if(NOT answers STREQUAL expected)
  file(WRITE ${WORK}/answers.jsonl "${answers}")
  execute_process(COMMAND diff ${EXPECTED} ${WORK}/answers.jsonl OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the answers differ from ${EXPECTED}:\n${difference}\nlog:\n${errors}")
endif()
