# SPDX-License-Identifier: Apache-2.0
# Checks the program's exit codes and messages from the outside.
#   cmake -DAPP=path/to/pebblory -DWORK=folder -P CheckCli.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(expect_run code pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY "${WORK}")
  if(NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "'${ARGN}' exited ${rc}, expected ${code}\n${out}\n${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "'${ARGN}' printed:\n${out}${err}\nwhich does not match '${pattern}'")
  endif()
endfunction()

expect_run(0 "Usage: pebblory" "${APP}" --help)
expect_run(0 "pebblory [0-9]+\\.[0-9]+" "${APP}" --version)
expect_run(2 "unknown option '--frobnicate'" "${APP}" --frobnicate)
expect_run(2 "--lang must be en or ro" "${APP}" --lang fr)
expect_run(2 "--today must be a real date" "${APP}" --today 2026-13-01)

file(WRITE "${WORK}/bad.pbs" "frames 2\nwait 0.1\nfly away\n")
expect_run(1 "bad.pbs:3: fly away" "${APP}" --headless --data-dir "${WORK}/data" --script "${WORK}/bad.pbs")
file(WRITE "${WORK}/missing.pbs" "frames 1\nexpect #no-such-node\n")
expect_run(1 "missing.pbs:2: expect #no-such-node" "${APP}" --headless --data-dir "${WORK}/data" --script "${WORK}/missing.pbs")

# Frame statistics: one CSV line per frame under the header, the canvas drawn at the scale asked.
expect_run(2 "--scale must be a number from 0.25 to 4" "${APP}" --scale 0)
expect_run(2 "--scale must be a number" "${APP}" --scale 1.5x)
file(WRITE "${WORK}/frames.pbs" "frames 5\nshot scaled.png\n")
expect_run(0 "scaled.png" "${APP}" --headless --data-dir "${WORK}/data" --script "${WORK}/frames.pbs"
           --out "${WORK}/shots" --scale 1.5 --frame-stats "${WORK}/frames.csv")
file(STRINGS "${WORK}/frames.csv" stats)
list(LENGTH stats lines)
list(GET stats 0 header)
list(GET stats 1 first)
if(NOT header STREQUAL "frame,step_us,draw_us,present_us,pixels" OR lines LESS 6
   OR NOT first MATCHES "^1,[0-9.]+,[0-9.]+,0\\.0,2073600$")
  message(FATAL_ERROR "unexpected frame statistics (${lines} lines):\n${header}\n${first}")
endif()
expect_run(2 "cannot write the frame statistics" "${APP}" --headless --data-dir "${WORK}/data"
           --frame-stats "${WORK}/no/such/folder/f.csv")

# Without a display the built-in demo runs headless on sample data of its own (never the
# parent's data folder) and writes its screenshots; it works again on a second run.
foreach(run 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          XDG_DATA_HOME=${WORK}/home-data "${APP}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "No display" OR NOT EXISTS "${WORK}/pebblory-shots/start.png")
    message(FATAL_ERROR "the headless demo did not run (run ${run}, exit ${rc}):\n${out}\n${err}")
  endif()
endforeach()
if(EXISTS "${WORK}/home-data/pebblory/game.db")
  message(FATAL_ERROR "the demo wrote into the parent's data folder")
endif()

# The preferences are saved when a script ends.
file(WRITE "${WORK}/short.pbs" "frames 2\n")
expect_run(0 "" "${APP}" --headless --data-dir "${WORK}/data2" --script "${WORK}/short.pbs")
if(NOT EXISTS "${WORK}/data2/prefs.json")
  message(FATAL_ERROR "the preferences were not saved at the end of the run")
endif()

# Backup and restore without a window; a bad backup changes nothing.
expect_run(2 "only one of --report, --backup and --restore" "${APP}" --backup a.db --restore b.db)
expect_run(1 "no stored data to back up" "${APP}" --data-dir "${WORK}/empty" --backup "${WORK}/none.db")
expect_run(0 "" "${APP}" --headless --data-dir "${WORK}/safe" --script "${WORK}/short.pbs")
expect_run(0 "safe.db" "${APP}" --data-dir "${WORK}/safe" --backup "${WORK}/safe.db")
file(WRITE "${WORK}/junk.db" "this is not a database\n")
file(SHA256 "${WORK}/safe/game.db" before)
expect_run(1 "junk.db is not a Pebblory backup" "${APP}" --data-dir "${WORK}/safe" --restore "${WORK}/junk.db"
           --out "${WORK}/kept")
file(SHA256 "${WORK}/safe/game.db" after)
if(NOT before STREQUAL after OR EXISTS "${WORK}/kept")
  message(FATAL_ERROR "a refused restore changed the data or kept a backup")
endif()
# A restore while a copy of the app holds the folder would replace the file under it: refused.
find_program(FLOCK flock)
if(FLOCK)
  file(SHA256 "${WORK}/safe/game.db" before)
  expect_run(3 "already running with this data folder; close it before restoring" "${FLOCK}"
             "${WORK}/safe/pebblory.lock" "${APP}" --data-dir "${WORK}/safe" --restore "${WORK}/safe.db")
  file(SHA256 "${WORK}/safe/game.db" after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "a restore refused for a running copy changed the data")
  endif()
endif()
expect_run(0 "kept in .*kept/pebblory-backup-" "${APP}" --data-dir "${WORK}/safe" --restore "${WORK}/safe.db"
           --out "${WORK}/kept")
