// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// Whole-file writes that a crash cannot leave half done: the bytes go to a temporary file
// beside the target, are flushed to disk, then renamed over the target.
namespace AtomicFile {
// On failure `error` says what failed and `errorNumber` (when given) holds its errno value.
bool Write(const std::string& path, std::string_view bytes, std::string& error, int* errorNumber = nullptr);
bool Copy(const std::string& from, const std::string& to, std::string& error);
}  // namespace AtomicFile
