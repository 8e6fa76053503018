// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// Small address helpers for the platform layer.
namespace Url {
// True for an absolute address: a scheme ("https:") followed by something; for http and
// https also "//" and a host.
bool IsAbsolute(std::string_view address);
// Percent-encodes every byte except the unreserved ones (letters, digits, "-._~").
std::string Encode(std::string_view text);
}  // namespace Url
