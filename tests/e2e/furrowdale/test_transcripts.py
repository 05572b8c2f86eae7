"""Feeds each fixtures/NAME.in to furrowdale on standard input and compares what it writes with
fixtures/NAME.out, byte for byte. Input that ends before its last line end (fixtures named
eof_*) must stop the game with the read error on standard error and exit status 255; every
other transcript ends with "quit", an empty standard error and exit status 0."""

import pathlib
import subprocess
import sys

FIXTURES = pathlib.Path(__file__).resolve().parent / "fixtures"
READ_ERROR = b"Error reading from stream"


def first_difference(actual, expected):
    got = actual.decode("utf-8", "replace").split("\n")
    want = expected.decode("utf-8", "replace").split("\n")
    for number, (a, e) in enumerate(zip(got, want), start=1):
        if a != e:
            return f"line {number}: got {a!r}, expected {e!r}"
    return f"got {len(got)} lines, expected {len(want)}"


def check(binary, script):
    name = script.stem
    run = subprocess.run([binary], input=script.read_bytes(), capture_output=True, timeout=120)
    failures = []
    expected = script.with_suffix(".out").read_bytes()
    if run.stdout != expected:
        failures.append("stdout " + first_difference(run.stdout, expected))
    want_stderr, want_code = (READ_ERROR, 255) if name.startswith("eof_") else (b"", 0)
    if run.stderr != want_stderr:
        failures.append(f"stderr {run.stderr!r}, expected {want_stderr!r}")
    if run.returncode != want_code:
        failures.append(f"exit status {run.returncode}, expected {want_code}")
    return [f"{name}: {failure}" for failure in failures]


def main():
    binary = pathlib.Path(sys.argv[1]) / "furrowdale"
    scripts = sorted(FIXTURES.glob("*.in"))
    if not scripts:
        print(f"no transcripts in {FIXTURES}")
        return 1
    failures = [failure for script in scripts for failure in check(binary, script)]
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"all {len(scripts)} transcripts match")
    return 0


if __name__ == "__main__":
    sys.exit(main())
