#pragma once
#include "gamelib/text.h"

namespace gamelib {

// Writes the text and a line end to standard output, then flushes.
void PrintLine(const String& text);
// Writes the prompt, flushes and returns the next line of standard input without its line end
// (a CR before the LF is dropped; invalid UTF-8 reads as U+FFFD). When input ends before a
// line end, writes "Error reading from stream" to standard error and exits with status 255.
String InputLine(const String& prompt);

} // namespace gamelib
