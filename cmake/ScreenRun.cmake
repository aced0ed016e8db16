# orlith_add_screen_run(<name> <stepfile>) -> test program.<name>
#
# A screen run: the program led through its screens by the step file (relative to
# scripts/screens/ unless absolute) against the local backend's demo account and the built
# content, exactly as scripts/run-local.sh runs it, its pictures written to
# <build>/screens/<name>/. It passes when the program ends with 0 and every picture the step
# file names exists, has the screen's size and is not of one colour (scripts/screen-run.sh).
# scripts/screens.sh runs them all and puts the pictures on one page.
function(orlith_add_screen_run name stepfile)
  if(NOT IS_ABSOLUTE "${stepfile}")
    set(stepfile "${PROJECT_SOURCE_DIR}/scripts/screens/${stepfile}")
  endif()
  add_test(NAME program.${name}
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/screen-run.sh" "${PROJECT_BINARY_DIR}/bin"
                   "${PROJECT_BINARY_DIR}/content/served" "${stepfile}"
                   "${PROJECT_BINARY_DIR}/screens/${name}")
  set_tests_properties(program.${name} PROPERTIES LABELS screens TIMEOUT 300)
  set_property(GLOBAL APPEND PROPERTY ORLITH_SCREEN_RUNS "${name}=${stepfile}")
endfunction()
