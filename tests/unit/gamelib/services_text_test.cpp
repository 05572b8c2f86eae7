/*
 * Checks the string helpers on String values built from UTF-8 literals: decimal formatting of 32-
 * and 64-bit integers, comparison, concatenation, lower-casing, splitting and integer parsing.
 * Each table test loops over its cases and streams the input into the failure message, so a
 * failing case names itself.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "gamelib/text.h"

namespace gamelib {
namespace {

TEST(IntegerText, DecimalWithSignDownToTheSmallestValue) {
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(IntToString(INT32_MAX), "2147483647");
    // The smallest values have no positive counterpart in their type, yet they must print with
    // every digit and the sign.
    EXPECT_EQ(IntToString(INT32_MIN), "-2147483648");
    EXPECT_EQ(LongToString(INT64_MAX), "9223372036854775807");
    EXPECT_EQ(LongToString(INT64_MIN), "-9223372036854775808");
}

TEST(CompareStrings, ZeroOnlyForEqualTextAndCaseSensitive) {
    // Only zero is fixed, and only for equal text; for unequal strings just the sign of the result
    // is checked.
    EXPECT_EQ(CompareStrings("quit", "quit"), 0);
    EXPECT_EQ(CompareStrings("", ""), 0);
    EXPECT_NE(CompareStrings("quit", "Quit"), 0);
    EXPECT_NE(CompareStrings("quit", "quit "), 0);
    EXPECT_LT(CompareStrings("abc", "abd"), 0);
    EXPECT_GT(CompareStrings("abd", "abc"), 0);
    // A proper prefix sorts before the longer string.
    EXPECT_LT(CompareStrings("ab", "abc"), 0);
    // Above character 127 the order is still that of the characters.
    EXPECT_LT(CompareStrings("z", "\xC3\xA4"), 0);
}

TEST(ConcatStrings, FirstThenSecond) {
    EXPECT_EQ(ConcatStrings("You plant ", "salad"), "You plant salad");
    EXPECT_EQ(ConcatStrings("", "x"), "x");
}

struct LowerCase {
    const char* text;
    const char* lower;
};

TEST(ToLowerCase, AsciiLettersLatinAndGreekLowerOthersStay) {
    // Lower-casing works on whole UTF-8 characters: Latin capitals from 192 up, Greek and Cyrillic
    // change, while punctuation, digits, caseless signs and characters beyond U+FFFF stay; empty
    // text stays empty.
    const LowerCase cases[] = {
        {"ABC", "abc"},
        {"Plant Salad", "plant salad"},
        {"\xC3\x84\xCE\xA3", "\xC3\xA4\xCF\x83"},                 // ÄΣ to äσ
        {"\xC3\x80\xC3\x9E\xC5\xB8", "\xC3\xA0\xC3\xBE\xC3\xBF"}, // ÀÞŸ to àþÿ
        {"\xD0\x96", "\xD0\xB6"},                                 // Ж to ж
        {"@[`{ 09$%-+", "@[`{ 09$%-+"},
        // Below 192 only A-Z change: the micro sign and the inverted question mark stay.
        {"\xC2\xB5\xC2\xBF\xC2\xB0", "\xC2\xB5\xC2\xBF\xC2\xB0"},
        {"\xC3\x97", "\xC3\x97"},                 // the multiplication sign has no case
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\x80"}, // U+10400 stays above U+FFFF
        {"", ""},
    };
    for (const LowerCase& c : cases) {
        EXPECT_EQ(ToLowerCase(c.text), c.lower) << c.text;
    }
}

TEST(ToLowerCase, InvalidBytesReadAsReplacementCharacter) {
    // The byte that starts no valid UTF-8 sequence comes out as the replacement character, and the
    // letters on each side of it are still lowered.
    EXPECT_EQ(ToLowerCase("A\xFF"
                          "B"),
              "a\xEF\xBF\xBD"
              "b");
}

struct Split {
    const char* text;
    const char* separator;
    std::vector<String> pieces;
};

TEST(SplitString, PiecesBetweenSeparatorsWithEmptyPiecesKept) {
    // Every separator ends a piece, so n separators give n + 1 pieces, empty ones included, as in
    // "sleep 3 ". Matches are taken left to right without overlap, so "---" at "--" gives "" and
    // then "-". An empty separator returns the text whole.
    const Split cases[] = {
        {"buy saladseeds", " ", {"buy", "saladseeds"}},
        {"", " ", {""}},
        {" quit", " ", {"", "quit"}},
        {"sleep 3 ", " ", {"sleep", "3", ""}},
        {"buy  saladseeds", " ", {"buy", "", "saladseeds"}},
        {" ", " ", {"", ""}},
        {"a--b----c", "--", {"a", "b", "", "c"}},
        {"---", "--", {"", "-"}},
        {"no separator", ",", {"no separator"}},
        {"\xC3\xA4 \xC3\xB6", " ", {"\xC3\xA4", "\xC3\xB6"}},
        {"whole", "", {"whole"}},
    };
    for (const Split& c : cases) {
        EXPECT_EQ(SplitString(c.text, c.separator), c.pieces)
            << '"' << c.text << "\" at \"" << c.separator << '"';
    }
}

struct Number {
    const char* text;
    int32_t value;
};

TEST(StringToInt, SignPrefixAndDigitsUpToTheFirstOtherCharacter) {
    // After leading whitespace and one optional sign, $ reads hexadecimal digits in either case
    // and % reads binary ones; reading stops at the first character outside that base, so %102
    // gives binary 10 = 2 and 3.9 gives 3. A sign with no digits after it, as in "+-5" or "- 5",
    // gives 0. Overflow keeps the low 32 bits: 4294967297 is 2^32 + 1 and gives 1, and $1FFFFFFFF
    // gives all ones, which is -1.
    const Number cases[] = {
        {"3", 3},
        {"$10", 16},
        {"$fF", 255},
        {"-$10", -16},
        {"%101", 5},
        {"%102", 2},
        {"  -42abc", -42},
        {"\t\r\n 8", 8},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"$", 0},
        {"%", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"3.9", 3},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        // Too many digits wrap modulo 2^32.
        {"2147483648", INT32_MIN},
        {"4294967297", 1},
        {"$FFFFFFFF", -1},
        {"$1FFFFFFFF", -1},
        {"-4294967295", 1},
    };
    for (const Number& c : cases) {
        EXPECT_EQ(StringToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace gamelib
