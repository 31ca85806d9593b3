# Run by cpack once it has made the packages. CPack writes a .deb's members with the builder's
# umask in their modes; written again deterministically (mode 0644, owner 0, time 0), the
# package is the same bytes whoever builds it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        set(work "${package}.members")
        file(REMOVE_RECURSE "${work}")
        file(MAKE_DIRECTORY "${work}")
        execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${work}"
                        COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE "${package}")
        execute_process(COMMAND ar qcSD "${package}" debian-binary control.tar.gz data.tar.gz
                        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE "${work}")
    endif()
endforeach()
