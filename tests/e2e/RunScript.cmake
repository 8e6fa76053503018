# Runs one headless script against the app on a fresh data folder.
#   cmake -DAPP=path/to/pebblory -DSCRIPT=file.pbs -DWORK=folder -P RunScript.cmake
# A script's first lines may hold "#! flag value ..." with extra flags (for example
# "#! --lang ro"); a line "#! restart" in the script splits it into runs of the app that
# share the data folder, so a restart can be tested. With -DLAUNCHER=xvfb-run the script runs
# in the window host under that launcher instead of headless.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/shots")
file(STRINGS "${SCRIPT}" lines ENCODING UTF-8)
set(flags)
set(part 0)
set(current "")
set(parts)
foreach(line IN LISTS lines)
  if(line MATCHES "^#! restart")
    file(WRITE "${WORK}/part${part}.pbs" "${current}")
    list(APPEND parts "${WORK}/part${part}.pbs")
    math(EXPR part "${part} + 1")
    set(current "")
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
foreach(p IN LISTS parts)
  execute_process(
    COMMAND ${host} --script "${p}" --data-dir "${WORK}/data" --out "${WORK}/shots" ${flags}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} (${p}) failed with exit code ${rc}")
  endif()
endforeach()
