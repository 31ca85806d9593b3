# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Cross-compiling for Windows with MinGW-w64 on Debian: QUORLEX_MINGW_ARCH is i686 or x86_64.
# The -posix compilers: GCC 12's win32 thread model cannot build GoogleTest.
set(QUORLEX_MINGW_ARCH i686 CACHE STRING "MinGW-w64 target: i686 or x86_64")
set(triple ${QUORLEX_MINGW_ARCH}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QUORLEX_MINGW_ARCH})
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs that the build or the tests run go through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# Self-contained executables: no MinGW DLL beside them, only the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
