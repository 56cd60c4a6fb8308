# Fails when a shipped program carries the fault points that only test
# programs may have. PROGRAMS: the programs, separated by ';'.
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
endforeach()
