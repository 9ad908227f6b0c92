# cmake --install: the public headers under include/kv_federal/ (the platform's afx/ and kv_control/,
# the library's kv_federal/...), libkv_control and libkv_federal (shared: .so.1 with the .so link;
# KV_STATIC: the .a archives), kvtax, the .xls reader's program (libexec/kv_xls_reader), the CMake
# package (find_package(kv_federal) gives kv_federal::kv_control and kv_federal::kv_federal) and the
# pkg-config files kv_control.pc and kv_federal.pc.
#
# Which headers are public. A host builds forms, computes, checks, files and stores them, and opens
# pages through the driver by class name; it needs:
#   - every header of the platform layers (afx/, kv_control/): the framework and control library
#     the forms derive from and the host drives;
#   - of the library, the data classes and their field tables, by name: taxdata_<form>.h (one word,
#     optionally a layout year: taxdata_sch8_14.h) and their field tables taxdata_*_fields*.def/.inc;
#   - the library headers in KV_FEDERAL_PUBLIC_HEADERS below: subsystem interfaces a host calls and
#     what the data-class headers include (the shared data-class pattern, and the common bases that
#     sibling data classes derive from: the statement bases in business/common/, farm/common/ and
#     agri/common/ among them).
# Everything else in the library stays internal: pages (taxform_*), worksheet dialogs, page tables,
# calculation helpers (taxdata_<form>_<part>.h), the start-up header with its test hooks
# (dllmain.h), and the shared helpers of a subsystem (common/). The install test compiles every
# installed header on its own against the installed package, so a public header that includes an
# internal one fails there.
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(KV_FEDERAL_PUBLIC_HEADERS
  kv_federal/core/netfile.h
  kv_federal/core/data_class.h
  kv_federal/core/check_messages.h
  kv_federal/core/form_messages.h
  kv_federal/rc/common/foreign_plan_statement.h
  kv_federal/deductions/common/employment_expense_statement.h
  kv_federal/agri/common/agri_statement.h
  kv_federal/schedules/provincial/provincial_tax_manager.h
  kv_federal/schedules/sch8/cpp_part_year.h
  kv_federal/schedules/sch8/sch8_form.h
  kv_federal/agri/t1273_records/t1273_records.h
  kv_federal/business/common/older_statement_form.h
  kv_federal/business/common/shared_statement.h
  kv_federal/farm/common/farm_charts.h
  kv_federal/farm/common/farm_statement.h
  kv_federal/agri/t1273_records/t1273_crop_inventory_fields.def
  kv_federal/agri/t1273_records/t1273_livestock_inventory_fields.def
  kv_federal/agri/t1273_records/t1273_page7_otherinfo_fields.def)
set(KV_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kv_federal)

get_property(kv_layers GLOBAL PROPERTY KV_LAYERS)
foreach(layer ${kv_layers})
  get_target_property(src ${layer} KV_LAYER_SOURCE_DIR)
  get_target_property(as ${layer} KV_LAYER_INCLUDE_AS)
  get_target_property(flat ${layer} KV_LAYER_FLAT)
  if(flat)
    file(GLOB headers RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*.h ${src}/*.inc ${src}/*.def)
  else()
    file(GLOB_RECURSE headers RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*.h ${src}/*.inc ${src}/*.def)
  endif()
  foreach(h ${headers})
    get_filename_component(name ${h} NAME)
    get_filename_component(sub ${h} DIRECTORY)
    set(public OFF)
    if(NOT as MATCHES "^kv_federal/")
      set(public ON)
    elseif(name MATCHES "^taxdata_[a-z0-9]+(_[0-9]+)?\\.h$" OR name MATCHES "^taxdata_.*_fields.*\\.(inc|def)$")
      set(public ON)
    elseif("${as}/${h}" IN_LIST KV_FEDERAL_PUBLIC_HEADERS)
      set(public ON)
    endif()
    if(public)
      install(FILES ${src}/${h} DESTINATION ${KV_INSTALL_INCLUDEDIR}/${as}/${sub} COMPONENT devel)
    endif()
  endforeach()
endforeach()

get_property(kv_install_targets GLOBAL PROPERTY KV_INSTALL_TARGETS)
install(TARGETS ${kv_install_targets} EXPORT kv_federalTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${KV_INSTALL_INCLUDEDIR})
# The program the .xls reader starts to parse each workbook; the library finds it here from lib/ and bin/.
install(TARGETS kv_xls_reader RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
if(TARGET kvtax)
  install(TARGETS kvtax RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The templates of the documents kvtax t1013 and t1135 write (--templates PREFIX/share/kv_federal/templates).
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/templates/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kv_federal/templates)
endif()

set(KV_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/kv_federal)
install(EXPORT kv_federalTargets NAMESPACE kv_federal:: DESTINATION ${KV_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kv_federalConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/kv_federalConfig.cmake INSTALL_DESTINATION ${KV_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/kv_federalConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kv_federalConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/kv_federalConfigVersion.cmake DESTINATION ${KV_CMAKE_DIR})

# pkg-config: paths relative to the .pc file, so an installed tree can be moved.
file(RELATIVE_PATH KV_PC_TO_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" KV_PC_TO_PREFIX "${KV_PC_TO_PREFIX}")
if(KV_STATIC)
  # One token per archive: pkg-config drops repeated flags, which would leave the second archive
  # outside --whole-archive.
  set(KV_PC_LIBS_control "-L\${libdir} -Wl,--whole-archive,-lkv_control,--no-whole-archive")
  set(KV_PC_LIBS_federal "-L\${libdir} -Wl,--whole-archive,-lkv_federal,--no-whole-archive")
else()
  set(KV_PC_LIBS_control "-L\${libdir} -lkv_control")
  set(KV_PC_LIBS_federal "-L\${libdir} -lkv_federal")
endif()
if(CMAKE_DL_LIBS)
  string(APPEND KV_PC_LIBS_control " -l${CMAKE_DL_LIBS}")
endif()
foreach(pc kv_control kv_federal)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
