# The dependencies point one way, common <- plane <- ui <- programs, and the two lower
# layers stay free of Qt so that their tests need no GUI. Run as a script:
#   cmake -DROOT=<source folder> -P CheckLayers.cmake
# It names every #include that crosses a layer the wrong way and fails when there is one.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: set ROOT to the source folder")
endif()

# What a layer must not include: folders above it, and Qt for the two lower ones.
set(forbidden_common plane ui programs)
set(forbidden_plane ui programs)
set(forbidden_ui programs)
set(qt_free common plane)

# The layer an include names: the first folder of its path, as seen from the including
# file's own folder first (a bare "Fault.h" beside it, or "../ui/Guard.h") and then from
# the root.
function(layer_of_include include file result)
  get_filename_component(dir ${file} DIRECTORY)
  if(EXISTS ${dir}/${include} OR include MATCHES "^\\.")
    get_filename_component(resolved ${dir}/${include} ABSOLUTE)
  else()
    set(resolved ${ROOT}/${include})
  endif()
  file(RELATIVE_PATH relative ${ROOT} ${resolved})
  string(REGEX REPLACE "/.*" "" layer "${relative}")
  set(${result} ${layer} PARENT_SCOPE)
endfunction()

set(violations 0)
foreach(layer common plane ui)
  file(GLOB_RECURSE sources ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp)
  list(SORT sources)
  foreach(file IN LISTS sources)
    file(RELATIVE_PATH shown ${ROOT} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        layer_of_include(${CMAKE_MATCH_1} ${file} target)
        if(target IN_LIST forbidden_${layer})
          message(NOTICE "${shown}: ${layer}/ includes from ${target}/: ${line}")
          math(EXPR violations "${violations} + 1")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9]*|Qt[A-Za-z]*/[^>]*|q[a-z0-9]*\\.h)>" AND layer IN_LIST qt_free)
        message(NOTICE "${shown}: ${layer}/ includes Qt: ${line}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) across layers")
endif()
message(STATUS "layers: common <- plane <- ui <- programs, Qt only from ui/ up")
