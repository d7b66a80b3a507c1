# Runs the game headless twice on one fresh data folder: the first start is session 1, the
# second session 2, and both end on the main state with no popup.
set(data ${CMAKE_CURRENT_BINARY_DIR}/headless-sessions-data)
file(REMOVE_RECURSE ${data})
foreach(session 1 2)
  execute_process(COMMAND ${ORO} --headless --frames 400 --data-dir ${data}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${session}: oro exited with ${result}\n${output}\n${errors}")
  endif()
  if(NOT output MATCHES "\\[Profile\\] Loaded player profile\\. session: ${session}\n")
    message(FATAL_ERROR "run ${session}: no session ${session} line:\n${output}")
  endif()
  if(NOT output MATCHES "screens: State_Main \\[\\]\n?$")
    message(FATAL_ERROR "run ${session}: unexpected end of output:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE ${data})
