# SPDX-License-Identifier: Apache-2.0
# Takes the screenshots the AppStream metadata names with the headless host, into WORK, and
# checks that each named one was written at the size the metadata gives.
#   cmake -DAPP=pebblory -DSCRIPT=screenshots.pbs -DMETAINFO=....metainfo.xml -DWORK=dir -P TakeScreenshots.cmake
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${APP}" --headless --today 2026-12-23 --lang en --data-dir "${WORK}/data" --out "${WORK}"
                        --script "${SCRIPT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${rc}):\n${out}${err}")
endif()
file(READ "${METAINFO}" xml)
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images "${xml}")
if(NOT images)
  message(FATAL_ERROR "${METAINFO} names no screenshots")
endif()
foreach(image IN LISTS images)
  string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" _ "${image}")
  set(width "${CMAKE_MATCH_1}")
  set(height "${CMAKE_MATCH_2}")
  set(name "${CMAKE_MATCH_3}")
  if(NOT EXISTS "${WORK}/${name}")
    message(FATAL_ERROR "${METAINFO} names the screenshot ${name}, which ${SCRIPT} does not take")
  endif()
  # The PNG header holds the size at bytes 16..23, big-endian.
  file(READ "${WORK}/${name}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "${name} is ${w}x${h}, the metadata says ${width}x${height}")
  endif()
endforeach()
