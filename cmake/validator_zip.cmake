# cmake -DVALIDATOR=FILE -DARCHIVE=ZIP -DCHECKERS_SOURCE_DIR=DIR -P validator_zip.cmake
# Makes a DOMjudge output validator zip that holds one file, `run`, a copy of
# VALIDATOR: the same bytes from any build of one commit, as the zip holds
# SOURCE_DATE_EPOCH as the file's time (in UTC, as zip writes local time), a
# fixed mode, and no extra fields (owner, times of its own).
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
find_program(ZIP_PROGRAM zip REQUIRED)
cmake_path(GET ARCHIVE PARENT_PATH archive_dir)
set(staging ${ARCHIVE}.staging)
file(REMOVE_RECURSE ${staging} ${ARCHIVE})
file(MAKE_DIRECTORY ${staging} ${archive_dir})
file(COPY_FILE ${VALIDATOR} ${staging}/run)
file(CHMOD ${staging}/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch --date=@$ENV{SOURCE_DATE_EPOCH} run
    COMMAND_ERROR_IS_FATAL ANY
    WORKING_DIRECTORY ${staging})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -q -X -9 ${ARCHIVE} run
    COMMAND_ERROR_IS_FATAL ANY
    WORKING_DIRECTORY ${staging})
file(REMOVE_RECURSE ${staging})
