# Refused command lines: each exits 2 with one line "oro: <reason>" on standard error and
# nothing on standard output; a headless level run prints only its result line, and one cut
# short by --frames ends with the screens line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "")
function(expect_refusal expected)
  execute_process(COMMAND ${ORO} ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  string(FIND "${errors}" "${expected}" found)
  if(NOT result EQUAL 2 OR found EQUAL -1 OR NOT errors MATCHES "^oro: [^\n]+\n$"
     OR errors MATCHES "[0-9]{20}")
    message(FATAL_ERROR "oro ${ARGN}: exit ${result}\n${output}\n${errors}")
  endif()
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "oro ${ARGN} ran before refusing:\n${output}")
  endif()
endfunction()
expect_refusal("Value 0 not in range 1 to 9999" --headless --run-level 0)
expect_refusal("Value -5 not in range 0 to" --headless --frames -5)
expect_refusal("Value -1 not in range 0 to" --headless --frames -1)
expect_refusal("--bogus" --headless --frames 5 --bogus)
expect_refusal("--clock" --headless --frames 5 --clock -1)
expect_refusal("--console: expected" --headless --console ".display" --data-dir ${WORK}/data)
expect_refusal("--headless needs --frames N" --headless --data-dir ${WORK}/data)
expect_refusal("there is no such level; the levels are 1 to 61"
  --headless --run-level 999 --data-dir ${WORK}/data)
expect_refusal("--balance needs --out DIR" --headless --balance 1-3 --data-dir ${WORK}/data)
expect_refusal("expected N or N-M, N <= M" --headless --balance 3-1 --out ${WORK}/out)
expect_refusal("--balance requires --headless" --balance 1-3 --out ${WORK}/out)
expect_refusal("cannot make the report folder ${WORK}/a-file"
  --headless --balance 1-3 --out ${WORK}/a-file --data-dir ${WORK}/data)
expect_refusal("cannot make the data folder ${WORK}/a-file"
  --headless --frames 5 --data-dir ${WORK}/a-file)
expect_refusal("--record-audio needs --headless or --driver"
  --record-audio ${WORK}/mix.wav --data-dir ${WORK}/data)
execute_process(COMMAND ${ORO} --headless --run-level 3 --frames 60 --data-dir ${WORK}/data
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "screens: [A-Za-z_]+ \\[[^]]*\\]\n?$")
  message(FATAL_ERROR "a level run cut short ends without a screens line:\n${output}")
endif()
execute_process(COMMAND ${ORO} --headless --run-level 1 --data-dir ${WORK}/data
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "^level 1: [^\n]+\n$")
  message(FATAL_ERROR "a level run prints more than its result line:\n${output}")
endif()
