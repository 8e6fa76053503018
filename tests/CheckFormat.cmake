# SPDX-License-Identifier: Apache-2.0
# Fails when a tracked .cpp/.h file differs from what clang-format makes of it (.clang-format
# at the root), naming each. Run: cmake -DROOT=path/to/checkout -P CheckFormat.cmake
find_program(CLANG_FORMAT clang-format)
find_program(GIT git)
if(NOT CLANG_FORMAT)
  message("clang-format not found: format check skipped (scripts/setup installs it)")
  return()
endif()
if(NOT GIT OR NOT EXISTS "${ROOT}/.git")
  message("not a git checkout: format check skipped")
  return()
endif()
execute_process(COMMAND "${GIT}" ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY "${ROOT}"
                OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "git ls-files failed")
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files} WORKING_DIRECTORY "${ROOT}"
                RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "Some files differ from clang-format; run clang-format -i on them")
endif()
