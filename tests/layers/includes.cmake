# Reads every #include "..." of the program's sources and fails on one that
# reaches a layer its own may not use. Run as
#   cmake -DSOURCE_DIR=<src> -P includes.cmake
cmake_minimum_required(VERSION 3.20)

# The layer of a source or header: that of the longest path prefix, below
# src/, that its path starts with.
set(layer_of
  "=window"
  "scoring/rules.=rules"
  "scoring/rows.h=rules"
  "ui/runtime/=runtime"
  "highscores/scorelist.=runtime"
  "game/rolloffset.=runtime"
  "ui/art/=art"
  "game/gameview.h=game_values"
  "game/gameevent.h=game_values"
  "game/gamerecord.h=game_values"
  "game/playable=game_values"
  "advisor/=advisor"
  "advisor/cli/=advisor_cli"
  "history/=history"
  "version.h=generated")

# The layers each layer may include besides its own.
set(may_use
  "rules="
  "runtime="
  "art="
  "game_values=rules"
  "advisor=rules game_values"
  "advisor_cli=advisor rules game_values history"
  "history=rules runtime advisor game_values"
  "window=rules runtime art advisor game_values history generated")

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

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h.in")
set(wrong "")
set(edges 0)
foreach(source IN LISTS sources)
  layer_of("${source}" from)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    layer_of("${header}" to)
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
