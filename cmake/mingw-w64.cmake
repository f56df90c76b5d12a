# Cross build for Windows with Debian's MinGW-w64, included by the toolchain file of each
# architecture once it has set WUGGLE_MINGW_TRIPLE and CMAKE_SYSTEM_PROCESSOR.
#
# The compilers are the win32 thread model's: the program starts no thread, and the posix
# model's runtime (libwinpthread) would be linked in statically all the same, with imports the
# program never calls (thread contexts, the system time, other processes' handles).
# Everything links statically: the program is one file that needs no DLL beyond Windows' own.
set(CMAKE_SYSTEM_NAME Windows)

find_program(CMAKE_C_COMPILER NAMES ${WUGGLE_MINGW_TRIPLE}-gcc-win32 REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${WUGGLE_MINGW_TRIPLE}-g++-win32 REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${WUGGLE_MINGW_TRIPLE}-windres REQUIRED)
find_program(WUGGLE_OBJDUMP NAMES ${WUGGLE_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${WUGGLE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE header, so that two builds of the same sources are the same file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# ctest runs the cross-built test programs under Wine, in a Wine prefix of the build tree
# that nothing else shares, without the Mono and Gecko installers' prompts. A 32-bit program
# needs Wine's 32-bit loader, which Debian's wine package finds by itself where wine32 is
# installed.
find_program(WUGGLE_WINE NAMES wine wine64)
if(WUGGLE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= ${WUGGLE_WINE})
endif()
