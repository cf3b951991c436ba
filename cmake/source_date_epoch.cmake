# Sets the environment's SOURCE_DATE_EPOCH, the one time that everything
# packaged carries, unless the environment already names one: the date of the
# commit in CHECKERS_SOURCE_DIR or, in a source tree without its repository (a
# release tarball), the date of the newest entry of packaging/changelog, as
# Debian's own tools date a package.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
# The tree's own .git (a folder in a clone, a file in a worktree): git by
# itself would take the commit of any repository that holds an unpacked
# tarball somewhere below it.
if(EXISTS ${CHECKERS_SOURCE_DIR}/.git)
    set(date_command git -C ${CHECKERS_SOURCE_DIR} log -1 --format=%ct)
else()
    set(date_command dpkg-parsechangelog -l ${CHECKERS_SOURCE_DIR}/packaging/changelog -STimestamp)
endif()
execute_process(
    COMMAND ${date_command}
    OUTPUT_VARIABLE date
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT date MATCHES "^[0-9]+$")
    list(JOIN date_command " " shown)
    message(FATAL_ERROR "No date for the packages' times from `${shown}`: set SOURCE_DATE_EPOCH")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${date})
