"""Arguments are answered without the terminal: the usage and the version on
standard output with status 0, a bad argument named on standard error with status
2. Each program runs on a pseudo-terminal that is its controlling terminal and its
standard input and output, so that a program that did start would have a terminal
to take: nothing may be drawn on it, its modes must stay, and the current
directory must stay empty."""

import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

from tmux_harness import WAIT_SECONDS, run_scenarios

PROGRAMS = (("handicap", os.path.abspath(sys.argv[1])), ("enrol", os.path.abspath(sys.argv[2])))
ENVIRONMENT = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")


def take_terminal():
    # In the child, after setsid: its standard input becomes its controlling terminal.
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


class Run:
    pass


def run_on_terminal(program, arguments, until=None):
    """Runs the program on a fresh pseudo-terminal in an empty directory. With until,
    a test of the terminal output, the program is ended by SIGTERM once the output
    passes it."""
    master, slave = os.openpty()
    run = Run()
    try:
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        modes = termios.tcgetattr(slave)
        with tempfile.TemporaryDirectory() as directory:
            process = subprocess.Popen([program] + arguments, cwd=directory, env=ENVIRONMENT,
                                       stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                       start_new_session=True, preexec_fn=take_terminal)
            output = b""
            end = time.monotonic() + WAIT_SECONDS
            while True:
                readable, _, _ = select.select([master], [], [], 0.02)
                if readable:
                    output += os.read(master, 65536)
                    if until is not None and until(output) and process.poll() is None:
                        process.send_signal(signal.SIGTERM)
                elif process.poll() is not None:
                    break  # ended, and everything it wrote has been read
                if time.monotonic() > end:
                    process.kill()
                    process.wait()
                    raise AssertionError("%s %s did not end; it wrote %r"
                                         % (program, arguments, output[-400:]))
            run.status = process.returncode
            run.stderr = process.stderr.read().decode()
            process.stderr.close()
            run.output = output.replace(b"\r\n", b"\n")
            run.modes_kept = termios.tcgetattr(slave) == modes
            run.files = os.listdir(directory)
    finally:
        os.close(master)
        os.close(slave)
    return run


def expect_answered(run, status, what):
    assert run.status == status, "%s: exit status %s; stderr %r" % (what, run.status, run.stderr)
    assert b"\x1b" not in run.output, "%s drew on the terminal: %r" % (what, run.output[:200])
    assert run.modes_kept, "%s changed the terminal's modes" % what
    assert run.files == [], "%s wrote %s" % (what, run.files)


def the_terminal_is_one_a_program_takes():
    # Without arguments the program does start on this terminal, so the checks
    # below would see it.
    for name, program in PROGRAMS:
        run = run_on_terminal(program, [], until=lambda output: b"\x1b[" in output)
        # Ended by the signal, after putting the terminal back.
        assert run.status in (-signal.SIGTERM, 128 + signal.SIGTERM), (name, run.status)
        assert run.modes_kept, name
        assert b"\x1b[" in run.output, name


def help_goes_to_standard_output():
    for name, program in PROGRAMS:
        long_form = run_on_terminal(program, ["--help"])
        expect_answered(long_form, 0, name + " --help")
        usage = long_form.output.decode()
        assert usage.startswith("Usage: %s [OPTION]\n" % name), usage
        for words in ("--help", "--version", "enrol.prn", "ENROL_PRINT_COMMAND", "NO_COLOR",
                      "TERM"):
            assert words in usage, "%s --help does not mention %s" % (name, words)
        assert long_form.stderr == "", long_form.stderr
        short_form = run_on_terminal(program, ["-h"])
        expect_answered(short_form, 0, name + " -h")
        assert short_form.output == long_form.output


def version_goes_to_standard_output():
    for name, program in PROGRAMS:
        for option in ("--version", "-V"):
            run = run_on_terminal(program, [option])
            expect_answered(run, 0, "%s %s" % (name, option))
            assert re.fullmatch(r"%s \d+\.\d+\.\d+\n" % name, run.output.decode()), run.output
            assert run.stderr == "", run.stderr


def a_bad_argument_is_named_with_a_pointer_to_help():
    cases = ((["foo"], "'foo'"), (["--bogus"], "'--bogus'"), (["-x"], "'x'"),
             (["--help=yes"], "'--help'"), (["--version", "-q"], "'q'"),
             (["one", "two"], "'one'"))
    for name, program in PROGRAMS:
        for arguments, named in cases:
            run = run_on_terminal(program, arguments)
            what = " ".join([name] + arguments)
            expect_answered(run, 2, what)
            assert run.output == b"", "%s wrote %r to standard output" % (what, run.output)
            lines = run.stderr.splitlines()
            assert len(lines) == 2, "%s: %r" % (what, run.stderr)
            assert lines[0].startswith(name + ": ") and named in lines[0], (what, lines[0])
            assert lines[1] == "Try '%s --help'." % name, (what, lines[1])


def an_answer_that_cannot_be_written_fails():
    for name, program in PROGRAMS:
        with open("/dev/full", "w") as full:
            result = subprocess.run([program, "--help"], stdout=full, stderr=subprocess.PIPE,
                                    stdin=subprocess.DEVNULL, text=True, timeout=WAIT_SECONDS)
        assert result.returncode == 1, (name, result.returncode)
        assert result.stderr.startswith(name + ": ") and len(result.stderr.splitlines()) == 1, \
            result.stderr


run_scenarios(the_terminal_is_one_a_program_takes, help_goes_to_standard_output,
              version_goes_to_standard_output, a_bad_argument_is_named_with_a_pointer_to_help,
              an_answer_that_cannot_be_written_fails)
