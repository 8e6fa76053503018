# SPDX-License-Identifier: Apache-2.0
# Builds the Debian package from the build tree, unpacks it into a scratch root with dpkg -x
# and runs the program from there, so a file the package lacks fails here.
#   cmake -DCPACK=cpack -DDPKG=dpkg -DDPKG_DEB=dpkg-deb -DCONFIG=build/CPackConfig.cmake -DWORK=dir
#         -DVERSION=x.y.z -DASSETS=build/assets -DSCRIPT=installed.pbs [-DWHO_DIR=dir] -P CheckPackage.cmake
# With WHO_DIR holding the WHO tables, a second run finds them in the per-user data folder.
cmake_minimum_required(VERSION 3.22)
foreach(tool IN ITEMS CPACK DPKG DPKG_DEB)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} is not installed (dpkg-dev, from scripts/setup)")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/out" "${WORK}/root" "${WORK}/home")

execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${WORK}/out"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed (exit ${rc}):\n${out}${err}")
endif()
execute_process(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${WORK}/out/pebblory_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${WORK}/out/*.deb")
  message(FATAL_ERROR "cpack did not make ${deb} (it made: ${made})")
endif()

# The control fields: dependencies found by dpkg-shlibdeps, plus the fonts.
foreach(field IN ITEMS Package Version Maintainer Section Depends Description)
  execute_process(COMMAND "${DPKG_DEB}" -f "${deb}" ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(value STREQUAL "")
    message(FATAL_ERROR "${deb} has no ${field} field")
  endif()
  set(control_${field} "${value}")
endforeach()
foreach(dep IN ITEMS fonts-noto-core libsdl2 libcairo2 libpango libsqlite3 librsvg2)
  string(FIND "${control_Depends}" "${dep}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's Depends lacks ${dep}: ${control_Depends}")
  endif()
endforeach()
if(NOT control_Version STREQUAL VERSION)
  message(FATAL_ERROR "the package's Version is ${control_Version}, expected ${VERSION}")
endif()

execute_process(COMMAND "${DPKG}" -x "${deb}" "${WORK}/root" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg -x ${deb} failed: ${err}")
endif()
set(root "${WORK}/root")
set(share "${root}/usr/share")

# What a menu needs, and every asset of the build but the WHO tables, which are not ours to ship.
set(expected
    usr/bin/pebblory
    usr/share/applications/org.pebblory.app.desktop
    usr/share/metainfo/org.pebblory.app.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/org.pebblory.app.svg
    usr/share/man/man1/pebblory.1
    usr/share/doc/pebblory/LICENSE)
foreach(size IN ITEMS 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/org.pebblory.app.png)
endforeach()
file(GLOB_RECURSE built RELATIVE "${ASSETS}" "${ASSETS}/*")
list(FILTER built EXCLUDE REGEX "^who/")
foreach(f IN LISTS built)
  list(APPEND expected "usr/share/pebblory/assets/${f}")
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${root}/${f}")
    message(FATAL_ERROR "the package lacks /${f}")
  endif()
endforeach()
file(GLOB_RECURSE shipped_who "${root}/*/who/*")
if(shipped_who)
  message(FATAL_ERROR "the package ships the WHO tables: ${shipped_who}")
endif()

# Each icon is a PNG of the size its folder names (the PNG header holds it at bytes 16..23).
foreach(size IN ITEMS 48 64 128 256)
  set(png "${share}/icons/hicolor/${size}x${size}/apps/org.pebblory.app.png")
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 magic)
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (header ${header})")
  endif()
endforeach()

# The launcher's Exec and Icon name what the package holds.
file(STRINGS "${share}/applications/org.pebblory.app.desktop" entry)
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(exec "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Icon=(.+)$")
    set(icon "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT EXISTS "${root}/usr/bin/${exec}" OR NOT EXISTS "${share}/icons/hicolor/256x256/apps/${icon}.png")
  message(FATAL_ERROR "the launcher's Exec=${exec} or Icon=${icon} is not in the package")
endif()

# Run from the scratch root: nothing of the build tree or of this machine's data on the way.
set(env ${CMAKE_COMMAND} -E env --unset=PEBBLORY_ASSETS --unset=DISPLAY --unset=WAYLAND_DISPLAY
        HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/.local/share)
execute_process(COMMAND ${env} "${root}/usr/bin/pebblory" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "pebblory ${VERSION}\n")
  message(FATAL_ERROR "the installed pebblory --version (exit ${rc}) printed:\n${out}${err}")
endif()

# Runs the script on a fresh data folder with one more expectation at its end.
function(run_installed name last_line)
  file(READ "${SCRIPT}" script)
  file(WRITE "${WORK}/${name}.pbs" "${script}${last_line}\n")
  execute_process(COMMAND ${env} "${root}/usr/bin/pebblory" --headless --lang en --today 2026-12-23
                          --data-dir "${WORK}/${name}-data" --out "${WORK}/${name}-shots" --script "${WORK}/${name}.pbs"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/${name}-shots/growth.png")
    message(FATAL_ERROR "the installed pebblory failed ${WORK}/${name}.pbs (exit ${rc}):\n${out}${err}")
  endif()
  file(READ "${WORK}/${name}-data/pebblory.log" log)
  string(FIND "${log}" "Assets from ${share}/pebblory/assets" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed pebblory did not take its assets from ${share}/pebblory/assets:\n${log}")
  endif()
endfunction()

# Without the WHO tables the growth screen says they are missing.
run_installed(without-who "expect \"The WHO reference data is not installed, so the charts show no percentile bands.\"")

# With them in the per-user folder the README names, the percentiles are drawn, whatever --data-dir says.
if(WHO_DIR AND EXISTS "${WHO_DIR}/lenanthro.txt" AND EXISTS "${WHO_DIR}/weianthro.txt")
  file(COPY "${WHO_DIR}/lenanthro.txt" "${WHO_DIR}/weianthro.txt" DESTINATION "${WORK}/home/.local/share/pebblory/who")
  run_installed(with-who "expect \"WHO Child Growth Standards · P3 P15 P50 P85 P97\"")
endif()
