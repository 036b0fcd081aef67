"""The main program starts its companion program (in the current directory when
none is installed beside it), handing it the terminal in its normal modes and
drawing its own screen again afterwards; a missing one is reported and the program
goes on."""

import sys

from fixtures import handicap_in_bin
from tmux_harness import (TmuxSession, expect_terminal_restored, pass_title_screens,
                          quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]

# Records what it was given and exits at once.
RECORDING_COMPANION = b"""#!/bin/sh
stty -g > companion.stty
echo "$#" > arguments.tmp
mv arguments.tmp companion.arguments
"""


def companion_in_the_current_directory_gets_the_terminal_in_normal_modes():
    files = dict(handicap_in_bin(HANDICAP), enrol=(RECORDING_COMPANION, 0o755))
    with TmuxSession("bin/handicap", files=files) as session:
        pass_title_screens(session)
        session.wait_for_text("Registration Form")
        session.send_keys("3")
        session.wait_for(lambda: session.file("companion.arguments"), "the companion to run")
        assert session.file("companion.arguments") == b"0\n"
        assert session.file("companion.stty") == session.file("stty.before")
        # Everything is drawn again on the program's own screen.
        session.wait_for_text("Quit the Program")
        assert session.pane_flags()[0] == "1", "not back on the program's screen"
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


def missing_companion_is_reported():
    # A copy of the program in a directory of its own, with no companion beside it.
    with TmuxSession("bin/handicap", files=handicap_in_bin(HANDICAP)) as session:
        pass_title_screens(session)
        session.wait_for_text("Registration Form")
        session.send_keys("3")
        session.wait_for_text("Could Not Find Registration Form Program.")
        session.send_keys("Space")
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


run_scenarios(companion_in_the_current_directory_gets_the_terminal_in_normal_modes,
              missing_companion_is_reported)
