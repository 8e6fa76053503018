# SPDX-License-Identifier: Apache-2.0
# The AppStream metadata passes appstreamcli validate --no-net, and its newest release is this version.
#   cmake -DTOOL=appstreamcli -DFILE=org.pebblory.app.metainfo.xml -DVERSION=x.y.z -P ValidateMetainfo.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT TOOL OR NOT EXISTS "${TOOL}")
  message(FATAL_ERROR "appstreamcli is not installed (package appstream; scripts/setup installs it)")
endif()
execute_process(COMMAND "${TOOL}" validate --no-net --explain "${FILE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --no-net ${FILE} (exit ${rc}):\n${out}${err}")
endif()
file(READ "${FILE}" xml)
if(NOT xml MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${FILE} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${FILE}: the newest release is ${CMAKE_MATCH_1}, but the project is ${VERSION}; "
                      "add a <release version=\"${VERSION}\" date=\"...\"> entry first in <releases>")
endif()
foreach(part IN ITEMS "<launchable type=\"desktop-id\">org.pebblory.app.desktop</launchable>"
                      "<binary>pebblory</binary>" "<content_rating type=\"oars-1.1\"")
  string(FIND "${xml}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} lacks ${part}")
  endif()
endforeach()
