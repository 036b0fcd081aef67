"""The main program and its companion: keys typed ahead never outlive the hand-over
of the terminal; Ctrl+C and Ctrl+\\ while the companion runs end only the companion
(the program and the race in its memory go on); the companion installed beside the
program runs, never one planted in the current folder."""

import os
import sys

from fixtures import (EXIT_QUESTION, IS_THIS_CORRECT, PRINT_QUESTION, companion_script,
                      handicap_in_bin)
from tmux_harness import (MAIN_MENU, QUIT_QUESTION, TmuxSession, expect_terminal_restored,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]

# Leaves its terminal alone until the test creates the file "go".
WAITING_COMPANION = companion_script(b"while [ ! -e go ]; do sleep 0.05; done\n")


def wait_for_companion(session):
    """Until the companion has started and the program has left its own screen, so
    that keys sent now reach the companion's terminal."""
    session.wait_for(lambda: session.file("companion.started") is not None,
                     "the companion to start")
    session.wait_for(lambda: session.pane_flags()[0] == "0", "the terminal handed over")


def quit_and_expect_colour_kept(session):
    assert quit_from_main_menu(session) == 0
    assert session.file("cap.cfg") == b"C\r\n", session.file("cap.cfg")
    expect_terminal_restored(session)


def keys_pasted_with_the_menu_choice_are_dropped():
    # "3" opens the order form (the real one, beside the program); the rest would
    # choose and answer "Set Monitor Type" ("1207", "n") once the order form is left.
    with TmuxSession(HANDICAP, files={"cap.cfg": b"C\r\n"}) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_text("3John Q Public, 1207 Harrow Lane")
        session.wait_for_text("Name:")
        session.send_keys("Escape")
        session.wait_for_text(IS_THIS_CORRECT)
        assert "John" not in session.screen_text(), "the order form got the menu's keys"
        session.send_keys("y")
        session.wait_for_text(PRINT_QUESTION)
        session.send_keys("n")
        session.wait_for_text(EXIT_QUESTION)
        session.send_keys("y")
        session.wait_for_text(MAIN_MENU)
        quit_and_expect_colour_kept(session)


def keys_left_unread_by_the_companion_are_dropped():
    with TmuxSession("bin/handicap", files=handicap_in_bin(HANDICAP, WAITING_COMPANION)) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_keys("3")
        wait_for_companion(session)
        # Typed while the companion runs, which never reads them; the terminal's
        # echo shows that they have arrived. The menu throws away 16 keys typed
        # ahead of it; the "6" would then ask to quit.
        session.send_text("q" * 16 + "6")
        session.wait_for_text("q" * 16 + "6")
        session.put_file("go", b"")
        session.wait_for_text(MAIN_MENU)
        session.send_keys("4")
        session.wait_for_text("═ The Plusform Handicapper ═")
        session.send_keys("Space")
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


def interrupt_and_quit_keys_end_only_the_companion():
    # Started from an interactive shell, as a user does: the program and its
    # companion are one job, which the keys signal together.
    companion = companion_script(b"exec sleep 1000\n")
    shell = ["bash", "--norc", "--noprofile", "-i"]
    with TmuxSession(None, command=shell, files=handicap_in_bin(HANDICAP, companion)) as session:
        session.send_text("bin/handicap; echo $? > status.txt")
        session.send_keys("Enter")
        pass_title_screens(session)
        for key in ("C-c", "C-\\"):
            started = os.path.join(session.directory, "companion.started")
            if os.path.exists(started):
                os.remove(started)
            session.wait_for_text(MAIN_MENU)
            session.send_keys("3")
            wait_for_companion(session)
            session.send_keys(key)
            # The same process, so the race in its memory, draws its menu again.
            session.wait_for(lambda: session.pane_flags()[0] == "1"
                             and MAIN_MENU in session.screen_text(), "the main menu again")
            assert session.file("status.txt") is None, "the program ended with its companion"
        session.send_keys("6")
        session.wait_for_text(QUIT_QUESTION)
        session.send_keys("Y")
        status = session.wait_for_line_in("status.txt", "the program to end")
        assert status == b"0\n", status


def the_installed_companion_runs_before_a_planted_one():
    files = dict(handicap_in_bin(HANDICAP, WAITING_COMPANION),
                 enrol=(b"#!/bin/sh\ntouch ran.planted\n", 0o755))
    with TmuxSession("bin/handicap", files=files) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_keys("3")
        session.wait_for(lambda: session.file("companion.started") is not None
                         or session.file("ran.planted") is not None, "a companion to run")
        assert session.file("ran.planted") is None, "the planted program ran"
        wait_for_companion(session)
        session.put_file("go", b"")
        session.wait_for_text(MAIN_MENU)
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


run_scenarios(keys_pasted_with_the_menu_choice_are_dropped,
              keys_left_unread_by_the_companion_are_dropped,
              interrupt_and_quit_keys_end_only_the_companion,
              the_installed_companion_runs_before_a_planted_one)
