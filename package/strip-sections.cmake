# Run by CPack once the programs are installed into its staging folder, before it packs them:
# takes out the sections that a stripped program still carries but never uses (the compilers'
# .comment and the plain .note), as Debian's dh_strip does.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program ${programs})
    execute_process(
        COMMAND ${CPACK_KORVEL_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
