# zorv_register_classes(<target> <source> <table>): adds to the library <target> the file <source>
# that defines <table>, the library's TClassRegistration of the classes form definitions may name
# (see platform/core/TypInfo.h). A shared library registers them when it is loaded. A static
# archive gives a program only the files it names, and no program names that table; so a static
# library tells the linker, in the link options every program linked with it inherits (in the
# build tree and from the installed package alike), to take the table as undefined, which brings
# its file, its classes, and their registration into the program.
function(zorv_register_classes TARGET SOURCE TABLE)
  target_sources(${TARGET} PRIVATE ${SOURCE})
  get_target_property(type ${TARGET} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_options(${TARGET} INTERFACE "LINKER:--undefined=${TABLE}")
  endif()
endfunction()
