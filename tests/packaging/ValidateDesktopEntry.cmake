# SPDX-License-Identifier: Apache-2.0
# The launcher entry passes desktop-file-validate (warnings included).
#   cmake -DTOOL=desktop-file-validate -DFILE=org.pebblory.app.desktop -P ValidateDesktopEntry.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT TOOL OR NOT EXISTS "${TOOL}")
  message(FATAL_ERROR "desktop-file-validate is not installed (package desktop-file-utils; scripts/setup installs it)")
endif()
execute_process(COMMAND "${TOOL}" "${FILE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${FILE} (exit ${rc}):\n${out}${err}")
endif()
file(STRINGS "${FILE}" lines ENCODING UTF-8)
foreach(key IN ITEMS "Name=" "Name\\[ro\\]=" "GenericName=Child growth tracker" "Comment=" "Comment\\[ro\\]="
                     "Exec=pebblory" "Icon=org.pebblory.app" "Categories=" "Keywords=")
  set(found FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^${key}")
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${FILE} has no line starting with '${key}'")
  endif()
endforeach()
