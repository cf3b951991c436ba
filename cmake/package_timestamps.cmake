# CPack reads this before it makes each package. Every time in the packages
# (their files, the .deb's members) is SOURCE_DATE_EPOCH, which CPack honours:
# the date of the commit the packages are built from, unless the environment
# already names one.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
execute_process(
    COMMAND git -C ${CPACK_CHECKERS_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_date
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT commit_date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No commit date for the packages' times: build from a git clone, or set SOURCE_DATE_EPOCH")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${commit_date})
