# Cross-builds the 32-bit Windows executables with Debian's MinGW-w64.
# No emulator: without wine32 a 32-bit program exits 0 without running, so
# this build is built and checked, not run.
set(QUINTARO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
