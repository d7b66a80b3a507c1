# Runs the game under the driver through an absence (pause, resume) and a quit: the quit leaves
# the reminder plan in the data folder's notifications.json, each reminder with its fire time
# and the next text of its item (the pause took the first ones).
#   -DORO=<oro> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input.jsonl [=[
{"cmd":"frames","n":120}
{"cmd":"pause"}
{"cmd":"resume"}
{"cmd":"quit"}
]=])
string(TIMESTAMP started "%s" UTC)
execute_process(
  COMMAND ${ORO} --driver --seed 7 --data-dir ${WORK}/data
  INPUT_FILE ${WORK}/input.jsonl
  OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR answers MATCHES "\"ok\":false")
  message(FATAL_ERROR "oro --driver exited with ${result}:\n${answers}\n${errors}")
endif()
string(TIMESTAMP ended "%s" UTC)

file(READ ${WORK}/data/notifications.json schedule)
string(JSON count LENGTH "${schedule}" pending)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected the two reminders of the plan:\n${schedule}")
endif()
set(expected
  "14400 Oro|The food got away last time. Catch it now!"
  "86400 Oro|Your chests miss you. Open them with your keys!")
foreach(index 0 1)
  string(JSON fireTime GET "${schedule}" pending ${index} fireTime)
  string(JSON title GET "${schedule}" pending ${index} title)
  string(JSON text GET "${schedule}" pending ${index} text)
  list(GET expected ${index} reminder)
  string(REGEX MATCH "^[0-9]+" delay "${reminder}")
  string(REGEX REPLACE "^[0-9]+ " "" words "${reminder}")
  math(EXPR earliest "${started} + ${delay}")
  math(EXPR latest "${ended} + ${delay}")
  if(NOT "${title}|${text}" STREQUAL words OR fireTime LESS earliest OR fireTime GREATER latest)
    message(FATAL_ERROR "reminder ${index} is ${fireTime} ${title}|${text}, not ${delay} s from "
      "the quit with ${words}:\n${schedule}")
  endif()
endforeach()
