# Reads every #include of the program's sources, "..." and <...> alike, and
# fails on one that reaches a layer its own may not use. A header is known by
# its path below src/ with any ".." worked out, so no spelling of a path gets
# round its layer; a <...> include that names no file of the program is a
# library's. Run as
#   cmake -DSOURCE_DIR=<src> [-DPROBE_DIR=<dir>] -P includes.cmake
# where the sources under PROBE_DIR are read as if they stood at the same
# place under SOURCE_DIR.
cmake_minimum_required(VERSION 3.20)

# The layer of a source or header: that of the longest path prefix, below
# src/, that its path starts with.
set(layer_of
  "=window"
  "scoring/rules.=rules"
  "scoring/rows.h=rules"
  "text/=rules"
  "ui/runtime/=runtime"
  "highscores/scorelist.=runtime"
  "game/rolloffset.=runtime"
  "ui/art/=art"
  "game/gameview.h=game_values"
  "game/gameevent.h=game_values"
  "game/gamerecord.h=game_values"
  "game/playable=game_values"
  "play/=game"
  "advisor/=advisor"
  "advisor/cli/=advisor_cli"
  "match/=match"
  "history/=history"
  "history/summary.h=records"
  "history/recordbuilder.=records"
  "history/jsonstring.=records"
  "history/recordjson.=records"
  "history/exchange.=records"
  "history/statistics.=records"
  "history/practice.=records"
  "version.h=generated")

# The layers each layer may include besides its own.
set(may_use
  "rules="
  "runtime="
  "art="
  "game_values=rules"
  "game=rules game_values"
  "advisor=rules game_values"
  "advisor_cli=advisor rules game_values records"
  "match=rules advisor"
  "records=rules runtime advisor game_values"
  "history=rules runtime advisor game_values records"
  "window=rules runtime art game advisor match game_values records history generated")

function(layer_of path result)
  set(best "")
  set(best_length -1)
  foreach(entry IN LISTS layer_of)
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} prefix)
    math(EXPR after "${eq} + 1")
    string(SUBSTRING "${entry}" ${after} -1 layer)
    string(LENGTH "${prefix}" length)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${layer}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS may_use)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 layer)
  list(LENGTH entry parts)
  set(uses_${layer} "")
  if(parts GREATER 1)
    list(GET entry 1 uses)
    separate_arguments(uses_${layer} UNIX_COMMAND "${uses}")
  endif()
endforeach()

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

set(read_from "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h.in")
foreach(source IN LISTS sources)
  list(APPEND read_from "${SOURCE_DIR}/${source}")
endforeach()
if(PROBE_DIR)
  file(GLOB_RECURSE sources RELATIVE "${PROBE_DIR}" "${PROBE_DIR}/*.h" "${PROBE_DIR}/*.cpp")
  set(read_from "")
  foreach(source IN LISTS sources)
    list(APPEND read_from "${PROBE_DIR}/${source}")
  endforeach()
endif()

set(wrong "")
set(edges 0)
list(LENGTH sources count)
math(EXPR last "${count} - 1")
foreach(at RANGE ${last})
  list(GET sources ${at} source)
  list(GET read_from ${at} file)
  layer_of("${source}" from)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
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
    if(NOT to STREQUAL from AND NOT to IN_LIST uses_${from})
      string(APPEND wrong "  ${source} (${from}) includes ${header} (${to})\n")
    endif()
  endforeach()
endforeach()

if(edges EQUAL 0)
  message(FATAL_ERROR "no #include found under ${SOURCE_DIR}")
endif()
if(wrong)
  message(FATAL_ERROR "includes that reach a layer out of bounds (see docs/DESIGN.md):\n${wrong}")
endif()
message(STATUS "${edges} includes, every one within its layer's bounds")
