# Writes a program's manual page from its --help, compressed as Debian installs them:
#   cmake -DPROGRAM=<executable> -DNAME=<name> -DSUMMARY=<one line> -DVERSION=<version>
#         -DOUTPUT=<page.1.gz> -P HelpToMan.cmake
# --help has four parts: the usage line, a paragraph, "Options:" and "Controls (...):", whose
# entries are lines "  NAME  what it does"; they become SYNOPSIS, DESCRIPTION, OPTIONS and
# CONTROLS.

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM NAME SUMMARY VERSION OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "HelpToMan: set ${variable}")
  endif()
endforeach()

# No display is needed for --help; a sanitizer build's leak check would fail on Qt's caches.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "^Usage: ")
  message(FATAL_ERROR "HelpToMan: ${PROGRAM} --help gave status ${status}")
endif()

# Text as roff reads it: a backslash is \e, a minus \-, and a line never starts with a dot
# or an apostrophe (a request).
function(roff_text text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# CMake lists split at semicolons and mind brackets; the help uses both.
string(REPLACE ";" "@semicolon@" help "${help}")
string(REPLACE "[" "@open@" help "${help}")
string(REPLACE "]" "@close@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

string(TOUPPER ${NAME} title)
roff_text("${SUMMARY}" summary)
set(page ".TH ${title} 1 \"\" \"mathsuite ${VERSION}\" \"User Commands\"\n.SH NAME\n${NAME} \\- ${summary}\n")
set(section usage)
foreach(line IN LISTS lines)
  if(line MATCHES "^Usage: [^ ]+ (.*)$")
    roff_text("${CMAKE_MATCH_1}" arguments)
    string(APPEND page ".SH SYNOPSIS\n.B ${NAME}\n${arguments}\n.SH DESCRIPTION\n")
    set(paragraph FALSE)
  elseif(line STREQUAL "Options:")
    string(APPEND page ".SH OPTIONS\n")
    set(section entries)
  elseif(line MATCHES "^Controls")
    string(APPEND page ".SH CONTROLS\n")
    roff_text("${line}" text)
    string(APPEND page "${text}\n")
  elseif(line STREQUAL "")
    set(paragraph TRUE)  # a new paragraph if text follows, not before a heading
  elseif(section STREQUAL "entries" AND line MATCHES "^  (--[^ ]+)( [A-Z][^ ]*)? +(.*)$")
    # An option in bold, its operand in capitals ("--set NAME=TEXT") in italics, and what it does.
    roff_text("${CMAKE_MATCH_1}" option)
    string(STRIP "${CMAKE_MATCH_2}" operand)
    roff_text("${operand}" operand)
    roff_text("${CMAKE_MATCH_3}" text)
    if(operand)
      string(APPEND page ".TP\n.BI \"${option} \" ${operand}\n${text}\n")
    else()
      string(APPEND page ".TP\n.B ${option}\n${text}\n")
    endif()
  elseif(section STREQUAL "entries" AND line MATCHES "^  ([^ ]+)  +(.*)$")
    roff_text("${CMAKE_MATCH_1}" term)
    roff_text("${CMAKE_MATCH_2}" text)
    string(APPEND page ".TP\n.B ${term}\n${text}\n")
  else()
    if(paragraph)
      string(APPEND page ".PP\n")
    endif()
    string(STRIP "${line}" line)
    roff_text("${line}" text)
    string(APPEND page "${text}\n")
  endif()
  if(NOT line STREQUAL "")
    set(paragraph FALSE)
  endif()
endforeach()
if(NOT NAME STREQUAL "mathsuite")
  string(APPEND page ".SH SEE ALSO\n.BR mathsuite (1),\nthe launcher of the suite's programs\n")
endif()
string(REPLACE "@semicolon@" ";" page "${page}")
string(REPLACE "@open@" "[" page "${page}")
string(REPLACE "@close@" "]" page "${page}")

get_filename_component(folder ${OUTPUT} DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" plain ${OUTPUT})
file(WRITE ${plain} "${page}")
find_program(GZIP_PROGRAM gzip REQUIRED)
execute_process(COMMAND ${GZIP_PROGRAM} -9nf ${plain} COMMAND_ERROR_IS_FATAL ANY)
