# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Draws the pictures again into a folder of their own and compares them with the committed ones.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${SOURCE}/make_pictures.py ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_pictures.py failed: ${status}")
endif()
file(GLOB_RECURSE drawn RELATIVE ${WORK} ${WORK}/*)
if(NOT drawn)
    message(FATAL_ERROR "make_pictures.py drew nothing")
endif()
foreach(picture IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${picture}
                            ${SOURCE}/${picture} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${picture} differs from what make_pictures.py draws")
    endif()
    message(STATUS "${picture}: identical")
endforeach()
file(REMOVE_RECURSE ${WORK})
