#pragma once
// UTF-8 at the library's edges: strings hold UTF-8, and whatever reads characters goes through
// these two.
#include <string>
#include <string_view>

namespace gamelib::utf8 {

// The code points of s. Every byte that does not begin a well-formed sequence (a stray
// continuation byte, a truncated, overlong or surrogate sequence, or one beyond U+10FFFF) reads
// as U+FFFD, so any input decodes.
std::u32string Decode(std::string_view s);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

} // namespace gamelib::utf8
