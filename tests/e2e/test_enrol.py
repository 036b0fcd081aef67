"""The order form program on its own: an order typed in, checked, printed to
enrol.prn and compared with the expected copy; a printer that cannot be written;
the terminal as it was afterwards."""

import os
import sys

from tmux_harness import TmuxSession, expect_terminal_restored, run_scenarios

ENROL = sys.argv[2]
EXPECTED_COPY = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                             "..", "screens", "enrol", "full_order.prn")

FORM_TITLE = "Corvane Software Registration Form"
IS_THIS_CORRECT = "Is This Correct? (Y/N)"
PRINT_QUESTION = "Print The Registration Form? (Y/N)"
BE_SURE = "Strike Any Key to Print."
PRINTED = "Registration Form Printed!"
COULD_NOT_PRINT = "Could Not Print the Form!"
EXIT_QUESTION = "Exit From Registration Form? (Y/N)"


def expected_copy():
    with open(EXPECTED_COPY, "rb") as source:
        return source.read()


def type_field(session, text):
    session.send_text(text)
    session.send_keys("Enter")


def fill_in_order(session):
    """The order of the expected copy, as a user types it."""
    session.wait_for_text(FORM_TITLE)
    for text in ("john q. public", "12 elm street", "springfield", "il", "62704"):
        type_field(session, text)
    session.send_keys("Enter", "Enter")      # the country stays USA; no 5.25 box
    session.send_text("x")                   # 3.5 inch
    session.send_keys("Enter")               # no check
    session.send_text("x")                   # VISA
    session.send_keys("Enter")               # no MasterCard
    session.send_text("4123456789012345")    # fills the card number and moves on
    session.send_text("1293")                # the expiration, then the first product
    session.send_text("xx")                  # Galloway 4 and Tailor Handicapper
    # Every key must have reached the form before Esc, or the Esc could be taken
    # for the start of a longer key.
    session.wait_for(lambda: session.screen_lines()[10][45] == "X", "the Tailor box ticked")


def wait_for_end(session):
    """The exit status, once the wrapper has also written the tty modes after the
    program (stty.after exists a moment before stty has filled it)."""
    status = session.wait_for_exit()
    session.wait_for(lambda: session.file("stty.after"), "the tty modes after the program")
    return status


def answer(session, prompt, key):
    session.wait_for_text(prompt)
    before = session.screen_text()
    session.send_keys(key)
    session.wait_for_change(before)


def an_order_is_printed_to_enrol_prn():
    with TmuxSession(ENROL) as session:
        fill_in_order(session)
        session.send_keys("Escape")
        session.wait_for_text(IS_THIS_CORRECT)
        assert session.screen_lines()[16][70:77] == "  95.00", session.screen_text()
        answer(session, IS_THIS_CORRECT, "y")
        answer(session, PRINT_QUESTION, "y")
        answer(session, BE_SURE, "Space")
        answer(session, PRINTED, "n")
        session.wait_for_text(EXIT_QUESTION)
        session.send_keys("y")
        assert wait_for_end(session) == 0
        assert session.screen_text().strip() == "", session.screen_text()
        expect_terminal_restored(session)
        assert session.file("enrol.prn") == expected_copy(), session.file("enrol.prn")


def a_second_copy_is_added_to_the_file():
    with TmuxSession(ENROL, files={"enrol.prn": b"earlier\n"}) as session:
        fill_in_order(session)
        session.send_keys("Escape")
        answer(session, IS_THIS_CORRECT, "y")
        for another_copy in ("y", "n"):
            answer(session, PRINT_QUESTION, "y")
            answer(session, BE_SURE, "Space")
            answer(session, PRINTED, another_copy)
        session.wait_for_text(EXIT_QUESTION)
        session.send_keys("y")
        assert wait_for_end(session) == 0
        assert session.file("enrol.prn") == b"earlier\n" + expected_copy() * 2


def a_printer_that_cannot_be_written_is_reported():
    with TmuxSession(ENROL) as session:
        os.mkdir(os.path.join(session.directory, "enrol.prn"))  # cannot be opened as a file
        fill_in_order(session)
        session.send_keys("Escape")
        answer(session, IS_THIS_CORRECT, "y")
        answer(session, PRINT_QUESTION, "y")
        answer(session, BE_SURE, "Space")
        session.wait_for_text(COULD_NOT_PRINT)
        assert PRINTED not in session.screen_text()
        answer(session, COULD_NOT_PRINT, "Space")
        answer(session, PRINT_QUESTION, "n")
        session.wait_for_text(EXIT_QUESTION)
        session.send_keys("y")
        assert wait_for_end(session) == 0
        expect_terminal_restored(session)


run_scenarios(an_order_is_printed_to_enrol_prn, a_second_copy_is_added_to_the_file,
              a_printer_that_cannot_be_written_is_reported)
