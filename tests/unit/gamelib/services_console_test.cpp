/*
 * Tests the console's InputLine and PrintLine by pointing standard input at a file of chosen bytes
 * and capturing standard output through the ConsoleTest fixture. The cases cover the prompt, which
 * line ends are stripped, how invalid bytes and NUL read, very long lines, and end of input. By
 * default, end of input exits with code 255 and a message, but it can be handed to a replacement
 * handler.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "gamelib/console.h"
#include "gamelib/testing.h"

namespace gamelib {
namespace {

const String Replacement = "\xEF\xBF\xBD";

// Standard input becomes a file holding the given bytes, one file a process so that tests may
// run side by side.
void Feed(const std::string& bytes) {
    const std::string path = ::testing::TempDir() + "console_input_" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary) << bytes;
    // A failed ASSERT here returns from Feed only. Removing the file afterwards leaves the open
    // handle still readable.
    ASSERT_NE(std::freopen(path.c_str(), "rb", stdin), nullptr);
    std::remove(path.c_str());
}

String Repeat(const String& piece, int times) {
    String out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override { ::testing::internal::CaptureStdout(); }
    // Capture is started for every test, so it must be ended here when the test never read it.
    void TearDown() override {
        if (!captured_) {
            ::testing::internal::GetCapturedStdout();
        }
    }
    String Output() {
        captured_ = true;
        return ::testing::internal::GetCapturedStdout();
    }

  private:
    bool captured_ = false;
};

TEST_F(ConsoleTest, PromptThenLineWithoutItsEnd) {
    Feed("buy saladseeds\r\nYES\n\nlast\n");
    EXPECT_EQ(InputLine(">"), "buy saladseeds");
    EXPECT_EQ(InputLine("yes/no >"), "YES");
    EXPECT_EQ(InputLine(">"), "");
    EXPECT_EQ(InputLine(""), "last");
    // Each prompt is printed without a line end, and the empty prompt adds nothing.
    EXPECT_EQ(Output(), ">yes/no >>");
}

TEST_F(ConsoleTest, OnlyTheCarriageReturnBeforeTheLineEndIsDropped) {
    Feed("a\r\r\nb\rc\n\r\n");
    EXPECT_EQ(InputLine(""), "a\r");
    EXPECT_EQ(InputLine(""), "b\rc");
    EXPECT_EQ(InputLine(""), "");
}

TEST_F(ConsoleTest, InvalidBytesReadAsReplacementAndNulIsACharacter) {
    // The length is given because the bytes hold a NUL, which would end a plain C string.
    Feed(std::string("30\xC2\xB0"
                     "C x\xFFy\xE2\x82z\0end\n",
                     17));
    // The lone invalid byte gives one Replacement, and the two-byte cut sequence before z gives
    // two.
    EXPECT_EQ(InputLine(""), "30\xC2\xB0"
                             "C x" +
                                 Replacement + "y" + Replacement + Replacement + "z" +
                                 std::string(1, '\0') + "end");
}

TEST_F(ConsoleTest, LongLinesKeepEveryCharacter) {
    // Three-byte characters never line up with any power-of-two block, and a long run of stray
    // continuation bytes has no place to split at all.
    const String euros = Repeat("\xE2\x82\xAC", 100000);
    const String strays = Repeat("\x80", 70000);
    // 300000 bytes of three-byte characters, then a cut sequence, 70000 stray bytes and b.
    Feed(euros + "\xE2\x82" + "a" + strays + "b\n");
    EXPECT_EQ(InputLine(""),
              euros + Replacement + Replacement + "a" + Repeat(Replacement, 70000) + "b");
}

TEST_F(ConsoleTest, PrintLineWritesTextAndLineEnd) {
    PrintLine("The thermometer shows -1\xC2\xB0"
              "C.");
    PrintLine("");
    EXPECT_EQ(Output(), "The thermometer shows -1\xC2\xB0"
                        "C.\n\n");
}

struct EndOfInput {
    const char* name;
    std::string input;
    int linesBefore;
};

TEST(ConsoleDeathTest, InputEndingBeforeALineEndStopsTheProgram) {
    const EndOfInput cases[] = {
        {"empty input", "", 0},
        {"last line without its end", "quit", 0},
        {"after a whole line", "sleep 3\n", 1},
        {"after a whole line, a partial one", "sleep 3\nquit", 1},
    };
    for (const EndOfInput& c : cases) {
        // Each case runs in a child process; if the line were read, the child would write read a
        // line and exit 0, failing the match on code 255 and the message.
        EXPECT_EXIT(
            {
                Feed(c.input);
                std::freopen("/dev/null", "w", stdout);
                for (int i = 0; i < c.linesBefore; ++i) {
                    InputLine(">");
                }
                InputLine(">");
                std::fputs("read a line", stderr);
                std::exit(0);
            },
            ::testing::ExitedWithCode(255), "^Error reading from stream$")
            << c.name;
    }
}

struct InputEnded {};

[[noreturn]] void ThrowInputEnded() {
    // Throwing lets the test see the end of input without the process exiting.
    throw InputEnded{};
}

// The handler stands in for the message and the exit, and the partial line's buffer is not leaked
// when it throws (the sanitizer build checks for leaks).
TEST_F(ConsoleTest, EndOfInputCallsTheHandlerInPlaceOfTheExit) {
    Feed("sleep 3\nquit");
    testing::SetInputEndHandler(ThrowInputEnded);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(InputLine(">"), "sleep 3");
    EXPECT_THROW(InputLine(">"), InputEnded);
    EXPECT_THROW(InputLine(">"), InputEnded);
    // Clearing the handler puts back the default exit for later tests.
    testing::SetInputEndHandler(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Output(), ">>>");
}

} // namespace
} // namespace gamelib
