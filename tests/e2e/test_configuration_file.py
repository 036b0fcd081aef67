"""cap.cfg as a hostile folder may hold it: a FIFO is neither waited on when read
nor when written (the monitor-type box reports it), a link is read but replaced,
never written through (a link to a notes file, to /dev/zero), and a dangling link
does not make start-up create its target."""

import os
import stat
import sys

from fixtures import prepared_session
from tmux_harness import (MAIN_MENU, background_under, expect_terminal_restored,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]
MONITOR_QUESTION = "Do you have a color monitor? (Y/N)"
NOT_SAVED = "Could Not Save the Monitor Type in cap.cfg. Hit Any Key."
NOTES = b"my notes\nthat must stay\n"


def answer_colour(session):
    session.wait_for_text(MAIN_MENU)
    session.send_keys("2")
    session.wait_for_text(MONITOR_QUESTION)
    session.send_keys("y")


def start(shell_lines):
    session = prepared_session(os.path.abspath(HANDICAP), shell_lines,
                               files={"notes.txt": NOTES})
    pass_title_screens(session)
    session.wait_for_text(MAIN_MENU)
    return session


def entry(session, name):
    return os.lstat(os.path.join(session.directory, name))


def a_fifo_is_never_waited_on():
    with start("mkfifo cap.cfg") as session:
        assert background_under(session, "Quit the Program") in ("black", "default")
        answer_colour(session)
        session.wait_for_text(NOT_SAVED)
        session.send_keys("Space")
        session.wait_for(lambda: NOT_SAVED not in session.screen_text()
                         and MAIN_MENU in session.screen_text(), "the main menu again")
        assert stat.S_ISFIFO(entry(session, "cap.cfg").st_mode)
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


def links_are_replaced_never_written_through():
    for target in ("notes.txt", "/dev/zero"):
        with start("ln -s %s cap.cfg" % target) as session:
            answer_colour(session)
            session.wait_for(lambda: MONITOR_QUESTION not in session.screen_text()
                             and MAIN_MENU in session.screen_text(), "the main menu again")
            assert NOT_SAVED not in session.screen_text()
            assert background_under(session, "Quit the Program") == "blue", target
            assert not stat.S_ISLNK(entry(session, "cap.cfg").st_mode), target
            assert session.file("cap.cfg") == b"C\r\n", session.file("cap.cfg")
            assert session.file("notes.txt") == NOTES, session.file("notes.txt")
            assert quit_from_main_menu(session) == 0


def a_dangling_link_creates_nothing():
    with start("ln -s elsewhere.cfg cap.cfg") as session:
        assert background_under(session, "Quit the Program") in ("black", "default")
        assert quit_from_main_menu(session) == 0
        assert session.file("elsewhere.cfg") is None, "start-up created the link's target"
        assert os.readlink(os.path.join(session.directory, "cap.cfg")) == "elsewhere.cfg"


run_scenarios(a_fifo_is_never_waited_on, links_are_replaced_never_written_through,
              a_dangling_link_creates_nothing)
