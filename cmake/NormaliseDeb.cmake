# Run by cpack once it has made the packages. CPack writes a .deb's members with the builder's
# umask in their modes, its folders' included (0700 under umask 077, which would leave
# /usr/share/applications unreadable to other users once installed). Written again
# deterministically (folders 0755, owner 0, one time, sorted), the package is the same bytes
# whoever builds it, under any umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        set(work "${package}.members")
        file(REMOVE_RECURSE "${work}")
        file(MAKE_DIRECTORY "${work}/data")
        execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${work}"
                        COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND tar --extract --preserve-permissions --gunzip --file=../data.tar.gz
                        WORKING_DIRECTORY "${work}/data"
                        COMMAND_ERROR_IS_FATAL ANY)
        file(CHMOD_RECURSE "${work}/data" DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        file(REMOVE "${work}/data.tar.gz")
        execute_process(COMMAND tar --create --file=../data.tar --format=gnu --sort=name
                                --owner=0 --group=0 --numeric-owner
                                --mtime=@$ENV{SOURCE_DATE_EPOCH} .
                        WORKING_DIRECTORY "${work}/data" COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND gzip -9n data.tar WORKING_DIRECTORY "${work}"
                        COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE "${package}")
        execute_process(COMMAND ar qcSD "${package}" debian-binary control.tar.gz data.tar.gz
                        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE "${work}")
    endif()
endforeach()
