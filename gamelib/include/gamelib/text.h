#pragma once
// Strings are immutable values holding UTF-8; every operation treats them as sequences of
// Unicode characters, as the games expect of their text.
#include <cstdint>
#include <string>
#include <vector>

namespace gamelib {

using String = std::string;

String IntToString(int32_t i);
String LongToString(int64_t l);
String ConcatStrings(const String& a, const String& b);
// 0 when equal (case-sensitive), otherwise the sign of the first difference.
int CompareStrings(const String& a, const String& b);
// A-Z to a-z; other characters below 192 unchanged; from 192 on, Unicode lower case;
// characters above U+FFFF unchanged.
String ToLowerCase(const String& s);
// The pieces between successive occurrences of a non-empty separator, empty pieces kept.
std::vector<String> SplitString(const String& s, const String& separator);
// Leading white space, optional sign, then "%" binary, "$" hexadecimal or decimal digits up to
// the first other character; no digits gives 0; overflow wraps modulo 2^32.
int32_t StringToInt(const String& s);

} // namespace gamelib
