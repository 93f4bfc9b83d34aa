# Reads every #include of the program's sources, "..." and <...> alike, and
# fails on one that reaches a layer its own may not use. A header is known by
# its path below src/ with any ".." worked out, so no spelling of a path gets
# round its layer; a <...> include that names no file of the program is a
# library's. What it cannot read it refuses: a file that is not a source or
# a header, a directive it cannot parse (a macro, a comment, a line carried
# on) and a file in a folder of no layer. Run as
#   cmake -DSOURCE_DIR=<src> [-DPROBE_DIR=<dir>] -P includes.cmake
# where the sources under PROBE_DIR are read as if they stood at the same
# place under SOURCE_DIR.
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)

# The path below src/ of a header that `source` includes: beside the source
# first for "...", then below src/; none for a <...> header outside src/.
function(resolve source header quoted result)
  get_filename_component(folder "${source}" DIRECTORY)
  set(found "")
  if(quoted AND folder AND EXISTS "${SOURCE_DIR}/${folder}/${header}")
    set(found "${folder}/${header}")
  elseif(quoted OR EXISTS "${SOURCE_DIR}/${header}")
    set(found "${header}")
  endif()
  if(found)
    cmake_path(NORMAL_PATH found)
  endif()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Every file below the folder but the build's own, as a path below it.
function(files_below folder result)
  file(GLOB_RECURSE found RELATIVE "${folder}" "${folder}/*")
  list(FILTER found EXCLUDE REGEX "(^|/)CMakeLists\\.txt$")
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(root "${SOURCE_DIR}")
if(PROBE_DIR)
  set(root "${PROBE_DIR}")
endif()
files_below("${root}" sources)

set(wrong "")
set(edges 0)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  if(NOT from)
    string(APPEND wrong "  ${source} lies in no layer (see cmake/layers.cmake)\n")
    continue()
  endif()
  if(NOT source MATCHES "\\.(h|cpp|h\\.in)$")
    string(APPEND wrong "  ${source} is not a source or a header, and its includes cannot be read\n")
    continue()
  endif()
  file(STRINGS "${root}/${source}" lines REGEX "^[ \t]*#")
  foreach(line IN LISTS lines)
    if(line MATCHES "\\\\$")
      string(APPEND wrong "  ${source} carries a directive on to the next line: ${line}\n")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*(include|import)")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)[ \t]*(//.*)?$")
      string(APPEND wrong "  ${source} has an include that cannot be read: ${line}\n")
      continue()
    endif()
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    string(FIND "${line}" "\"" quote)
    string(FIND "${line}" "<" angle)
    set(quoted FALSE)
    if(quote GREATER -1 AND (angle EQUAL -1 OR quote LESS angle))
      set(quoted TRUE)
    endif()
    resolve("${source}" "${header}" ${quoted} path)
    if(NOT path)
      continue()
    endif()
    layer_of("${path}" to)
    math(EXPR edges "${edges} + 1")
    if(NOT to)
      string(APPEND wrong "  ${source} (${from}) includes ${header}, which lies in no layer\n")
    elseif(NOT to STREQUAL from AND NOT to IN_LIST uses_${from})
      string(APPEND wrong "  ${source} (${from}) includes ${header} (${to})\n")
    endif()
  endforeach()
endforeach()

if(edges EQUAL 0 AND NOT wrong)
  message(FATAL_ERROR "no #include found under ${root}")
endif()
if(wrong)
  message(FATAL_ERROR "includes that reach a layer out of bounds or cannot be read (see docs/DESIGN.md):\n${wrong}")
endif()
message(STATUS "${edges} includes, every one within its layer's bounds")
