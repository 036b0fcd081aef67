"""The main menu of the real program: setting the monitor type, the notice when the
order form program is missing, and quitting (a first No keeps the program running)
with the terminal restored."""

import os
import shutil
import sys
import tempfile

from tmux_harness import (MAIN_MENU, QUIT_QUESTION, TmuxSession, background_under,
                          expect_terminal_restored,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]

NOTICE = [
    "Could Not Find Registration Form Program.",
    "This should be a file called REGISTER.EXE.",
    "Please Make Sure This File Is On Your Disk",
    "Or In the Current Hard Drive Directory.",
    "You Can Also Register by Filling In the Form",
    "At the End of Your Instruction Manual.",
    "Strike Any Key To Continue....",
]


def set_monitor_type():
    with TmuxSession(HANDICAP) as session:
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        assert background_under(session, "Quit the Program") in ("black", "default")
        session.send_keys("2")
        session.wait_for_text("Do you have a color monitor? (Y/N)")
        session.send_keys("y")
        session.wait_for(lambda: "color monitor" not in session.screen_text()
                         and MAIN_MENU in session.screen_text(), "the main menu again")
        assert session.file("cap.cfg") == b"C\r\n", session.file("cap.cfg")
        assert background_under(session, "Quit the Program") == "blue"
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


def missing_order_form_program():
    # A copy of the program alone in a directory: no enrol beside it either.
    alone = tempfile.mkdtemp(prefix="handicap-alone-")
    try:
        program = os.path.join(alone, "handicap")
        shutil.copy(HANDICAP, program)
        with TmuxSession(program) as session:
            pass_title_screens(session)
            session.wait_for_text(MAIN_MENU)
            session.send_keys("3")
            session.wait_for_text(NOTICE[0])
            lines = session.screen_lines()
            for row, text in enumerate(NOTICE, start=7):
                assert lines[row][17:17 + len(text)] == text, (row + 1, lines[row])
                assert lines[row][:17].strip() == "", lines[row]
            session.send_keys("x")
            session.wait_for(lambda: NOTICE[0] not in session.screen_text()
                             and MAIN_MENU in session.screen_text(), "the main menu again")
            assert quit_from_main_menu(session) == 0
            expect_terminal_restored(session)
    finally:
        shutil.rmtree(alone, ignore_errors=True)


# Records that it ran and exits at once.
RECORDING_ORDER_FORM = b"""#!/bin/sh
echo ran > order_form.tmp
mv order_form.tmp order_form.ran
"""


def order_form_program_beside_a_program_found_on_the_path():
    # Installed together in a folder on PATH and started by name from elsewhere: the
    # name the program was started by is no path to that folder.
    with open(HANDICAP, "rb") as source:
        program = source.read()
    files = {"bin/handicap": (program, 0o755), "bin/enrol": (RECORDING_ORDER_FORM, 0o755)}
    with TmuxSession("handicap", files=files,
                     command=["sh", "-c", 'PATH="$PWD/bin:$PATH" exec handicap']) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_keys("3")
        session.wait_for(lambda: session.file("order_form.ran")
                         or "Could Not Find" in session.screen_text(), "the order form program")
        assert session.file("order_form.ran") == b"ran\n", session.screen_text()
        session.wait_for_text(MAIN_MENU)


def quitting_asks_first():
    with TmuxSession(HANDICAP) as session:
        pass_title_screens(session)
        session.wait_for_text(MAIN_MENU)
        session.send_keys("Up", "Enter")
        session.wait_for_text(QUIT_QUESTION)
        session.send_keys("n")
        session.wait_for(lambda: QUIT_QUESTION not in session.screen_text(), "the question to go")
        assert not session.exited()
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)
        assert session.stderr_text() == "", session.stderr_text()


run_scenarios(set_monitor_type, missing_order_form_program,
              order_form_program_beside_a_program_found_on_the_path, quitting_asks_first)
