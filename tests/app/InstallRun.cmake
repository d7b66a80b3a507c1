# Installs the build into a fresh folder, moves it and runs it from elsewhere, and checks that the installed game boots to the main state
# with its font.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${result}")
endif()
foreach(file bin/oro share/oro/assets/Scenes/Main.json share/oro/assets/Configs/ResourceEx.json
    share/oro/assets/Fonts/DejaVuSans.ttf)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(RENAME ${WORK}/prefix ${WORK}/moved)
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${WORK}/moved/bin/oro --headless --frames 240 --data-dir ${WORK}/data
  WORKING_DIRECTORY ${WORK}/elsewhere
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed oro exited with ${result}\n${output}\n${errors}")
endif()
if(NOT output MATCHES "screens: State_Main \\[\\]\n?$")
  message(FATAL_ERROR "unexpected end of output:\n${output}")
endif()
string(FIND "${output}" "Installed assets: ${WORK}/moved/share/oro/assets" installed)
if(installed EQUAL -1 OR output MATCHES "Font file")
  message(FATAL_ERROR "the installed oro read outside its folder:\n${output}")
endif()
