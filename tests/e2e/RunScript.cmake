# Runs one headless script against the app on a fresh data folder.
#   cmake -DAPP=path/to/pebblory -DSCRIPT=file.pbs -DWORK=folder -P RunScript.cmake
# A script's first lines may hold "#! flag value ..." with extra flags (for example
# "#! --lang ro"); a line "#! restart" in the script splits it into runs of the app that
# share the data folder, so a restart can be tested. "#! restart --today 2027-01-10" adds flags
# to the run after it only (they come after the common flags, so they win). A line
# "#! db-expect SELECT ... = TEXT" checks, after the last run, that the sqlite3 command-line
# tool prints TEXT for that query on the data folder's database. With -DLAUNCHER=xvfb-run the
# script runs in the window host under that launcher instead of headless.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/shots")
file(STRINGS "${SCRIPT}" lines ENCODING UTF-8)
set(flags)
set(part 0)
set(current "")
set(parts)
set(checks)
foreach(line IN LISTS lines)
  if(line MATCHES "^#! restart(.*)$")
    set(more "${CMAKE_MATCH_1}")
    file(WRITE "${WORK}/part${part}.pbs" "${current}")
    list(APPEND parts "${WORK}/part${part}.pbs")
    math(EXPR part "${part} + 1")
    string(STRIP "${more}" more)
    separate_arguments(part_flags_${part} UNIX_COMMAND "${more}")
    set(current "")
  elseif(line MATCHES "^#! db-expect (.*) = (.*)$")
    list(APPEND checks "${CMAKE_MATCH_1}=>${CMAKE_MATCH_2}")
  elseif(line MATCHES "^#! (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND flags ${extra})
    string(APPEND current "\n")  # keeps the line numbers of failures those of the script
  else()
    string(APPEND current "${line}\n")
  endif()
endforeach()
file(WRITE "${WORK}/part${part}.pbs" "${current}")
list(APPEND parts "${WORK}/part${part}.pbs")
if(DEFINED LAUNCHER)
  set(host ${LAUNCHER} -a "${APP}")
else()
  set(host "${APP}" --headless)
endif()
set(index 0)
foreach(p IN LISTS parts)
  execute_process(
    COMMAND ${host} --script "${p}" --data-dir "${WORK}/data" --out "${WORK}/shots" ${flags}
            ${part_flags_${index}}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} (${p}) failed with exit code ${rc}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(checks)
  find_program(SQLITE3 sqlite3 REQUIRED)
  file(GLOB dbs "${WORK}/data/*.db")
  foreach(check IN LISTS checks)
    string(REPLACE "=>" ";" pair "${check}")
    list(GET pair 0 query)
    list(GET pair 1 expected)
    execute_process(COMMAND "${SQLITE3}" ${dbs} "${query}" OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" "\n" got "${got}")
    if(NOT got STREQUAL expected)
      message(FATAL_ERROR "${SCRIPT}: ${query} gave '${got}', expected '${expected}'")
    endif()
  endforeach()
endif()
