"""Start-up of the real program: title screens, a key, the main menu, quitting,
and the terminal as it was; cap.cfg written or kept; frames in a plain locale."""

import sys

from tmux_harness import (TmuxSession, background_under, expect_terminal_restored, first_screen,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]


def expect_background(session, text, colours):
    background = background_under(session, text)
    assert background in colours, "%r has background %s" % (text, background)


def first_run_is_monochrome():
    with TmuxSession(HANDICAP) as session:
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        expect_background(session, "Quit the Program", ("black", "default"))
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)
        assert session.file("cap.cfg") == b"M\r\n", session.file("cap.cfg")


def colour_configuration_gives_white_on_blue():
    with TmuxSession(HANDICAP, files={"cap.cfg": b"C\r\n"}) as session:
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        expect_background(session, "Quit the Program", ("blue",))
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)
        assert session.file("cap.cfg") == b"C\r\n", session.file("cap.cfg")


def plain_locale_draws_frames_in_ascii():
    with TmuxSession(HANDICAP, lang="C") as session:
        text = first_screen(session)
        assert all(ord(c) < 128 for c in text), "not ASCII: %r" % text
        assert text.splitlines()[0].startswith("+-"), text.splitlines()[0]
        session.wait_for_change(text)
        session.send_keys("Space")
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


run_scenarios(first_run_is_monochrome, colour_configuration_gives_white_on_blue,
              plain_locale_draws_frames_in_ascii)
