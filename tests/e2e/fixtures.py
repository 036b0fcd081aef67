"""Small fixtures of the scenarios with hostile folders and companion programs: a
program started after a few shell lines have prepared its folder, a copy of the
main program with a companion of the test's choosing beside it, and the questions
of the order form program from an empty order to one printout."""

import shlex

from tmux_harness import TmuxSession

IS_THIS_CORRECT = "Is This Correct? (Y/N)"
PRINT_QUESTION = "Print The Registration Form? (Y/N)"
BE_SURE = "Strike Any Key to Print."
PRINTED = "Registration Form Printed!"
COULD_NOT_PRINT = "Could Not Print the Form!"
CONTINUE = "Strike Any Key To Continue."
EXIT_QUESTION = "Exit From Registration Form? (Y/N)"


def prepared_session(program, shell_lines, files=None):
    """A session whose program (a path) starts once the shell lines have run in its
    fresh folder; the lines can make links, FIFOs and mounts, or set the
    environment. The program keeps the process id the harness records."""
    script = "#!/bin/sh\nset -e\n%s\nexec %s\n" % (shell_lines, shlex.quote(program))
    return TmuxSession("run", files=dict(files or {}, run=(script.encode(), 0o755)))


def handicap_in_bin(handicap, companion=None):
    """Session files: bin/handicap, a copy of the main program, and bin/enrol beside
    it when a companion script is given. Start the session with "bin/handicap"."""
    with open(handicap, "rb") as source:
        files = {"bin/handicap": (source.read(), 0o755)}
    if companion is not None:
        files["bin/enrol"] = (companion, 0o755)
    return files


def companion_script(body):
    """A companion that first leaves companion.started behind, then runs the shell
    lines of body."""
    return b"#!/bin/sh\ntouch companion.started\n" + body


def answer(session, prompt, key):
    session.wait_for_text(prompt)
    before = session.screen_text()
    session.send_keys(key)
    session.wait_for_change(before)


def print_empty_order(session):
    """From the empty order form to one printout; True when it was printed, False
    when the failure was reported (then the print question is on the screen)."""
    session.wait_for_text("Name:")
    session.send_keys("Escape")
    answer(session, IS_THIS_CORRECT, "y")
    answer(session, PRINT_QUESTION, "y")
    answer(session, BE_SURE, "Space")
    session.wait_for(lambda: PRINTED in session.screen_text()
                     or COULD_NOT_PRINT in session.screen_text(), "the printout's outcome")
    if PRINTED in session.screen_text():
        return True
    answer(session, CONTINUE, "Space")
    session.wait_for_text(PRINT_QUESTION)
    return False


def leave_enrol(session):
    """From the print question, or from the question after a printout: no more
    copies, and out. Returns the exit status."""
    session.wait_for(lambda: PRINT_QUESTION in session.screen_text()
                     or "Print Another Copy? (Y/N)" in session.screen_text(),
                     "a print question")
    session.send_keys("n")
    session.wait_for_text(EXIT_QUESTION)
    session.send_keys("y")
    return session.wait_for_exit()
