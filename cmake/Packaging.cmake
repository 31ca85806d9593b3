# The Debian package (cpack --preset release), and on Windows a ZIP (cpack --preset windows-i686).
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
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NormaliseDeb.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quorlex_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # Depends: from the program's shared libraries
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Type a phone number, press Process and read one line per letter\n\
combination that the number spells on a phone keypad. The letters of\n\
each key can be changed for as long as the program runs; nothing is\n\
read from or written to disk.")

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
    # What Debian's policy asks of every package: the licence, a changelog, a manual page, all
    # compressed without names or times in them. The changelog's and the page's versions are
    # project()'s.
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/quorlex)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${doc})
    set(gzipped ${PROJECT_BINARY_DIR}/gzipped)
    foreach(file resources/debian/changelog resources/Quorlex.1)
        get_filename_component(name ${file} NAME)
        set(versioned ${PROJECT_BINARY_DIR}/documents/${name})
        configure_file(${PROJECT_SOURCE_DIR}/${file}.in ${versioned} @ONLY)
        add_custom_command(OUTPUT ${gzipped}/${name}.gz
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${gzipped}
                           COMMAND gzip -9n -c ${versioned} > ${gzipped}/${name}.gz
                           DEPENDS ${versioned}
                           COMMENT "Compressing ${name}")
        list(APPEND quorlex_gzipped ${gzipped}/${name}.gz)
    endforeach()
    add_custom_target(quorlex_documents ALL DEPENDS ${quorlex_gzipped})
    install(FILES ${gzipped}/changelog.gz DESTINATION ${doc})
    install(FILES ${gzipped}/Quorlex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

include(CPack)
