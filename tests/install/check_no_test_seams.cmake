# Fails when a shipped program carries what only test programs may have:
# the fault points, and the open-file dialog's test seam. PROGRAMS: the
# programs, separated by ';'.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND nm -C "${program}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${program}: ${status}")
  endif()
  string(REGEX MATCHALL "fault_(points|injection)::[A-Za-z]+" found "${symbols}")
  if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${program} carries fault points: ${found}")
  endif()
  string(REGEX MATCHALL "open_file_dialog::[A-Za-z]+" found "${symbols}")
  if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${program} carries the open-file dialog's test seam: ${found}")
  endif()
endforeach()
