# Checks ctest runs besides the test programs:
#   layers         scripts/check-layers.py: no layer includes a layer it does not use (the USES of
#                  kv_add_layer), and no data class (taxdata_*) includes a page (taxform_*, dialogs_*,
#                  *_page*, *worksheet*, *view*).
#   install        scripts/test-install.sh: installs this build into a temporary prefix, compiles
#                  every installed header alone, builds the consumer in tests/consumer against the
#                  installed package only (CMake package and pkg-config) and runs it.
#   format         scripts/check-format.sh (clang-format --dry-run -Werror), registered only with
#                  -DKV_CHECK_FORMAT=ON; scripts/test.sh turns it on when KV_CHECK_FORMAT=1.
include_guard(GLOBAL)
option(KV_CHECK_FORMAT "Register the clang-format check with ctest" OFF)
find_package(Python3 COMPONENTS Interpreter)

set(kv_layer_lines "")
get_property(kv_layers GLOBAL PROPERTY KV_LAYERS)
foreach(layer ${kv_layers})
  get_target_property(src ${layer} KV_LAYER_SOURCE_DIR)
  get_target_property(as ${layer} KV_LAYER_INCLUDE_AS)
  get_target_property(uses ${layer} KV_LAYER_USES)
  if(NOT uses)
    set(uses "")
  endif()
  get_target_property(flat ${layer} KV_LAYER_FLAT)
  if(flat)
    set(flat 1)
  else()
    set(flat 0)
  endif()
  string(REPLACE ";" "," uses "${uses}")
  string(APPEND kv_layer_lines "${layer}\t${src}\t${as}\t${uses}\t${flat}\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/kv_layers.tsv CONTENT "${kv_layer_lines}")

if(Python3_Interpreter_FOUND)
  add_test(NAME layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers.py
                                ${CMAKE_BINARY_DIR}/kv_layers.tsv)
endif()
if(TARGET kv_federal AND TARGET kvtax AND NOT KV_SANITIZE)
  add_test(NAME install COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/test-install.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install PROPERTIES TIMEOUT 600)
endif()
if(KV_CHECK_FORMAT)
  add_test(NAME format COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-format.sh)
endif()
