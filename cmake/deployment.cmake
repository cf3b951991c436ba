# What a judge's machine gets: the shipped programs, their manual pages, the
# README, the copyright file and the changelog, installed by `cmake --install`
# and, from static builds, packaged (cmake/packaging.cmake).
include(GNUInstallDirs)

# The shipped programs that a judge runs as answer checkers, with the
# checker's three arguments and two-line report, are checker_programs
# (cmake/checker_kinds.cmake).
# Every program installed and packaged; each has its manual page in
# src/NAME/NAME.1 but the relative checkers, which share one (below), as do
# the numbers-among-words checkers, the checkers of values in any order and
# the checkers of `Case #i:` answers, and
# the programs of the Kattis protocol alone, though they live with the
# protocol's programs. explaincmp is for the people who run the judge.
set(shipped_programs ${checker_programs} explaincmp)
set(programs_with_own_pages ${shipped_programs} ${kattis_only_programs})
list(REMOVE_ITEM programs_with_own_pages ${relative_checker_programs} ${mixed_checker_programs}
    ${sorted_checker_programs} ${sorted_relative_checker_programs} ${testcase_checker_programs}
    ${testcase_relative_checker_programs})
# The judges' protocols have one page of their own, in section 7.
set(protocols_page ${PROJECT_NAME}-protocols)

if(CHECKERS_STATIC)
    # Judges run checkers in chroots and sandboxes that hold no shared
    # libraries, not even the dynamic loader.
    foreach(program IN LISTS shipped_programs)
        target_link_options(${program} PRIVATE -static)
    endforeach()
    # No source or build path in a binary, so that two builds of one commit
    # in two directories give the same bytes.
    target_compile_options(checker_flags INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
        -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()

# The changelog's newest entry is for this version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog must begin with an entry for version ${PROJECT_VERSION}")
endif()

# Debian wants manual pages and the changelog compressed with gzip -9n: the
# strongest compression, and neither a file name nor a time in the header.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${compressed_dir})
set(compressed_files)
set(documents_to_compress ${PROJECT_SOURCE_DIR}/packaging/changelog
    ${PROJECT_SOURCE_DIR}/src/protocols/${protocols_page}.7)

# A checker's page as installed tells, before its SEE ALSO, the programs of
# its kind under each judge's protocol, from the lists in
# cmake/checker_kinds.cmake, so that a kind added there is told there too.
function(add_protocols_section page_source page_output)
    file(READ ${page_source} page)
    string(FIND "${page}" "\n.SH SEE ALSO\n" see_also)
    if(see_also EQUAL -1)
        message(FATAL_ERROR "${page_source} has no SEE ALSO section")
    endif()
    set(section ".SH PROTOCOLS
The same kind, with the same comparison run and so the same verdict on every
pair of files, is also a program under each judge's protocol, as the
packages install them:
.PP
.nf
")
    foreach(program IN LISTS ARGN)
        foreach(protocol IN LISTS checker_protocols)
            string(APPEND section "/usr/lib/${PROJECT_NAME}/${protocol}/${program}\n")
        endforeach()
    endforeach()
    string(APPEND section ".fi
.PP
Only the command line and how the verdict is told differ; see
.BR ${PROJECT_NAME}\\-protocols (7).
The Kattis program is also what /usr/lib/${PROJECT_NAME}/domjudge/\\fIPROGRAM\\fP.zip
and the folders in /usr/lib/${PROJECT_NAME}/kattis\\-package/\\fIPROGRAM\\fP/ hold, for a
jury to upload as they are.
")
    math(EXPR see_also "${see_also} + 1")
    string(SUBSTRING "${page}" 0 ${see_also} before)
    string(SUBSTRING "${page}" ${see_also} -1 after)
    file(WRITE ${page_output}.new "${before}${section}${after}")
    file(COPY_FILE ${page_output}.new ${page_output} ONLY_IF_DIFFERENT)
    file(REMOVE ${page_output}.new)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_source})
endfunction()

set(pages_dir ${PROJECT_BINARY_DIR}/pages)
foreach(program IN LISTS programs_with_own_pages)
    set(page ${PROJECT_SOURCE_DIR}/src/${program}/${program}.1)
    if(program IN_LIST checker_programs)
        add_protocols_section(${page} ${pages_dir}/${program}.1 ${program})
        set(page ${pages_dir}/${program}.1)
    endif()
    list(APPEND documents_to_compress ${page})
endforeach()

# The relative checkers' page, and the numbers-among-words checkers' page,
# each name every checker of its family with its tolerances, and are
# installed under the family's first name; the others' pages are links to it.
# The page is made from TEMPLATE, whose @SHARED_PAGE_...@ names are filled in.
set(shared_page_links)
function(add_shared_page template table)
    set(programs ${ARGN})
    list(GET programs 0 SHARED_PAGE_FIRST)
    string(TOUPPER ${SHARED_PAGE_FIRST} SHARED_PAGE_TITLE)
    string(JOIN ", " SHARED_PAGE_NAMES ${programs})
    string(STRIP "${table}" SHARED_PAGE_TABLE)
    configure_file(${template} ${PROJECT_BINARY_DIR}/shared_pages/${SHARED_PAGE_FIRST}.1 @ONLY)
    add_protocols_section(${PROJECT_BINARY_DIR}/shared_pages/${SHARED_PAGE_FIRST}.1 ${pages_dir}/${SHARED_PAGE_FIRST}.1
        ${programs})
    list(APPEND documents_to_compress ${pages_dir}/${SHARED_PAGE_FIRST}.1)
    set(documents_to_compress ${documents_to_compress} PARENT_SCOPE)
    foreach(program IN LISTS programs)
        if(NOT program STREQUAL SHARED_PAGE_FIRST)
            list(APPEND shared_page_links ${SHARED_PAGE_FIRST} ${program})
        endif()
    endforeach()
    set(shared_page_links ${shared_page_links} PARENT_SCOPE)
endfunction()
add_shared_page(${PROJECT_SOURCE_DIR}/src/relcmp/relcmp.1.in "${relative_checker_page_table}" ${relative_checker_programs})
add_shared_page(${PROJECT_SOURCE_DIR}/src/mixedcmp/mixedcmp.1.in "${mixed_checker_page_table}" ${mixed_checker_programs})
# The checkers of values in any order share one page, which names the sorted
# relative-tolerance checkers of the build in its table.
string(JOIN ", " sorted_relative_names ${sorted_relative_checker_programs})
add_shared_page(${PROJECT_SOURCE_DIR}/src/sortedcmp/sortedcmp.1.in "${sorted_relative_names}" ${sorted_checker_programs}
    ${sorted_relative_checker_programs})
# So do the checkers of `Case #i:` answers.
string(JOIN ", " testcase_relative_names ${testcase_relative_checker_programs})
add_shared_page(${PROJECT_SOURCE_DIR}/src/testcasecmp/testcasecmp.1.in "${testcase_relative_names}"
    ${testcase_checker_programs} ${testcase_relative_checker_programs})
foreach(source IN LISTS documents_to_compress)
    cmake_path(GET source FILENAME name)
    add_custom_command(OUTPUT ${compressed_dir}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${compressed_dir}/${name}
        COMMAND ${GZIP_PROGRAM} -9nf ${compressed_dir}/${name}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND compressed_files ${compressed_dir}/${name}.gz)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed_files})
