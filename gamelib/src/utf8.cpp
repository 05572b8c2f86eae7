/*
 * Converts between UTF-8 and code points. Decode reads a lead byte to learn the sequence's length
 * and smallest allowed value, then gathers six bits from each continuation byte. It keeps the
 * result only if every continuation byte is present, the form is not overlong and the value is a
 * Unicode scalar value. Otherwise it emits U+FFFD and moves on by one byte, so the next byte is
 * tried as a lead. Encode writes each code point in its shortest form through Append.
 */
#include "utf8.h"

namespace gamelib::utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence that a lead byte announces, and the smallest code point that needs it;
// 0 for a byte that cannot lead.
struct Lead {
    int length;
    char32_t minimum;
    char32_t bits;
};

// The high bits of the lead byte give the length, and its low bits start the value: 0xC3 announces
// two bytes and contributes the bits 3.
Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) {
        return {1, 0, byte};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, 0x80, static_cast<char32_t>(byte & 0x1F)};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, 0x800, static_cast<char32_t>(byte & 0x0F)};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, 0x10000, static_cast<char32_t>(byte & 0x07)};
    }
    // Continuation bytes and the bytes 0xF8 to 0xFF cannot lead.
    return {0, 0, 0};
}

bool IsValidCodePoint(char32_t cp, char32_t minimum) {
    return cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

} // namespace

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const Lead lead = ReadLead(static_cast<unsigned char>(s[i]));
        // A sequence that runs past the end gives U+FFFD for its lead, and each byte left after it
        // is then tried as a lead in turn.
        if (lead.length == 0 || i + lead.length > s.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        char32_t cp = lead.bits;
        bool wellFormed = true;
        // Stops at the first byte that is not a continuation. That byte is read again as a lead,
        // so 0xC3 0x41 gives U+FFFD and then 'A'.
        for (int k = 1; k < lead.length && wellFormed; ++k) {
            const auto byte = static_cast<unsigned char>(s[i + k]);
            wellFormed = IsContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Overlong forms fail the minimum: 0xC0 0x80 gives 0, which is below 0x80, so it decodes
        // as two U+FFFD.
        if (!wellFormed || !IsValidCodePoint(cp, lead.minimum)) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += lead.length;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    // The length is chosen by the largest code point each branch can hold: U+00E9 takes two bytes,
    // 0xC3 0xA9.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    // Reserves one byte per code point, which is exact for ASCII; longer output grows the string
    // as it goes.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        Append(out, cp);
    }
    return out;
}

} // namespace gamelib::utf8
