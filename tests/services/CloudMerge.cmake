# Two data folders share one cloud folder. At each start the profile takes the cloud copy when
# it has at least as many sessions as the local one, and keeps the local one otherwise; each
# quit saves the record to the cloud when signed in.
#   -DORO=<oro> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})

# Starts the game headless on data folder `folder`; the session it counts must be `session`.
function(start folder session)
  execute_process(
    COMMAND ${ORO} --headless --frames 300 --data-dir ${WORK}/${folder} --cloud-dir ${WORK}/cloud
      ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${folder}: oro exited with ${result}\n${output}\n${errors}")
  endif()
  if(NOT output MATCHES "\\[Profile\\] Loaded player profile\\. session: ${session}\n")
    string(REGEX MATCH "session: [0-9]+" seen "${output}")
    message(FATAL_ERROR "${folder}: expected session ${session}, ${seen}:\n${output}")
  endif()
endfunction()

start(a 1)
start(a 2)
# A fresh folder takes the cloud copy of two sessions.
start(b 3)
# Offline, a goes on from its own record and leaves the cloud at b's three sessions.
start(a 3 --sdk signIn=false)
start(a 4 --sdk signIn=false)
# Online again, the cloud copy has fewer sessions than a's record: a keeps its own.
start(a 5)
# b's record (three) is behind the cloud's five: it takes the cloud copy.
start(b 6)
file(REMOVE_RECURSE ${WORK})
