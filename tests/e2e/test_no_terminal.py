"""Without a terminal to use, the program says so in one line and ends with
status 1, touching nothing."""

import sys

from tmux_harness import TmuxSession, run_scenarios

HANDICAP = sys.argv[1]


def expect_one_line_refusal(session, words):
    status = session.wait_for_exit()
    assert status == 1, "exit status %d" % status
    lines = session.stderr_text().splitlines()
    assert len(lines) == 1 and lines[0].startswith("handicap: ") and words in lines[0], lines
    assert session.tty_modes_kept()
    assert session.file("cap.cfg") is None, "the program ran without a terminal"


def standard_input_not_a_terminal():
    with TmuxSession(HANDICAP, stdin="/dev/null") as session:
        expect_one_line_refusal(session, "terminal")


def unknown_terminal_type():
    with TmuxSession(HANDICAP, program_term="foo-unknown") as session:
        expect_one_line_refusal(session, "foo-unknown")


run_scenarios(standard_input_not_a_terminal, unknown_terminal_type)
