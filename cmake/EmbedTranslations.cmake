# zorv_embed_translations(TARGET <target> FUNCTION <name> NAMESPACE <namespace> CATALOG <catalog>
#                         TS_FILES <name>_<language>.ts ... [INSTALL_DESTINATION <dir>])
#
# Compiles each Qt translation source (.ts) into a .qm file with Qt's lrelease at build time and
# compiles those into <target>: a generated source defines void <namespace>::<name>(), which
# registers each of them with the framework (RegisterTranslation) as the translation of
# <catalog> into the language its file name ends in. With INSTALL_DESTINATION the .qm files are
# installed there as well, for programs that load them with their own QTranslator.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(zorv_embed_translations)
  cmake_parse_arguments(ARG "" "TARGET;FUNCTION;NAMESPACE;CATALOG;INSTALL_DESTINATION" "TS_FILES"
    ${ARGN})
  qt6_add_lrelease(${ARG_TARGET} TS_FILES ${ARG_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files
    OPTIONS -silent)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp")
  string(REPLACE ";" "|" qm_list "${qm_files}")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DFUNCTION=${ARG_FUNCTION}"
            "-DNAMESPACE=${ARG_NAMESPACE}" "-DCATALOG=${ARG_CATALOG}" "-DQM_FILES=${qm_list}"
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedTranslationsScript.cmake"
    DEPENDS ${qm_files} "${PROJECT_SOURCE_DIR}/cmake/EmbedTranslationsScript.cmake"
    COMMENT "Compiling the translations of ${ARG_CATALOG} into ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE "${output}")
  if(ARG_INSTALL_DESTINATION)
    install(FILES ${qm_files} DESTINATION "${ARG_INSTALL_DESTINATION}")
  endif()
endfunction()
