# Runs the game headless and checks that it ends on the main state with no popup.
execute_process(COMMAND ${ORO} --headless --frames 240 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/headless-data
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "oro exited with ${result}\n${output}\n${errors}")
endif()
if(NOT output MATCHES "screens: State_Main \\[\\]\n?$")
  message(FATAL_ERROR "unexpected end of output:\n${output}")
endif()
