# Reads the subsystem field of a Windows executable's PE header and compares
# it with the one expected: "gui" (2, no console window of its own) or
# "console" (3).
#   cmake -DEXECUTABLE=<file> -DEXPECTED=gui|console -P check_pe_subsystem.cmake

# The little-endian unsigned number of `size` bytes at `offset`.
function(read_le result offset size)
  file(READ "${EXECUTABLE}" hex OFFSET ${offset} LIMIT ${size} HEX)
  string(LENGTH "${hex}" length)
  math(EXPR expected_length "${size} * 2")
  if(NOT length EQUAL expected_length)
    message(FATAL_ERROR "${EXECUTABLE}: too short for a PE header (at ${offset})")
  endif()
  set(value 0)
  math(EXPR last "${size} - 1")
  foreach(index RANGE ${last} 0 -1)
    math(EXPR position "${index} * 2")
    string(SUBSTRING "${hex}" ${position} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${result} ${value} PARENT_SCOPE)
endfunction()

if(EXPECTED STREQUAL "gui")
  set(expected_value 2)
elseif(EXPECTED STREQUAL "console")
  set(expected_value 3)
else()
  message(FATAL_ERROR "EXPECTED must be gui or console")
endif()

read_le(dos_magic 0 2)
if(NOT dos_magic EQUAL 0x5A4D)
  message(FATAL_ERROR "${EXECUTABLE}: no MZ header")
endif()
# e_lfanew: where the PE signature lies.
read_le(pe_offset 60 4)
read_le(signature ${pe_offset} 4)
if(NOT signature EQUAL 0x4550)
  message(FATAL_ERROR "${EXECUTABLE}: no PE signature at ${pe_offset}")
endif()
# The optional header follows the signature (4 bytes) and the COFF header
# (20 bytes); its Subsystem field lies 68 bytes into it, in PE32 and PE32+.
math(EXPR optional_header "${pe_offset} + 24")
read_le(magic ${optional_header} 2)
if(NOT magic EQUAL 0x10B AND NOT magic EQUAL 0x20B)
  message(FATAL_ERROR "${EXECUTABLE}: unknown optional header magic ${magic}")
endif()
math(EXPR subsystem_offset "${optional_header} + 68")
read_le(subsystem ${subsystem_offset} 2)
if(NOT subsystem EQUAL expected_value)
  message(FATAL_ERROR "${EXECUTABLE}: subsystem ${subsystem}, expected ${expected_value} (${EXPECTED})")
endif()
message(STATUS "${EXECUTABLE}: subsystem ${subsystem} (${EXPECTED})")
