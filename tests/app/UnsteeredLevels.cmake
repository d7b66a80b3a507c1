# Plays every level headless without a drag: level 1 from a new data folder stops before its
# first wall to teach and waits there, knocked back at most a few times; every later level,
# with every obstacle kind met (no lesson), must not be won.
#   -DORO=<oro> -DLEVELS=<folder of the Level_N files> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/LessonsMet.cmake)
file(GLOB levels ${LEVELS}/Level_*.json)
list(LENGTH levels count)
math(EXPR last "${count} - 1")

function(play level data expect)
  execute_process(
    COMMAND ${ORO} --headless --run-level ${level} --policy none --seed 7 --data-dir ${data}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "level ${level}: oro exited with ${result}\n${output}\n${errors}")
  endif()
  string(REGEX MATCH "level ${level}: [^\n]*" line "${output}")
  if(NOT line MATCHES "${expect}")
    message(FATAL_ERROR "level ${level} unsteered: ${line}\nexpected: ${expect}")
  endif()
  message(STATUS "${line}")
endfunction()

file(REMOVE_RECURSE ${WORK}/level-1)
play(1 ${WORK}/level-1 "^level 1: Moving time 300.00 .* impulses [0-3] ")
foreach(level RANGE 2 ${last})
  write_lessons_met(${WORK}/level-${level})
  play(${level} ${WORK}/level-${level} "^level ${level}: (Losed|Moving|Impulsed|Losing) ")
endforeach()
