"""A terminal smaller than 80x25 gets a notice; the program carries on once the
terminal is large enough."""

import sys

from tmux_harness import (MAIN_MENU, TmuxSession, expect_terminal_restored,
                          quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]
NOTICE = "Please enlarge the terminal to 80 x 25"


def notice_until_resized_then_the_program_goes_on():
    with TmuxSession(HANDICAP, width=60, height=20) as session:
        session.wait_for_text(NOTICE)
        lines = session.screen_lines()
        row = next(i for i, line in enumerate(lines) if NOTICE in line)
        assert lines[row].index(NOTICE) == (60 - len(NOTICE)) // 2, lines[row]
        assert "(now 60 x 20)" in lines[row + 1], lines[row + 1]
        assert sum(1 for line in lines if line.strip()) == 2, "more than the notice shows"
        session.resize(80, 25)
        session.wait_for(lambda: NOTICE not in session.screen_text(), "the notice to go")
        session.send_keys("Space")
        session.wait_for_text(MAIN_MENU)
        # Too small again at the menu, then large again: the menu comes back whole.
        session.resize(70, 25)
        session.wait_for_text(NOTICE)
        session.resize(80, 25)
        session.wait_for_text("Quit the Program")
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


run_scenarios(notice_until_resized_then_the_program_goes_on)
