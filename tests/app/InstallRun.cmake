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

# A key setting of the wrong type refuses the start: saves made with the built-in key would be
# unreadable with the real one.
file(WRITE ${WORK}/moved/share/oro/assets/Configs/Core.json
  "{\"securityOptions\": {\"cryptokey\": 12345, \"salt\": \"secret-salt\"}}")
execute_process(COMMAND ${WORK}/moved/bin/oro --headless --frames 10 --data-dir ${WORK}/data
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
string(FIND "${errors}" "oro: Configs/Core: /securityOptions/cryptokey is of the wrong type" found)
if(result EQUAL 0 OR found EQUAL -1 OR "${output}${errors}" MATCHES "secret-salt|12345")
  message(FATAL_ERROR "a wrong-typed Configs/Core started or was quoted:\n${output}\n${errors}")
endif()
