# zorv_register_classes(<target> <source> <table>): adds to the library <target> the file <source>
# that defines <table>, the library's TClassRegistration of the classes form definitions may name
# (see platform/core/TypInfo.h). No program names that table, so the library tells the linker, in
# the link options every program linked with it inherits (in the build tree and from the
# installed package alike), to keep it: a static archive, which gives a program only the files
# it names, is told to take the table as undefined, which brings its file; a shared library,
# which a linker that drops the libraries a program uses no symbol of (--as-needed, Debian's
# default) would drop with its classes, is kept by linking the program's libraries as named.
function(zorv_register_classes TARGET SOURCE TABLE)
  target_sources(${TARGET} PRIVATE ${SOURCE})
  get_target_property(type ${TARGET} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_options(${TARGET} INTERFACE "LINKER:--undefined=${TABLE}")
  else()
    target_link_options(${TARGET} INTERFACE "LINKER:--no-as-needed")
  endif()
endfunction()
