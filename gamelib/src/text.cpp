/*
 * String helpers: number formatting and parsing, concatenation, three-way comparison, splitting
 * and lower-casing. Strings hold UTF-8. ToLowerCase decodes them to code points, lowers each one
 * and encodes them again. ASCII letters are lowered by arithmetic, and the rest through the case
 * table of the C library's UTF-8 locale, made once and kept for the process. StringToInt takes an
 * optional sign, then % for binary or $ for hexadecimal, and stops at the first character that
 * does not fit.
 */
#include "gamelib/text.h"

#include <locale.h>
#include <wctype.h>

#include "utf8.h"

namespace gamelib {
namespace {

// The case data comes from the C library's built-in UTF-8 locale; without it, characters from
// 192 on keep their case.
locale_t CaseLocale() {
    // newlocale gives a zero locale on failure, which ToLowerCharacter tests before using it; the
    // static makes one locale for the whole run.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

char32_t ToLowerCharacter(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + (U'a' - U'A');
    }
    // Above U+FFFF a character is a surrogate pair in the games' strings, which lower-casing
    // leaves alone.
    if (c < 192 || c > 0xFFFF || CaseLocale() == locale_t{}) {
        return c;
    }
    const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), CaseLocale()));
    // A lower case above U+FFFF is refused, so the result stays in the same range as the input.
    return lower <= 0xFFFF ? lower : c;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Hexadecimal digits are read in either case. Anything else gives -1, which ends the digit loop of
// StringToInt.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

String IntToString(int32_t i) {
    return std::to_string(i);
}

String LongToString(int64_t l) {
    return std::to_string(l);
}

String ConcatStrings(const String& a, const String& b) {
    return a + b;
}

int CompareStrings(const String& a, const String& b) {
    const int order = a.compare(b);
    // Reduces compare's result to -1, 0 or 1 by byte order: "ab" against "b" gives -1.
    return (order > 0) - (order < 0);
}

String ToLowerCase(const String& s) {
    std::u32string characters = utf8::Decode(s);
    for (char32_t& c : characters) {
        c = ToLowerCharacter(c);
    }
    return utf8::Encode(characters);
}

std::vector<String> SplitString(const String& s, const String& separator) {
    // An empty separator would match at every position, so the whole string comes back as one
    // piece.
    if (separator.empty()) {
        return {s};
    }
    std::vector<String> pieces;
    std::size_t start = 0;
    for (std::size_t found = s.find(separator); found != String::npos;
         found = s.find(separator, start)) {
        pieces.push_back(s.substr(start, found - start));
        start = found + separator.size();
    }
    // The tail is always added, so a string that ends in the separator ends with an empty piece,
    // and an empty string gives one empty piece.
    pieces.push_back(s.substr(start));
    return pieces;
}

int32_t StringToInt(const String& s) {
    std::size_t i = 0;
    while (i < s.size() && IsWhiteSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    uint32_t base = 10;
    if (i < s.size() && (s[i] == '%' || s[i] == '$')) {
        // The sign comes before the base prefix: "-$ff" reads as -255, while "$-ff" reads as 0
        // because '-' is no digit.
        base = s[i] == '%' ? 2 : 16;
        ++i;
    }
    // Unsigned so that too many digits wrap modulo 2^32 instead of overflowing.
    uint32_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i]);
        // A digit too big for the base ends the number, so "%102" reads as 2, binary 10.
        if (digit < 0 || static_cast<uint32_t>(digit) >= base) {
            break;
        }
        value = value * base + static_cast<uint32_t>(digit);
    }
    // Negation is done unsigned and the cast wraps: "-2147483648" gives INT32_MIN and "4294967295"
    // gives -1.
    return static_cast<int32_t>(negative ? 0u - value : value);
}

} // namespace gamelib
