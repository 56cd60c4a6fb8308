# Cross-builds the Windows x86-64 executables with Debian's MinGW-w64.
# The -posix compilers: GoogleTest needs std::mutex, which the win32 flavour
# lacks. The tests run under Wine.
set(QUINTARO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
