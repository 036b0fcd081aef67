"""A terminal smaller than 80x25 gets a notice, and keys typed at it do nothing;
the program carries on once the terminal is large enough. On a larger one the
cells around the grid take the border colour."""

import sys

from tmux_harness import (MAIN_MENU, QUIT_QUESTION, TmuxSession, expect_terminal_restored,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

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


def keys_typed_at_the_notice_do_nothing():
    with TmuxSession(HANDICAP) as session:
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        session.resize(70, 25)
        session.wait_for_text(NOTICE)
        # Quitting, typed where the menu cannot be seen. While it waits at the
        # notice the program reads nothing but the keys.
        before = session.bytes_read_by_program()
        session.send_keys("6", "Y")
        session.wait_for(lambda: session.bytes_read_by_program() >= before + 2, "the keys read")
        session.resize(80, 25)
        session.wait_for_text("Quit the Program")
        assert QUIT_QUESTION not in session.screen_text(), session.screen_text()
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


def outside_backgrounds(session, width, height):
    """The background colours of the cells right of and below the 80x25 grid."""
    cells = session.screen_cells(width, height)
    return {cells[row][column].bg for row in range(height) for column in range(width)
            if row >= 25 or column >= 80}


def larger_terminal_has_the_border_colour_around_the_grid():
    # tmux's capture leaves out the colour of cells cleared by an erase, so this
    # terminal type has no background colour erase: every cell is written.
    with TmuxSession(HANDICAP, width=90, height=28, term="screen",
                     files={"cap.cfg": b"C\r\n"}) as session:
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        assert outside_backgrounds(session, 90, 28) == {"blue"}
        # The monochrome monitor type has a black border.
        session.send_keys("2")
        session.wait_for_text("Do you have a color monitor? (Y/N)")
        session.send_keys("n")
        session.wait_for(lambda: outside_backgrounds(session, 90, 28) == {"black"},
                         "the black border")
        session.wait_for_text(MAIN_MENU)
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


run_scenarios(notice_until_resized_then_the_program_goes_on, keys_typed_at_the_notice_do_nothing,
              larger_terminal_has_the_border_colour_around_the_grid)
