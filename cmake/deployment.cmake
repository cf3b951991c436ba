# What a judge's machine gets: the checkers, their manual pages, the README and
# the licence, installed by `cmake --install` and, from static builds, packaged
# by CPack.
include(GNUInstallDirs)

set(checker_programs exactcmp nearcmp)
# explaincmp ships beside the checkers, for the people who run the judge.
set(shipped_programs ${checker_programs} explaincmp)

if(CHECKERS_STATIC)
    # Judges run checkers in chroots and sandboxes that hold no shared
    # libraries, not even the dynamic loader.
    foreach(program IN LISTS shipped_programs)
        target_link_options(${program} PRIVATE -static)
    endforeach()
endif()

install(TARGETS ${shipped_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program IN LISTS shipped_programs)
    install(FILES ${PROJECT_SOURCE_DIR}/src/${program}/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Only static builds are packaged: their binaries need nothing from the machine
# they land on, so the packages declare no dependencies and fit any x86 Linux.
if(NOT CHECKERS_STATIC)
    return()
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(package_architecture i386)
else()
    set(package_architecture amd64)
endif()

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
    "exactcmp compares signed 64-bit integers exactly; nearcmp compares real numbers within an absolute tolerance of 1.5e-6. A judge runs either with the contestant's output and the expected output and reads a two-line verdict. The binaries are statically linked and run in an empty chroot.")
set(CPACK_PACKAGE_CONTACT "checkers maintainers <maintainers@users.noreply.c-seed-1da76f19.example>")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${package_architecture})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${package_architecture})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)

include(CPack)
