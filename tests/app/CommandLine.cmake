# Refused command lines: each exits non-zero with one clear line on standard error, and a
# headless level run cut short by --frames still ends with the screens line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "")
function(expect_refusal expected)
  execute_process(COMMAND ${ORO} ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  string(FIND "${errors}" "${expected}" found)
  if(result EQUAL 0 OR found EQUAL -1 OR errors MATCHES "[0-9]{20}")
    message(FATAL_ERROR "oro ${ARGN}: exit ${result}\n${output}\n${errors}")
  endif()
  if(output MATCHES "Saved player profile")
    message(FATAL_ERROR "oro ${ARGN} ran before refusing:\n${output}")
  endif()
endfunction()
expect_refusal("Value 0 not in range 1 to 9999" --headless --run-level 0)
expect_refusal("Value -5 not in range 0 to" --headless --frames -5)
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
execute_process(COMMAND ${ORO} --headless --run-level 3 --frames 60 --data-dir ${WORK}/data
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "screens: [A-Za-z_]+ \\[[^]]*\\]\n?$")
  message(FATAL_ERROR "a level run cut short ends without a screens line:\n${output}")
endif()