while(shared_page_links)
    list(POP_FRONT shared_page_links first program)
    file(CREATE_LINK ${first}.1.gz ${compressed_dir}/${program}.1.gz SYMBOLIC)
endwhile()

# The copyright file in Debian's machine-readable form, made from LICENSE: its
# copyright line, then its licence text, each line indented and each blank
# line a lone full stop.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
if(NOT licence_text MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
endif()
set(copyright_holders ${CMAKE_MATCH_1})
string(REPLACE "\n" "\n " licence_text " ${CMAKE_MATCH_2}")
string(REPLACE "\n \n" "\n .\n" licence_text "${licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)

install(TARGETS ${shipped_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${compressed_dir}/${protocols_page}.7.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man7)
foreach(program IN LISTS kattis_only_programs)
    install(FILES ${compressed_dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
foreach(program IN LISTS shipped_programs)
    install(FILES ${compressed_dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    if(CHECKERS_STATIC)
        # As Debian's packaging does, the installed binary loses its symbols
        # and the compilers' version notes.
        install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment
            \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program} COMMAND_ERROR_IS_FATAL ANY)")
    endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright ${compressed_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Each checker under each judge's protocol (cmake/checker_kinds.cmake), in a
# folder per protocol, lib/checkers/PROTOCOL/PROGRAM, and the Kattis
# protocol's own programs with its others; and beside them what a
# jury uploads as it is: a DOMjudge output validator zip per kind,
# lib/checkers/domjudge/PROGRAM.zip, and per kind the validator folder of a
# Kattis/ICPC problem package in each of the format's layouts, under
# lib/checkers/kattis-package/PROGRAM/: output_validators/PROGRAM/ (legacy)
# and output_validator/ (2023-07 on). Each holds the Kattis program as its
# `run` beside a `build` that builds nothing, as problemtools takes a folder
# for a program only where it holds an executable `build`. The zips are made
# as the files are installed, so they are in the packages and in any
# `cmake --install`.
set(protocol_dir lib/${PROJECT_NAME})
set(protocol_binaries)
foreach(protocol IN LISTS checker_protocols)
    foreach(program IN LISTS checker_programs)
        install(TARGETS ${protocol}_${program} RUNTIME DESTINATION ${protocol_dir}/${protocol})
        list(APPEND protocol_binaries ${protocol_dir}/${protocol}/${program})
        if(CHECKERS_STATIC)
            target_link_options(${protocol}_${program} PRIVATE -static)
        endif()
    endforeach()
endforeach()
foreach(program IN LISTS kattis_only_programs)
    install(TARGETS kattis_${program} RUNTIME DESTINATION ${protocol_dir}/kattis)
    list(APPEND protocol_binaries ${protocol_dir}/kattis/${program})
    if(CHECKERS_STATIC)
        target_link_options(kattis_${program} PRIVATE -static)
    endif()
endforeach()
set(kattis_programs ${checker_programs} ${kattis_only_programs})
foreach(program IN LISTS kattis_programs)
    foreach(layout IN ITEMS output_validators/${program} output_validator)
        set(validator_folder ${protocol_dir}/kattis-package/${program}/${layout})
        install(PROGRAMS $<TARGET_FILE:kattis_${program}> DESTINATION ${validator_folder} RENAME run)
        install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/kattis-validator-build DESTINATION ${validator_folder} RENAME build)
        list(APPEND protocol_binaries ${validator_folder}/run)
    endforeach()
endforeach()
foreach(binary IN LISTS protocol_binaries)
    if(CHECKERS_STATIC)
        install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment
            \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary} COMMAND_ERROR_IS_FATAL ANY)")
    endif()
endforeach()
foreach(program IN LISTS kattis_programs)
    install(CODE "execute_process(COMMAND ${CMAKE_COMMAND}
        -DVALIDATOR=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${protocol_dir}/kattis/${program}
        -DARCHIVE=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${protocol_dir}/domjudge/${program}.zip
        -DCHECKERS_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${CMAKE_CURRENT_LIST_DIR}/validator_zip.cmake
        COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

if(CHECKERS_STATIC)
    include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
endif()
