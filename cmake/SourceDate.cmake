# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# QUORLEX_SOURCE_DATE_EPOCH: when the source was last changed, for everything the build dates.
# From SOURCE_DATE_EPOCH where the builder gives it, else from the last commit, else (outside a
# git checkout, as from a source archive) a fixed date.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(QUORLEX_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(QUORLEX_SOURCE_DATE_EPOCH 1797811200) # 2026-12-21
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
            set(QUORLEX_SOURCE_DATE_EPOCH ${commit_time})
        endif()
    endif()
endif()
# Tools run by the build itself read it from there too.
set(ENV{SOURCE_DATE_EPOCH} ${QUORLEX_SOURCE_DATE_EPOCH})
