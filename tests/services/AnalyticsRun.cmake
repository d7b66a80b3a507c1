# Plays level 1 under the driver (the fit policy shaping the hero) with remote ad places open
# at every level, shows the level's adverts, quits, and reads the desktop SDK's analytics.jsonl:
# every line is a JSON object, and the run's earn report (the first session's gems) and advert
# requests are there.
#   -DORO=<oro> -DWORK=<scratch folder> -DREMOTE=<remote config file>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/input.jsonl [=[
{"cmd":"frames","n":240}
{"cmd":"tap","path":"Canvas/State_Main/TapToPlay"}
{"cmd":"wait","until":{"path":"LevelRun","component":"LevelRun","field":"result","notEquals":""},"frames":6000}
{"cmd":"advert","place":"campaign_end"}
{"cmd":"frames","n":60}
{"cmd":"advert","place":"campaign_win_claim"}
{"cmd":"frames","n":60}
{"cmd":"advert"}
{"cmd":"quit"}
]=])
execute_process(
  COMMAND ${ORO} --driver --run-level 1 --policy fit --seed 7 --data-dir ${WORK}/data --remote-config ${REMOTE}
  INPUT_FILE ${WORK}/input.jsonl
  OUTPUT_VARIABLE answers ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR answers MATCHES "\"ok\":false")
  message(FATAL_ERROR "oro --driver exited with ${result}:\n${answers}\n${errors}")
endif()
if(NOT answers MATCHES "\"outcome\":\"rewarded\"}\n{\"ok\":true}\n?$")
  message(FATAL_ERROR "the win-claim advert was not rewarded:\n${answers}")
endif()

file(STRINGS ${WORK}/data/analytics.jsonl lines)
set(calls "")
foreach(line IN LISTS lines)
  string(JSON call ERROR_VARIABLE broken GET "${line}" call)
  if(broken)
    message(FATAL_ERROR "analytics.jsonl holds a line that is not a call: ${line}")
  endif()
  if(call STREQUAL "earnResource" OR call STREQUAL "spendResource")
    string(JSON currency GET "${line}" currency)
    string(JSON value GET "${line}" value)
    list(APPEND calls "${call} ${currency} ${value}")
  elseif(call STREQUAL "adShowRequest")
    string(JSON type GET "${line}" adType)
    string(JSON placement GET "${line}" placement)
    list(APPEND calls "${call} ${type} ${placement}")
  endif()
endforeach()
# The home screen shows its banner as it opens.
set(expected "earnResource gems 50;adShowRequest Banner banner;adShowRequest Interstitial campaign_end;adShowRequest Rewarded campaign_win_claim")
if(NOT calls STREQUAL expected)
  message(FATAL_ERROR "analytics.jsonl reports\n  ${calls}\nnot\n  ${expected}\nfile:\n${lines}")
endif()
