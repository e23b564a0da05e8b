# zorv_embed_resources(TARGET <target> FUNCTION <name> NAMESPACE <namespace>
#                      [BITMAPS <name> <file.bmp> ...] [DATA <name> <file> ...] [STRINGS <file>])
#
# Compiles resources into <target>: a generated source defines void <namespace>::<name>(), which
# registers each bitmap (a .bmp file; the resource is its device-independent bitmap, without the file
# header) and each data file (all of its bytes) under its name, and each string of the string
# table (lines "<id> <text>") under its id. Nothing is read from disk at run time.
function(zorv_embed_resources)
  cmake_parse_arguments(ARG "" "TARGET;FUNCTION;NAMESPACE;STRINGS" "BITMAPS;DATA" ${ARGN})
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp")
  set(body "")
  set(data "")
  # A .bmp file starts with a 14-byte file header that bitmap resources do not carry.
  foreach(kind IN ITEMS BITMAPS DATA)
    set(offset 0)
    if(kind STREQUAL "BITMAPS")
      set(offset 14)
    endif()
    set(index 0)
    list(LENGTH ARG_${kind} count)
    while(index LESS count)
      list(GET ARG_${kind} ${index} name)
      math(EXPR next "${index} + 1")
      list(GET ARG_${kind} ${next} file)
      get_filename_component(file "${file}" ABSOLUTE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
      file(READ "${file}" hex OFFSET ${offset} HEX)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
      # A name may hold characters an identifier cannot ("ICONS@2x").
      string(MAKE_C_IDENTIFIER "${name}" symbol)
      string(APPEND data "const uint8_t Resource_${symbol}[] = {${bytes}};\n")
      string(APPEND body "  RegisterResource(\"${name}\", Resource_${symbol});\n")
      math(EXPR index "${index} + 2")
    endwhile()
  endforeach()
  if(ARG_STRINGS)
    get_filename_component(strings "${ARG_STRINGS}" ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${strings}")
    file(STRINGS "${strings}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^([0-9]+) (.*)$")
        set(id "${CMAKE_MATCH_1}")
        string(REPLACE "\\" "\\\\" text "${CMAKE_MATCH_2}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(APPEND body "  RegisterStringResource(${id}, \"${text}\");\n")
      endif()
    endforeach()
  endif()
  file(CONFIGURE OUTPUT "${output}" CONTENT
"// Generated from the resource files by zorv_embed_resources; do not edit.
#include <cstdint>

#include \"platform/core/Resources.h\"

namespace ${ARG_NAMESPACE} {

namespace {
${data}}  // namespace

void ${ARG_FUNCTION}() {
  using namespace zorv;
${body}}

}  // namespace ${ARG_NAMESPACE}
" @ONLY)
  target_sources(${ARG_TARGET} PRIVATE "${output}")
endfunction()
