# write_lessons_met(<data folder>): preferences in which every obstacle kind has been met, so
# that the first levels do not stop the hero to teach.
function(write_lessons_met folder)
  set(kinds Door TallSlot LowBar WideWindow LethalBar CentreHole)
  list(TRANSFORM kinds PREPEND "\"Lessons.")
  list(TRANSFORM kinds APPEND "\": 1")
  list(JOIN kinds ", " entries)
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}/PlayerPrefs.json "{${entries}}\n")
endfunction()
