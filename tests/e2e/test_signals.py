"""Ending the program with a signal puts the terminal back, whether the signal
comes during the title pause or while the program waits for a key."""

import signal
import sys

from tmux_harness import (MAIN_MENU, TmuxSession, expect_terminal_restored, first_screen,
                          pass_title_screens, run_scenarios)

HANDICAP = sys.argv[1]


def ended_by(number, at_menu):
    with TmuxSession(HANDICAP) as session:
        if at_menu:
            pass_title_screens(session)
            session.wait_for_text(MAIN_MENU)
        else:
            first_screen(session)
        session.send_signal(number)
        status = session.wait_for_exit()
        assert status == 128 + number, "exit status %d" % status
        expect_terminal_restored(session)
        assert session.stderr_text() == "", session.stderr_text()


def sigterm_during_the_title_pause():
    ended_by(signal.SIGTERM, at_menu=False)


def sighup_at_the_main_menu():
    ended_by(signal.SIGHUP, at_menu=True)


def sigint_at_the_main_menu():
    ended_by(signal.SIGINT, at_menu=True)


def ctrl_c_typed_at_the_main_menu_ends_it_like_the_interrupt():
    with TmuxSession(HANDICAP) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_keys("C-c")
        status = session.wait_for_exit()
        assert status == 128 + signal.SIGINT, "exit status %d" % status
        expect_terminal_restored(session)


def sigquit_during_the_title_pause():
    ended_by(signal.SIGQUIT, at_menu=False)


def crash_signal_still_puts_the_terminal_back():
    with TmuxSession(HANDICAP) as session:
        first_screen(session)
        session.send_signal(signal.SIGSEGV)
        status = session.wait_for_exit()
        assert status != 0, "a crash ended with status 0"
        expect_terminal_restored(session)


run_scenarios(sigterm_during_the_title_pause, sighup_at_the_main_menu, sigint_at_the_main_menu,
              ctrl_c_typed_at_the_main_menu_ends_it_like_the_interrupt,
              sigquit_during_the_title_pause, crash_signal_still_puts_the_terminal_back)
