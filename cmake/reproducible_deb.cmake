# CPack runs this after it makes each package. CPack's own .deb takes the modes
# of its members from the umask of whoever builds; dpkg-deb, Debian's own
# builder, makes it anew from the same staged files and control files, with
# fixed modes, every file owned by root, in name order, and SOURCE_DATE_EPOCH
# as every time.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(root ${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb)
file(REMOVE_RECURSE ${root})
file(COPY ${CPACK_TEMPORARY_DIRECTORY}/usr DESTINATION ${root})
file(COPY ${CPACK_TEMPORARY_DIRECTORY}/control ${CPACK_TEMPORARY_DIRECTORY}/md5sums DESTINATION ${root}/DEBIAN)
execute_process(COMMAND chmod -R u=rwX,go=rX ${root} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${root} -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
# gzip rather than dpkg-deb's default xz, whose output depends on the number
# of threads it compresses with.
execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${root} ${CPACK_PACKAGE_FILES}
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
