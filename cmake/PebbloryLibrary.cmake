# SPDX-License-Identifier: Apache-2.0
# pebblory_library(<folder> SOURCES <files...> LINKS <targets...>)
#
# Builds src/<folder> into the static library pebblory_<folder>. Its headers are reached as
# "<folder>/X.h" through an include root of its own, build/include/<folder>, which holds
# only a link to src/<folder>: a library sees the headers of the libraries it links and no
# others, so an include that points up the layers fails to compile.
function(pebblory_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  set(target pebblory_${folder})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${root}")
  target_compile_options(${target} PRIVATE ${PEBBLORY_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()
