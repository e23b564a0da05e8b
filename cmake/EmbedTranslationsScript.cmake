# Run by zorv_embed_translations at build time, once lrelease has made the .qm files: writes the
# source that registers them (OUTPUT, FUNCTION, NAMESPACE, CATALOG, and QM_FILES separated by |).
string(REPLACE "|" ";" qm_files "${QM_FILES}")
set(data "")
set(body "")
foreach(qm IN LISTS qm_files)
  # "statusbar_pt_BR.qm" is the translation into pt_BR: the language follows the first "_".
  get_filename_component(name "${qm}" NAME_WE)
  string(REGEX REPLACE "^[^_]*_" "" language "${name}")
  string(MAKE_C_IDENTIFIER "${language}" symbol)
  file(READ "${qm}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND data "const uint8_t Translation_${symbol}[] = {${bytes}};\n")
  string(APPEND body
    "  RegisterTranslation(\"${CATALOG}\", \"${language}\", Translation_${symbol});\n")
endforeach()
file(WRITE "${OUTPUT}.new"
"// Generated from the translations by zorv_embed_translations; do not edit.
#include <cstdint>

#include \"platform/core/Translations.h\"

namespace ${NAMESPACE} {

namespace {
${data}}  // namespace

void ${FUNCTION}() {
  using namespace zorv;
${body}}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
