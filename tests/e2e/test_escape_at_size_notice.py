"""Esc typed while the terminal is too small does nothing, like every other key:
it would act on a screen nobody sees. Esc is the one key that is decided only
after the escape delay, so it takes a path of its own."""

import sys

from tmux_harness import TmuxSession, expect_terminal_restored, run_scenarios

ENROL = sys.argv[2]
NOTICE = "Please enlarge the terminal to 80 x 25"
LEAVING = (("Is This Correct? (Y/N)", "n"), ("Fix It Now? (Y/N)", "n"),
           ("Exit From Registration Form? (Y/N)", "y"))
POLL = "7"  # the system call number of poll() on x86-64


def waits_without_limit(session):
    """Whether the program waits in poll() with no time limit: whatever it read
    has been dealt with, the escape delay included."""
    with open("/proc/%d/syscall" % session.program_pid()) as source:
        fields = source.read().split()
    return len(fields) > 3 and fields[0] == POLL and int(fields[3], 16) in (
        0xffffffff, 0xffffffffffffffff)


def escape_at_the_notice_is_dropped():
    with TmuxSession(ENROL) as session:
        session.wait_for_text("Name:")
        session.resize(70, 25)
        session.wait_for_text(NOTICE)
        before = session.bytes_read_by_program()
        session.send_keys("Escape")
        session.wait_for(lambda: session.bytes_read_by_program() > before, "the Esc read")
        session.wait_for(lambda: waits_without_limit(session), "the Esc dealt with")
        session.resize(80, 25)
        session.wait_for_text("Name:")
        # Had the Esc counted, this would answer "Is This Correct? (Y/N)".
        session.send_text("z")
        session.wait_for_text("Name: Z")
        session.send_keys("Escape")
        for prompt, key in LEAVING:
            session.wait_for_text(prompt)
            session.send_keys(key)
        assert session.wait_for_exit() == 0
        expect_terminal_restored(session)


run_scenarios(escape_at_the_notice_is_dropped)
