#pragma once
// What a monkey run did: passes run, invariant violations, and the first few of them in words.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct MonkeyReport {
    int64_t passes = 0;
    int64_t failures = 0;
    std::vector<std::string> firstFailures;
    // The highest values some measures of play reached: how far the monkey got.
    std::map<std::string, int64_t> highest;

    // Counts every violation; keeps the words of the first ten.
    void Fail(const std::string& what);
    void Note(const std::string& measure, int64_t value);
    // "passes: N failures: M" and the kept violations, one a line.
    std::string Summary() const;
};

// A case's words as a test name: blanks become underscores.
std::string TestName(std::string words);

} // namespace monkey
