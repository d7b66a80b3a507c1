# Runs the game under the driver through an absence (pause, resume) and a quit: the quit leaves
# the reminder plan in the data folder's notifications.json, each reminder with its fire time
# and the next text of its item (the pause took the first ones), and the daily reward's
# reminder (the first reward is ready within seconds, so it is reminded of in 300 s). Fire
# times are on the driver's device clock, which starts at --clock and runs with the game.
#   -DORO=<oro> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input.jsonl [=[
{"cmd":"frames","n":120}
{"cmd":"pause"}
{"cmd":"resume"}
{"cmd":"quit"}
]=])
set(started 1800000000)
execute_process(
  COMMAND ${ORO} --driver --seed 7 --clock ${started} --data-dir ${WORK}/data
  INPUT_FILE ${WORK}/input.jsonl
  OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR answers MATCHES "\"ok\":false")
  message(FATAL_ERROR "oro --driver exited with ${result}:\n${answers}\n${errors}")
endif()
# The 120 frames are 2 s of game time.
math(EXPR ended "${started} + 2")

file(READ ${WORK}/data/notifications.json schedule)
string(JSON count LENGTH "${schedule}" pending)
set(expected
  "14400 Oro|The food got away last time. Catch it now!"
  "86400 Oro|Your chests miss you. Open them with your keys!"
  "300 Daily gift|Your daily gift is ready! Come and grab it.")
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "expected the two reminders of the plan and the daily reward's:\n${schedule}")
endif()
foreach(reminder IN LISTS expected)
  string(REGEX MATCH "^[0-9]+" delay "${reminder}")
  string(REGEX REPLACE "^[0-9]+ " "" words "${reminder}")
  math(EXPR earliest "${started} + ${delay}")
  math(EXPR latest "${ended} + ${delay}")
  set(found FALSE)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON fireTime GET "${schedule}" pending ${index} fireTime)
    string(JSON title GET "${schedule}" pending ${index} title)
    string(JSON text GET "${schedule}" pending ${index} text)
    if("${title}|${text}" STREQUAL words AND NOT fireTime LESS earliest
       AND NOT fireTime GREATER latest)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no reminder ${words} ${delay} s from the quit:\n${schedule}")
  endif()
endforeach()
