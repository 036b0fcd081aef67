"""ENROL_PRINT_COMMAND: each copy is piped to that command (found on PATH, its words
run without a shell) instead of being added to enrol.prn; a command that fails or
does not exist is reported exactly as a disk that fails. Empty, the variable
changes nothing."""

import os
import sys

from fixtures import PRINT_QUESTION, leave_enrol, prepared_session, print_empty_order
from tmux_harness import expect_terminal_restored, run_scenarios

ENROL = os.path.abspath(sys.argv[2])

PRINT_COMMANDS = {
    # The second word is the file it saves into, to show that the words are split.
    "bin/save-print": (b'#!/bin/sh\ncat > "$1"\n', 0o755),
    "bin/fail-print": (b"#!/bin/sh\ncat > /dev/null\nexit 3\n", 0o755),
}


def session_with(command):
    shell_lines = 'export PATH="$PWD/bin:$PATH" ENROL_PRINT_COMMAND=%s' % command
    return prepared_session(ENROL, shell_lines, files=PRINT_COMMANDS)


def each_copy_goes_to_the_command():
    with session_with("''") as session:
        assert print_empty_order(session) is True
        assert leave_enrol(session) == 0
        copy = session.file("enrol.prn")
    assert copy.endswith(b"\f"), copy
    with session_with("'  save-print  copy.out '") as session:
        assert print_empty_order(session) is True
        assert session.file("copy.out") == copy, session.file("copy.out")
        assert leave_enrol(session) == 0
        expect_terminal_restored(session)
        assert session.file("enrol.prn") is None, "the copy went to enrol.prn too"


def a_failing_or_missing_command_is_reported():
    for command in ("fail-print", "no-such-print-command"):
        with session_with(command) as session:
            assert print_empty_order(session) is False, command
            assert PRINT_QUESTION in session.screen_text()
            assert leave_enrol(session) == 0
            expect_terminal_restored(session)
            assert session.file("enrol.prn") is None, command


run_scenarios(each_copy_goes_to_the_command, a_failing_or_missing_command_is_reported)
