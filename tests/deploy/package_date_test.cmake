# cmake -DCHANGELOG=FILE -DSCRATCH=DIR -P package_date_test.cmake
# In a source tree without its repository, even one unpacked below the folder
# of another repository (as SCRATCH is, in a clone's build folder), the
# packages' times are the date of the changelog's newest entry, here read from
# its trailer line by date(1).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${CHANGELOG} DESTINATION ${SCRATCH}/packaging)

file(STRINGS ${CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" entry_date "${trailer}")
execute_process(COMMAND date -u -d "${entry_date}" +%s
    OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

unset(ENV{SOURCE_DATE_EPOCH})
set(CPACK_CHECKERS_SOURCE_DIR ${SCRATCH})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/package_timestamps.cmake)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL expected)
    message(FATAL_ERROR "packages dated $ENV{SOURCE_DATE_EPOCH}, not ${expected}, the changelog's ${entry_date}")
endif()
