# Cross-builds the 32-bit Windows executables with Debian's MinGW-w64.
# Its programs run on Wine's 32-bit side (Debian's wine32:i386);
# scripts/windows runs the installed ones, the tests run on x86-64.
set(QUINTARO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
