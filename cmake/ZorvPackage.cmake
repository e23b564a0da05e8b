# The installed package ZorvStatusbar: its libraries, their public headers and the files that let
# find_package(ZorvStatusbar CONFIG) find them.
#
# zorv_install_library(<target> <export-name> [HEADERS <header>...] [QT_COMPONENTS <component>...]
#                      [DEPENDS <package>...])
#
# Makes <target> a library of the package: users link it as Zorv::<export-name>, both from the
# installed package and, through an ALIAS target, from add_subdirectory or FetchContent. The
# library file is libzorv<export-name in lower case>, version 1.0.0 with the SONAME of major
# version 1 when it is shared. Its export macro ZORV_<EXPORT-NAME>_EXPORT comes from the header
# Zorv<export-name>Export.h, generated in the folder of the library's sources. Each
# HEADERS file (relative to the current source folder) is a public header, installed under
# <prefix>/include/zorv with the path it has in the source tree, so that users include it
# exactly as the library's own sources do. The list is the library's public interface: a header
# that is not named in it (those in folders named qt/ or private/ and those ending in _p.h among
# them) is never installed, and scripts/check-installed-headers fails when an installed header
# includes one. QT_COMPONENTS names the Qt 6 components, and
# DEPENDS the other packages, that the package's configuration must find for the target: a static
# library passes what it links on to the program that links it.
#
# zorv_write_package() writes and installs the configuration, its version file, the exported
# targets and the pkg-config files; it is called once, after every library has been added.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(GenerateExportHeader)

set(ZORV_INCLUDE_ROOT "${CMAKE_INSTALL_INCLUDEDIR}/zorv")
set(ZORV_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/ZorvStatusbar")

function(zorv_install_library TARGET EXPORT_NAME)
  cmake_parse_arguments(ARG "" "" "HEADERS;QT_COMPONENTS;DEPENDS" ${ARGN})
  add_library(Zorv::${EXPORT_NAME} ALIAS ${TARGET})
  string(TOLOWER "zorv${EXPORT_NAME}" output_name)
  set_target_properties(${TARGET} PROPERTIES EXPORT_NAME ${EXPORT_NAME} OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  zorv_export_header(${TARGET} ${EXPORT_NAME})
  # A shared library names every library it needs, so a symbol it uses and none of them exports
  # fails its link rather than the program's. The sanitizers' runtime comes with the program.
  get_target_property(type ${TARGET} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" AND NOT ZORV_SANITIZE AND NOT ZORV_FUZZ)
    target_link_options(${TARGET} PRIVATE "LINKER:--no-undefined")
  endif()
  # The public headers are C++20, so every program that includes them compiles as C++20.
  target_compile_features(${TARGET} PUBLIC cxx_std_20)
  target_include_directories(${TARGET} PUBLIC
    "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>" "$<INSTALL_INTERFACE:${ZORV_INCLUDE_ROOT}>")
  install(TARGETS ${TARGET} EXPORT ZorvStatusbarTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  foreach(header IN LISTS ARG_HEADERS)
    if(header MATCHES "(^|/)(qt|private)/|_p\\.h$")
      message(FATAL_ERROR "${header} is private and cannot be installed")
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
    get_filename_component(destination "${ZORV_INCLUDE_ROOT}/${relative}" DIRECTORY)
    install(FILES "${header}" DESTINATION "${destination}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZORV_PACKAGE_QT_COMPONENTS ${ARG_QT_COMPONENTS})
  set_property(GLOBAL APPEND PROPERTY ZORV_PACKAGE_DEPENDENCIES ${ARG_DEPENDS})
endfunction()

# Generates the export macro of <target> into the build tree's exports/ folder, under the path of
# the library's sources, and installs it with the library's headers. A static library defines
# the macro empty for itself and for the programs that link it.
function(zorv_export_header TARGET EXPORT_NAME)
  string(TOUPPER "ZORV_${EXPORT_NAME}" base_name)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(header "${PROJECT_BINARY_DIR}/exports/${folder}/Zorv${EXPORT_NAME}Export.h")
  generate_export_header(${TARGET} BASE_NAME ${base_name} EXPORT_FILE_NAME "${header}")
  target_include_directories(${TARGET} PUBLIC "$<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/exports>")
  get_target_property(type ${TARGET} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_definitions(${TARGET} PUBLIC ${base_name}_STATIC_DEFINE)
  endif()
  install(FILES "${header}" DESTINATION "${ZORV_INCLUDE_ROOT}/${folder}")
endfunction()

function(zorv_write_package)
  get_property(ZORV_QT_COMPONENTS GLOBAL PROPERTY ZORV_PACKAGE_QT_COMPONENTS)
  list(REMOVE_DUPLICATES ZORV_QT_COMPONENTS)
  list(JOIN ZORV_QT_COMPONENTS " " ZORV_QT_COMPONENTS)
  get_property(dependencies GLOBAL PROPERTY ZORV_PACKAGE_DEPENDENCIES)
  list(REMOVE_DUPLICATES dependencies)
  set(ZORV_FIND_DEPENDENCIES "")
  foreach(dependency IN LISTS dependencies)
    string(APPEND ZORV_FIND_DEPENDENCIES "find_dependency(${dependency})\n")
  endforeach()
  get_property(ZORV_WITH_WAYLAND GLOBAL PROPERTY ZORV_PACKAGE_WITH_WAYLAND)
  if(NOT ZORV_WITH_WAYLAND)
    set(ZORV_WITH_WAYLAND FALSE)
  endif()
  get_property(ZORV_WITH_XCB_XKB GLOBAL PROPERTY ZORV_PACKAGE_WITH_XCB_XKB)
  if(NOT ZORV_WITH_XCB_XKB)
    set(ZORV_WITH_XCB_XKB FALSE)
  endif()
  set(generated "${PROJECT_BINARY_DIR}/package")
  configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/ZorvStatusbarConfig.cmake.in"
    "${generated}/ZorvStatusbarConfig.cmake" INSTALL_DESTINATION "${ZORV_PACKAGE_DIR}"
    PATH_VARS ZORV_QML_INSTALL_DIR)
  write_basic_package_version_file("${generated}/ZorvStatusbarConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
  install(FILES "${generated}/ZorvStatusbarConfig.cmake"
    "${generated}/ZorvStatusbarConfigVersion.cmake" DESTINATION "${ZORV_PACKAGE_DIR}")
  install(EXPORT ZorvStatusbarTargets NAMESPACE Zorv:: DESTINATION "${ZORV_PACKAGE_DIR}")
  # pkg-config files for builds without CMake; they name the shared libraries, so a static build
  # is used through the CMake package only.
  if(BUILD_SHARED_LIBS)
    foreach(module zorvstatusbar zorvstatusbarqt)
      configure_file("${PROJECT_SOURCE_DIR}/cmake/${module}.pc.in" "${generated}/${module}.pc" @ONLY)
      install(FILES "${generated}/${module}.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    endforeach()
  endif()
endfunction()
