"""The order form program under each terminal type and locale it may meet: frames
in box characters or in ASCII, the form's colours (reverse video where the
terminal has none), the keys as each terminal sends them (function keys, PgUp,
PgDn, Home, Del and the keypad's Enter), and the terminal as it was afterwards,
with the program's last screen, a cleared one, left where there is no alternate
screen to leave."""

import sys

from tmux_harness import TmuxSession, expect_terminal_restored, run_scenarios

ENROL = sys.argv[2]

TERMS = ("xterm-256color", "xterm", "screen", "linux", "vt100")
LOCALES = ("C.UTF-8", "C")

# Pane rows and columns from 0: the name field starts at row 7, column 9 of the
# form, the address field right under it.
NAME_ROW, ADDRESS_ROW, FIELD_COLUMN = 6, 7, 8

LEAVING = (("Is This Correct? (Y/N)", "n"), ("Fix It Now? (Y/N)", "n"),
           ("Exit From Registration Form? (Y/N)", "y"))


def field_text(session, row, width):
    return session.screen_lines()[row][FIELD_COLUMN:FIELD_COLUMN + width]


def order_form_under(term, lang):
    with TmuxSession(ENROL, term=term, lang=lang) as session:
        session.wait_for_text("Name:")
        corner = session.screen_lines()[0][0]
        assert corner == ("╔" if lang == "C.UTF-8" else "+"), corner
        field = session.screen_cells()[NAME_ROW][FIELD_COLUMN]
        if term == "vt100":
            assert field.reverse and field.bg == "default", field
        else:
            assert (field.fg, field.bg, field.reverse) == ("black", "white", False), field

        # None of these keys may leave a character behind; Del takes the A.
        session.send_text("abc")
        session.send_keys("Home", "F1", "F5", "F10", "F12", "PPage", "NPage", "DC")
        session.send_text("z")
        session.send_keys("KPEnter")
        session.send_text("q")
        session.wait_for(lambda: field_text(session, ADDRESS_ROW, 2) == "Q ", "the address")
        assert field_text(session, NAME_ROW, 3) == "ZC ", field_text(session, NAME_ROW, 10)

        session.send_keys("Escape")
        for prompt, key in LEAVING:
            session.wait_for_text(prompt)
            session.send_keys(key)
        status = session.wait_for_exit()
        assert status == 0, "exit status %d" % status
        expect_terminal_restored(session)
        assert session.screen_text().strip() == "", session.screen_text()


def scenario(term, lang):
    def run():
        order_form_under(term, lang)
    run.__name__ = "%s_in_%s" % (term.replace("-", "_"), lang.replace(".", "_").replace("-", "_"))
    return run


run_scenarios(*[scenario(term, lang) for term in TERMS for lang in LOCALES])
