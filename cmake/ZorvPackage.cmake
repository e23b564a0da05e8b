# The installed package ZorvStatusbar: its libraries, their public headers and the files that let
# find_package(ZorvStatusbar CONFIG) find them.
#
# zorv_install_library(<target> <export-name> [HEADERS <dir>...] [QT_COMPONENTS <component>...]
#                      [DEPENDS <package>...])
#
# Makes <target> a library of the package: users link it as Zorv::<export-name>, both from the
# installed package and, through an ALIAS target, from add_subdirectory or FetchContent. Each
# HEADERS folder (relative to the current source folder) installs its public headers under
# <prefix>/include/zorv with the path they have in the source tree, so that users include them
# exactly as the library's own sources do. Folders named qt/ or private/ and headers ending in
# _p.h are private and never installed. QT_COMPONENTS names the Qt 6 components, and
# DEPENDS the other packages, that the package's configuration must find for the target: a static
# library passes what it links on to the program that links it.
#
# zorv_write_package() writes and installs the configuration, its version file and the exported
# targets; it is called once, after every library has been added.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZORV_INCLUDE_ROOT "${CMAKE_INSTALL_INCLUDEDIR}/zorv")
set(ZORV_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/ZorvStatusbar")

function(zorv_install_library TARGET EXPORT_NAME)
  cmake_parse_arguments(ARG "" "" "HEADERS;QT_COMPONENTS;DEPENDS" ${ARGN})
  add_library(Zorv::${EXPORT_NAME} ALIAS ${TARGET})
  set_target_properties(${TARGET} PROPERTIES EXPORT_NAME ${EXPORT_NAME})
  # The public headers are C++20, so every program that includes them compiles as C++20.
  target_compile_features(${TARGET} PUBLIC cxx_std_20)
  target_include_directories(${TARGET} PUBLIC
    "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>" "$<INSTALL_INTERFACE:${ZORV_INCLUDE_ROOT}>")
  install(TARGETS ${TARGET} EXPORT ZorvStatusbarTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  foreach(folder IN LISTS ARG_HEADERS)
    get_filename_component(folder "${folder}" ABSOLUTE)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${folder}/*.h")
    list(FILTER headers EXCLUDE REGEX "/(qt|private)/|_p\\.h$")
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
      get_filename_component(destination "${ZORV_INCLUDE_ROOT}/${relative}" DIRECTORY)
      install(FILES "${header}" DESTINATION "${destination}")
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZORV_PACKAGE_QT_COMPONENTS ${ARG_QT_COMPONENTS})
  set_property(GLOBAL APPEND PROPERTY ZORV_PACKAGE_DEPENDENCIES ${ARG_DEPENDS})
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
    "${generated}/ZorvStatusbarConfig.cmake" INSTALL_DESTINATION "${ZORV_PACKAGE_DIR}")
  write_basic_package_version_file("${generated}/ZorvStatusbarConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
  install(FILES "${generated}/ZorvStatusbarConfig.cmake"
    "${generated}/ZorvStatusbarConfigVersion.cmake" DESTINATION "${ZORV_PACKAGE_DIR}")
  install(EXPORT ZorvStatusbarTargets NAMESPACE Zorv:: DESTINATION "${ZORV_PACKAGE_DIR}")
endfunction()
