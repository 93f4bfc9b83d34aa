# The program's layers, as docs/DESIGN.md gives them: the layer of each
# path below src/, what each layer may include besides its own, and the
# target that builds each. Read by the build, which gives each target the
# headers of its own layer and the layers it may use and no others, and by
# the test that reads every #include.

# The layer of each source and header: that of the longest path prefix,
# below src/, that its path starts with. A path that starts with none lies
# in no layer.
set(layer_of
  "main.cpp=window"
  "game/=window"
  "scoring/=window"
  "highscores/=window"
  "ui/=window"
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
  "history/thinning.=records"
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

# The layer of `path`, or the empty text for a path in no layer.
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

# The headers of each layer, linked at their paths below src/ into a folder
# of the layer's own in the build: a target is given its layer's folder, and
# through the targets it links those of the layers below, so that a header
# out of its reach is not found.
function(korvex_link_layer_headers source_dir)
  set(roots ${CMAKE_BINARY_DIR}/layers)
  file(REMOVE_RECURSE ${roots})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.h)
  foreach(header IN LISTS headers)
    layer_of("${header}" layer)
    if(NOT layer)
      message(FATAL_ERROR "src/${header} lies in no layer of cmake/layers.cmake")
    endif()
    get_filename_component(folder ${roots}/${layer}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${source_dir}/${header} ${roots}/${layer}/${header} SYMBOLIC)
  endforeach()
endfunction()

function(korvex_layer target layer)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/layers/${layer})
endfunction()
