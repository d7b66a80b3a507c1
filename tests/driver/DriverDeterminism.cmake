# Runs a driver script twice, each time with a fresh data folder, and requires byte-identical
# answers.
#   -DORO=<oro> -DSCRIPT=<name.jsonl> -DWORK=<scratch folder> [-DARGS=<more options of oro>]
separate_arguments(args UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
  execute_process(
    COMMAND ${ORO} --driver --data-dir ${WORK}/${run} ${args}
    INPUT_FILE ${SCRIPT}
    OUTPUT_VARIABLE answers_${run} ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "oro --driver exited with ${result}\n${answers_${run}}\n${errors}")
  endif()
endforeach()
if(NOT answers_first STREQUAL answers_second)
  file(WRITE ${WORK}/first.jsonl "${answers_first}")
  file(WRITE ${WORK}/second.jsonl "${answers_second}")
  message(FATAL_ERROR "two runs answered differently: compare ${WORK}/first.jsonl and "
    "${WORK}/second.jsonl")
endif()
message(STATUS "${answers_first}")
