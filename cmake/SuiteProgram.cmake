# suite_program(NAME [CORE sources... [CORE_LINKS libraries...]] [PANEL sources...]
#               [PANEL_TARGET target] [MAIN file])
#
# The trio every program of the suite is built from:
#   NAME_core   CORE: the computations without Qt, shared by the program, its unit tests and
#               its benchmark; links CORE_LINKS.
#   NAME_panel  PANEL: the panel(s) apart from main, so that the program tests drive the real
#               ones; links NAME_core (when there is one) and ui.
#   NAME        the executable: MAIN (NAME_main.cpp by default) linked to the panel, or to
#               PANEL_TARGET, a panel library that several programs share; installed by
#               suite_install_program.
# Include paths are from the repository root (#include "programs/NAME/Unit.h"). NAME must
# be one of SUITE_PROGRAMS, the suite's list of its programs.
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PANEL_TARGET;MAIN" "CORE;CORE_LINKS;PANEL")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_program(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT name IN_LIST SUITE_PROGRAMS)
    message(FATAL_ERROR "suite_program(${name}): not in SUITE_PROGRAMS (top-level CMakeLists.txt)")
  endif()
  if(arg_PANEL AND arg_PANEL_TARGET)
    message(FATAL_ERROR "suite_program(${name}): PANEL and PANEL_TARGET exclude each other")
  endif()
  if(NOT arg_MAIN)
    set(arg_MAIN ${name}_main.cpp)
  endif()

  if(arg_CORE)
    add_library(${name}_core STATIC ${arg_CORE})
    target_link_libraries(${name}_core PUBLIC ${arg_CORE_LINKS})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name}_core PRIVATE ${SUITE_STRICT_WARNINGS})
  endif()

  set(panel ${arg_PANEL_TARGET})
  if(arg_PANEL)
    set(panel ${name}_panel)
    add_library(${panel} STATIC ${arg_PANEL})
    if(arg_CORE)
      target_link_libraries(${panel} PUBLIC ${name}_core)
    endif()
    target_link_libraries(${panel} PUBLIC ui)
    target_include_directories(${panel} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${panel} PRIVATE ${SUITE_STRICT_WARNINGS})
  endif()
  if(NOT panel)
    message(FATAL_ERROR "suite_program(${name}): give PANEL sources or a PANEL_TARGET")
  endif()

  add_executable(${name} ${arg_MAIN})
  target_link_libraries(${name} PRIVATE ${panel})
  target_compile_options(${name} PRIVATE ${SUITE_STRICT_WARNINGS})
  suite_install_program(${name})
endfunction()

# suite_install_program(NAME): the install rules of a program of the suite (and of the
# launcher): the executable into the bin folder and its manual page, made from its --help
# (cmake/HelpToMan.cmake) with the English comment of its menu entry as its one-line summary.
# The menu entry and icon are installed by desktop/, beside them.
function(suite_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(CMAKE_CROSSCOMPILING)
    return()  # the page needs the program run on the build machine
  endif()
  set(entry ${PROJECT_SOURCE_DIR}/desktop/${name}.desktop)
  file(STRINGS ${entry} summary REGEX "^Comment=")
  string(REPLACE "Comment=" "" summary "${summary}")
  set(page ${PROJECT_BINARY_DIR}/man/${name}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DSUMMARY=${summary}
            -DVERSION=${PROJECT_VERSION} -DOUTPUT=${page} -P ${PROJECT_SOURCE_DIR}/cmake/HelpToMan.cmake
    DEPENDS ${name} ${entry} ${PROJECT_SOURCE_DIR}/cmake/HelpToMan.cmake
    COMMENT "Writing the manual page of ${name}"
    VERBATIM)
  add_custom_target(${name}_manual_page ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
