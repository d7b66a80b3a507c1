# Plays one level headless and checks the result line.
#   -DORO=<oro> -DLEVEL=<n> -DPOLICY=<fit|none> -DEXPECT=<regular expression for the line>
#   [-DMET=ON: every obstacle kind met before, so no lesson stops the hero]
set(data ${CMAKE_CURRENT_BINARY_DIR}/level-run-${LEVEL}-${POLICY})
if(MET)
  include(${CMAKE_CURRENT_LIST_DIR}/LessonsMet.cmake)
  write_lessons_met(${data})
endif()
execute_process(
  COMMAND ${ORO} --headless --run-level ${LEVEL} --policy ${POLICY} --seed 7 --data-dir ${data}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "oro exited with ${result}\n${output}\n${errors}")
endif()
if(NOT output MATCHES "level ${LEVEL}: ${EXPECT}")
  message(FATAL_ERROR "unexpected result:\n${output}")
endif()
message(STATUS "${output}")
