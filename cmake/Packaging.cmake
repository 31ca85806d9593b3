# The Debian package (cpack --preset release), and on Windows a ZIP (cpack --preset windows-i686).
set(CPACK_PACKAGE_NAME quorlex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorlex developers")
set(CPACK_PACKAGE_CONTACT "The Quorlex developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quorlex_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # Depends: from the program's shared libraries
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Type a phone number, press Process and read one line per letter combination that the\n\
number spells on a phone keypad. The letters of each key can be changed for as long as\n\
the program runs; nothing is read from or written to disk.")

if(WIN32)
    # A ZIP of the program and its two documents, for each architecture.
    set(CPACK_PACKAGE_FILE_NAME "Quorlex-${PROJECT_VERSION}-${QUORLEX_MINGW_ARCH}")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
endif()

include(CPack)
