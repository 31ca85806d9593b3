# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# On Windows, the installer and a ZIP (cpack --preset windows-i686). The Debian package is made
# by Debian's own tools, from packaging/debian/.
set(CPACK_PACKAGE_NAME quorlex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorlex developers")
set(CPACK_PACKAGE_CONTACT "The Quorlex developers <quorlex@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Every artefact dated from the source, whatever the builder's clock (cmake/SourceDate.cmake).
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProject.cmake.in
               ${PROJECT_BINARY_DIR}/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProject.cmake)

if(WIN32)
    # For each architecture, an installer and a ZIP of the program and its two documents, the
    # portable download: Quorlex-VERSION-ARCH.exe and .zip. The documents are a user's, as
    # text files that open on a double-click.
    set(CPACK_PACKAGE_FILE_NAME "Quorlex-${PROJECT_VERSION}-${QUORLEX_MINGW_ARCH}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/README.txt DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

    # The installer: into Program Files (the 64-bit folder for the 64-bit program), one Start
    # menu shortcut, an entry in the list of installed programs, an uninstaller that leaves
    # nothing behind. It runs silently with /S. An upgrade goes where the earlier copy is. The
    # two architectures install side by side, each with its own folder, shortcut and entry:
    # they are two programs, and removing one leaves the other whole.
    if(QUORLEX_MINGW_ARCH STREQUAL "x86_64")
        set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
        set(name "Quorlex (64-bit)")
    else()
        set(name Quorlex)
    endif()
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorlex)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${name})
    set(CPACK_NSIS_PACKAGE_NAME ${name})
    set(CPACK_NSIS_DISPLAY_NAME ${name})
    set(CPACK_NSIS_INSTALLED_ICON_NAME Quorlex.exe)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/Quorlex.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/Quorlex.ico)
    set(CPACK_NSIS_URL_INFO_ABOUT "https://www.example.com/quorlex/")
    set(CPACK_NSIS_CONTACT "quorlex@example.com")
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    # The listed uninstall command is Uninstall.exe (packaging/windows/), which runs this one
    # and waits for it; this one is for it alone, not in the ZIP.
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall-files)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .) # where the finish page runs it from: not bin
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN Quorlex.exe)
    # The earlier copy's folder, from the key the installer keeps; a version record of its own
    # (a path without spaces for the includes: CPack passes the command on unquoted).
    # NSIS strings in single quotes: CPack's configuration would split double-quoted ones. It
    # reads its backslashes as escapes too, so a path's are doubled twice.
    string(JOIN "\n" CPACK_NSIS_DEFINES
           "!include FileFunc.nsh"
           "!include x64.nsh"
           "!define QUORLEX_ARCH ${QUORLEX_MINGW_ARCH}"
           "!define QUORLEX_VERSION ${PROJECT_VERSION}"
           "!define QUORLEX_KEY '${name}'"
           "!define QUORLEX_SHORTCUT '${name}'"
           "!define QUORLEX_UNINSTALL ${PROJECT_BINARY_DIR}/packaging/windows/Uninstall.exe"
           "InstallDirRegKey HKLM 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${name}' ''"
           "VIProductVersion ${PROJECT_VERSION}"
           "VIFileVersion ${PROJECT_VERSION}"
           "VIAddVersionKey /LANG=1033 ProductName 'Quorlex'"
           "VIAddVersionKey /LANG=1033 ProductVersion '${PROJECT_VERSION}'"
           "VIAddVersionKey /LANG=1033 FileVersion '${PROJECT_VERSION}'"
           "VIAddVersionKey /LANG=1033 FileDescription '${name} Setup'"
           "VIAddVersionKey /LANG=1033 CompanyName '${CPACK_PACKAGE_VENDOR}'"
           "VIAddVersionKey /LANG=1033 LegalCopyright 'Copyright (c) 2026 ${CPACK_PACKAGE_VENDOR}'")
    set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!include ${PROJECT_SOURCE_DIR}/cmake/BeforeInstall.nsh")
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include ${PROJECT_SOURCE_DIR}/cmake/UninstallEntry.nsh")
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include ${PROJECT_SOURCE_DIR}/cmake/UninstallKeys.nsh")
else()
    # What any distribution packages: the program's licence and its manual page, as they are.
    # Compressing them, or putting the licence where a distribution keeps its own, is the
    # packaging's (Debian's: packaging/debian/).
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorlex)
    # Its version is project()'s; its date the source's (SOURCE_DATE_EPOCH, cmake/SourceDate.cmake).
    string(TIMESTAMP QUORLEX_MANUAL_DATE "%B %Y" UTC)
    configure_file(${PROJECT_SOURCE_DIR}/resources/Quorlex.1.in
                   ${PROJECT_BINARY_DIR}/documents/Quorlex.1 @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/documents/Quorlex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(WIN32)
    include(CPack)
endif()
