#include "gamelib/console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/types.h>

#include "gamelib/testing.h"
#include "utf8.h"

namespace gamelib {
namespace {

void (*inputEndHandler)() = nullptr;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Decodes in blocks so that a very long line never needs four bytes a character at once. A
// block ends just before a byte that cannot continue a sequence, where decoding the whole line
// would also start afresh.
String ReplaceInvalidUtf8(std::string_view bytes) {
    constexpr std::size_t BlockSize = 1 << 16;
    String out;
    out.reserve(bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = std::min(start + BlockSize, bytes.size());
        while (end < bytes.size() && IsContinuation(bytes[end])) {
            ++end;
        }
        out += utf8::Encode(utf8::Decode(bytes.substr(start, end - start)));
        start = end;
    }
    return out;
}

[[noreturn]] void FailReading() {
    if (inputEndHandler != nullptr) {
        inputEndHandler();
    }
    std::fputs("Error reading from stream", stderr);
    std::fflush(stderr);
    std::exit(-1);
}

// The bytes of the next line of standard input without its LF; input that ends before a LF is a
// read error.
String ReadRawLine() {
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = getline(&buffer, &capacity, stdin);
    const bool complete = length > 0 && buffer[length - 1] == '\n';
    String line = complete ? String(buffer, static_cast<std::size_t>(length - 1)) : String();
    std::free(buffer);
    if (!complete) {
        FailReading();
    }
    return line;
}

} // namespace

void PrintLine(const String& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

String InputLine(const String& prompt) {
    std::fwrite(prompt.data(), 1, prompt.size(), stdout);
    std::fflush(stdout);
    String line = ReadRawLine();
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return ReplaceInvalidUtf8(line);
}

namespace testing {

void SetInputEndHandler(void (*handler)()) {
    inputEndHandler = handler;
}

} // namespace testing
} // namespace gamelib
