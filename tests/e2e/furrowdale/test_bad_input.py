"""Feeds furrowdale input that no player means to type: invalid UTF-8, NUL bytes, a line of
100 MB, blanks only, input that ends inside the wife question, sleep counts beyond 32 bits and
the "$" and "%" number forms. Each case checks standard output, standard error and the exit
status exactly, within a time limit, so that a crash or a hang fails it."""

import subprocess
import sys

GREETING = (b"Welcome to Furrowdale Version 0.1a!\n"
            b"Please read the file called 'README' first. It is located\n"
            b"on the same floppy disk!\n\nHave fun!\n")
READ_ERROR = b"Error reading from stream"
REPLACEMENT = "\ufffd".encode()
WIFE_QUESTION = b"You don't have a wife. Would you prefer a pig instead?\n"


def transcript(*exchanges):
    """The input and the expected output of command lines, each with its reply lines, ending
    with "quit"."""
    lines = [line for line, _ in exchanges] + [b"quit"]
    output = GREETING + b"".join(b">" + b"".join(r + b"\n" for r in replies)
                                 for _, replies in exchanges) + b">"
    return b"".join(line + b"\n" for line in lines), output


def slept(days):
    return "You sleep for {} day(s).".format(days).encode()


def calendar(day, month):
    return "Today is the {}th of {} in the year 2012".format(day, month).encode()


def ended(input_bytes, output):
    """Input that ends before a line end: the read error and status 255."""
    return input_bytes, output, READ_ERROR, 255


def quits(exchanges):
    input_bytes, output = transcript(*exchanges)
    return input_bytes, output, b"", 0


def long_line_case():
    # 100 MB of two-byte characters, echoed whole by "plant".
    word = "é".encode() * (50 * 1024 * 1024)
    return quits([(b"plant " + word, [b"I don't have " + word + b"."]),
                  (b"check money", [b"You currently have $1000."])])


CASES = [
    ("invalid UTF-8 reads as replacement characters", lambda: quits([
        (b"plant sal\xffad", [b"I don't have sal" + REPLACEMENT + b"ad."]),
        # Each byte of a cut-off sequence reads as one replacement character.
        (b"plant \xe2\x82x\xc3", [b"I don't have " + REPLACEMENT * 2 + b"x" + REPLACEMENT + b"."]),
        (b"check m\xc0\xafney", [b"Check what?"]),
        (b"\xff\xfe\xfd", []),
    ]), 10),
    ("NUL bytes are characters of their words", lambda: quits([
        (b"plant a\x00b", [b"I don't have a\x00b."]),
        (b"check\x00 money", []),
        (b"\x00", []),
        (b"buy water\x00", []),
        (b"check water", [b"You have 10hl of water left."]),
    ]), 10),
    ("a line of 100 MB", long_line_case, 120),
    ("lines of only blanks", lambda: quits([
        (b" ", []),
        (b" " * 4096, []),
        (b"\t \t", []),
        (b"check money", [b"You currently have $1000."]),
    ]), 10),
    ("input ends at the wife question",
     lambda: ended(b"sleep with wife\n", GREETING + b">" + WIFE_QUESTION + b"yes/no >"), 10),
    ("input ends inside the answer to the wife question",
     lambda: ended(b"sleep with wife\nyes", GREETING + b">" + WIFE_QUESTION + b"yes/no >"), 10),
    ("sleep counts wrap modulo 2^32", lambda: quits([
        (b"sleep 4294967297", [slept(1)]),
        (b"sleep 4294967296", [slept(0)]),
        (b"sleep 2147483648", [slept(-2147483648)]),
        (b"sleep -4294967295", [slept(1)]),
        (b"sleep 18446744073709551619", [slept(3)]),
        (b"check calendar", [b"Today is the 6th of January in the year 2012"]),
    ]), 10),
    ("sleep counts in hexadecimal and binary", lambda: quits([
        (b"sleep $10", [slept(16)]),
        (b"sleep %101", [slept(5)]),
        (b"sleep $", [slept(0)]),
        (b"sleep %2", [slept(0)]),
        (b"sleep -$10", [slept(-16)]),
        (b"check calendar", [calendar(22, "January")]),
        (b"SLEEP $1F", [slept(31)]),
        (b"check calendar", [calendar(22, "Febuary")]),
    ]), 10),
]


def check(binary, name, make_case, seconds):
    input_bytes, want_stdout, want_stderr, want_code = make_case()
    try:
        run = subprocess.run([binary], input=input_bytes, capture_output=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return [f"{name}: no end within {seconds} s"]
    failures = []
    if run.stdout != want_stdout:
        at = next((i for i, (a, b) in enumerate(zip(run.stdout, want_stdout)) if a != b),
                  min(len(run.stdout), len(want_stdout)))
        failures.append(f"stdout differs at byte {at}: got {run.stdout[at:at + 60]!r}, "
                        f"expected {want_stdout[at:at + 60]!r}")
    if run.stderr != want_stderr:
        failures.append(f"stderr {run.stderr[:200]!r}, expected {want_stderr!r}")
    if run.returncode != want_code:
        failures.append(f"exit status {run.returncode}, expected {want_code}")
    return [f"{name}: {failure}" for failure in failures]


def main():
    binary = sys.argv[1] + "/furrowdale"
    failures = [f for name, make_case, seconds in CASES for f in check(binary, name, make_case,
                                                                       seconds)]
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"all {len(CASES)} bad-input cases hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
