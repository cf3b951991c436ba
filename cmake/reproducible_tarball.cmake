# CPack runs this after it makes each package. Its own tarball lists files in
# whatever order the file system gives them; this makes the tarball anew from
# the same staged files, in name order, owned by root, with fixed modes and
# SOURCE_DATE_EPOCH as every file's time.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
    return()
endif()
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top_directory)
execute_process(
    COMMAND tar --create --format=gnu --sort=name --owner=root:0 --group=root:0
        --mode=u=rwX,go=rX --mtime=@$ENV{SOURCE_DATE_EPOCH}
        --directory=${CPACK_TOPLEVEL_DIRECTORY} ${top_directory}
    COMMAND gzip -9n
    OUTPUT_FILE ${CPACK_PACKAGE_FILES}
    COMMAND_ERROR_IS_FATAL ANY)
