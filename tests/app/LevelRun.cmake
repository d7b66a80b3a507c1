# Plays one level headless and checks the result line.
#   -DORO=<oro> -DLEVEL=<n> -DPOLICY=<fit|none> -DEXPECT=<regular expression for the line>
execute_process(
  COMMAND ${ORO} --headless --run-level ${LEVEL} --policy ${POLICY} --seed 7
    --data-dir ${CMAKE_CURRENT_BINARY_DIR}/level-run-${LEVEL}-${POLICY}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "oro exited with ${result}\n${output}\n${errors}")
endif()
if(NOT output MATCHES "level ${LEVEL}: ${EXPECT}")
  message(FATAL_ERROR "unexpected result:\n${output}")
endif()
message(STATUS "${output}")
