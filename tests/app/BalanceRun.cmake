# A short balancing run of every level and its report; the ramp's rules must hold.
#   -DORO=<oro> -DPYTHON=<python with matplotlib> -DREPORT=<report.py> -DLEVELS=<N-M> -DOUT=<folder>
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${ORO} --headless --balance ${LEVELS} --runs 3 --seed 1 --jobs 4 --out ${OUT}
    --data-dir ${OUT}-data
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "oro exited with ${result}\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "\\[Balance\\] levels [0-9]+/[0-9]+ done")
  message(FATAL_ERROR "no progress line:\n${errors}")
endif()
execute_process(
  COMMAND ${PYTHON} ${REPORT} ${OUT} --check --tolerance 1
  OUTPUT_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the ramp fails:\n${report}")
endif()
foreach(file balance.csv report.html win_rate.png difficulty.png median_time.png knockbacks.png gems.png)
  if(NOT EXISTS ${OUT}/${file})
    message(FATAL_ERROR "${OUT}/${file} is missing")
  endif()
endforeach()
message(STATUS "${report}")
