/*
 * Collects a monkey run's outcome: Fail counts violations and keeps their words, Note keeps the
 * peak of each measure, and Summary renders both.
 */
#include "monkey_report.h"

#include <algorithm>

namespace monkey {

namespace {
constexpr std::size_t kKept = 10;
}

void MonkeyReport::Fail(const std::string& what) {
    ++failures;
    if (firstFailures.size() < kKept) {
        // The pass number is the count run so far, which the runners raise before checking.
        firstFailures.push_back("pass " + std::to_string(passes) + ": " + what);
    }
}

void MonkeyReport::Note(const std::string& measure, int64_t value) {
    // The first value of a measure is stored; later ones only raise it.
    const auto [it, added] = highest.try_emplace(measure, value);
    if (!added && value > it->second) {
        it->second = value;
    }
}

std::string MonkeyReport::Summary() const {
    std::string text =
        "passes: " + std::to_string(passes) + " failures: " + std::to_string(failures) + "\n";
    for (const auto& [measure, value] : highest) {
        text += "  highest " + measure + ": " + std::to_string(value) + "\n";
    }
    for (const auto& line : firstFailures) {
        text += line + "\n";
    }
    return text;
}

std::string TestName(std::string words) {
    std::replace(words.begin(), words.end(), ' ', '_');
    return words;
}

} // namespace monkey
