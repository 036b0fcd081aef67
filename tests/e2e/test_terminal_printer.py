"""The line printer is the file enrol.prn: a printout that cannot be written out in
full (a full disk, here /dev/full) is reported, never taken for printed."""

import os
import sys

from tmux_harness import TmuxSession, expect_terminal_restored, run_scenarios

ENROL = sys.argv[2]


def answer(session, prompt, key):
    session.wait_for_text(prompt)
    session.send_keys(key)


def printout_to_a_full_disk_is_reported():
    with TmuxSession(ENROL) as session:
        os.symlink("/dev/full", os.path.join(session.directory, "enrol.prn"))
        session.wait_for_text("Name:")
        session.send_keys("Escape")
        answer(session, "Is This Correct? (Y/N)", "y")
        answer(session, "Print The Registration Form? (Y/N)", "y")
        answer(session, "Strike Any Key to Print.", "Space")
        session.wait_for_text("Could Not Print the Form!")
        assert "Registration Form Printed!" not in session.screen_text()
        answer(session, "Strike Any Key To Continue.", "Space")
        answer(session, "Print The Registration Form? (Y/N)", "n")
        answer(session, "Exit From Registration Form? (Y/N)", "y")
        assert session.wait_for_exit() == 0
        expect_terminal_restored(session)


run_scenarios(printout_to_a_full_disk_is_reported)
