# CPack runs this after it makes each package: the package's SHA-256 goes into
# SHA256SUMS beside the packages, in the form `sha256sum --check` reads, in
# place of any line for an earlier package of the same name.
set(checksum_file ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS)
set(lines)
if(EXISTS ${checksum_file})
    file(STRINGS ${checksum_file} lines)
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    cmake_path(GET package FILENAME name)
    set(kept)
    foreach(line IN LISTS lines)
        # A line is 64 hexadecimal digits, two spaces and the file name.
        string(SUBSTRING "${line}" 66 -1 listed_name)
        if(NOT listed_name STREQUAL name)
            list(APPEND kept "${line}")
        endif()
    endforeach()
    file(SHA256 ${package} checksum)
    set(lines ${kept} "${checksum}  ${name}")
endforeach()
list(JOIN lines "\n" text)
file(WRITE ${checksum_file} "${text}\n")
