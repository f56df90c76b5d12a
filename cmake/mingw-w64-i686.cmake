# 32-bit Windows (x86), which also runs on 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(WUGGLE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
