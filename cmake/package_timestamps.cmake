# CPack reads this before it makes each package. Every time in the packages
# (their files, the .deb's members, the validator zips they hold) is
# SOURCE_DATE_EPOCH, which CPack honours (cmake/source_date_epoch.cmake).
set(CHECKERS_SOURCE_DIR ${CPACK_CHECKERS_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
