"""NO_COLOR set and not empty: the screens are drawn without colours, whatever
cap.cfg says, brightness in bold and light backgrounds in reverse video, as on a
terminal without colours; cap.cfg is left as it was. Set but empty, it changes
nothing."""

import os
import shlex
import sys

from tmux_harness import (TmuxSession, MAIN_MENU, pass_title_screens, quit_from_main_menu,
                          run_scenarios)

HANDICAP = os.path.abspath(sys.argv[1])
ENROL = os.path.abspath(sys.argv[2])
COLOUR = b"C\r\n"


def started_with(program, no_color):
    """A script that starts the program with NO_COLOR set to the value given."""
    return ("#!/bin/sh\nNO_COLOR=%s exec %s\n"
            % (shlex.quote(no_color), shlex.quote(program))).encode(), 0o755


def colours_of(cells):
    return {(cell.fg, cell.bg) for row in cells for cell in row}


def handicap_main_menu(no_color):
    """The cells of the main menu, with cap.cfg asking for colour."""
    files = {"cap.cfg": COLOUR, "start": started_with(HANDICAP, no_color)}
    with TmuxSession("start", files=files) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        cells = session.screen_cells()
        assert quit_from_main_menu(session) == 0
        assert session.file("cap.cfg") == COLOUR, session.file("cap.cfg")
        return cells


def handicap_without_colours():
    cells = handicap_main_menu("1")
    assert colours_of(cells) == {("default", "default")}, colours_of(cells)
    assert any(cell.reverse for row in cells for cell in row), "nothing in reverse video"
    assert any(cell.bold for row in cells for cell in row), "nothing in bold"


def handicap_with_an_empty_no_color():
    cells = handicap_main_menu("")
    assert ("white", "blue") in colours_of(cells), colours_of(cells)


def enrol_without_colours():
    with TmuxSession("start", files={"start": started_with(ENROL, "yes")}) as session:
        session.wait_for_text("Name:")
        cells = session.screen_cells()
        assert colours_of(cells) == {("default", "default")}, colours_of(cells)
        # The name field, black on light grey in colour, stands out in reverse video.
        assert cells[6][8].reverse, cells[6][8]


run_scenarios(handicap_without_colours, handicap_with_an_empty_no_color, enrol_without_colours)
