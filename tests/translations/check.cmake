# Runs lupdate over the program's sources into copies of the translations and
# fails when a text of the program has no finished translation, when a
# translation's text is gone from the program, or when the copies differ from
# the translations as they stand.
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DINCLUDE_DIR=... -DTS_FILES=<;-list>
#         -DOPTIONS=<;-list> -DWORK_DIR=... -P check.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${INCLUDE_DIR} @${SOURCES} -ts ${copies}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
set(faults)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(READ ${WORK_DIR}/${name} updated)
  # Each message on its own, so that a translator's comment between its
  # source and its translation does not hide its state. The texts' own
  # semicolons (as in "&amp;nbsp;") are set aside while the file is a list.
  string(REPLACE ";" "\x01" messages "${updated}")
  string(REPLACE "</message>" ";" messages "${messages}")
  foreach(message ${messages})
    foreach(kind unfinished vanished obsolete)
      if(message MATCHES "type=\"${kind}\"")
        string(REGEX MATCH "<source>[^<]*</source>" source "${message}")
        string(REPLACE "\x01" ";" source "${source}")
        string(APPEND faults "${name}: ${kind}: ${source}\n")
      endif()
    endforeach()
  endforeach()
  file(READ ${ts} committed)
  if(NOT faults AND NOT committed STREQUAL updated)
    string(APPEND faults "${name} is not as lupdate leaves it; build the target update_translations\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "Every text of the program has its finished translations.")
