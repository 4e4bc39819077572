# Finds the asmjit assembler: asmjit_FOUND, asmjit_VERSION and the target asmjit::asmjit (global:
# the static libraries that link it pass it on to programs in other folders).
# asmjit's own CMake package carries no version, so the version comes from its header
# (ASMJIT_LIBRARY_VERSION, 0xMMmmpp), for find_package(asmjit MAJOR) to check.
find_path(asmjit_INCLUDE_DIR asmjit/asmjit.h)
find_library(asmjit_LIBRARY asmjit)
if(asmjit_INCLUDE_DIR AND EXISTS ${asmjit_INCLUDE_DIR}/asmjit/core/api-config.h)
  file(STRINGS ${asmjit_INCLUDE_DIR}/asmjit/core/api-config.h versionLine
       REGEX "^#define ASMJIT_LIBRARY_VERSION +0x[0-9A-Fa-f]+")
  if(versionLine MATCHES "0x([0-9A-Fa-f][0-9A-Fa-f]?)([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])")
    math(EXPR major "0x${CMAKE_MATCH_1}")
    math(EXPR minor "0x${CMAKE_MATCH_2}")
    math(EXPR patch "0x${CMAKE_MATCH_3}")
    set(asmjit_VERSION ${major}.${minor}.${patch})
  endif()
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(asmjit REQUIRED_VARS asmjit_LIBRARY asmjit_INCLUDE_DIR VERSION_VAR asmjit_VERSION)
if(asmjit_FOUND AND NOT TARGET asmjit::asmjit)
  add_library(asmjit::asmjit UNKNOWN IMPORTED GLOBAL)
  set_target_properties(asmjit::asmjit PROPERTIES IMPORTED_LOCATION ${asmjit_LIBRARY}
                                                  INTERFACE_INCLUDE_DIRECTORIES ${asmjit_INCLUDE_DIR})
endif()
mark_as_advanced(asmjit_INCLUDE_DIR asmjit_LIBRARY)
