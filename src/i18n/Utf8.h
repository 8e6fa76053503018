// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Whether the text shows anything: false when every character is a space (of any script), a
// zero-width or joining character, a direction mark or override, a byte-order mark or another
// character drawn as nothing (undecodable bytes are skipped).
bool HasVisibleCharacter(std::string_view text);
