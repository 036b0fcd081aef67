"""SIGTSTP sent to the main program alone while the order form runs: the shell
takes the terminal back, and after fg the order form goes on with the next key.
Its reads while it was in the background come back with nothing, which is no
hang-up."""

import os
import signal
import sys

from tmux_harness import (interactive_shell, pass_title_screens, quit_at_the_shell,
                          run_scenarios, type_line)

HANDICAP = os.path.abspath(sys.argv[1])
LEAVING = (("Is This Correct? (Y/N)", "n"), ("Fix It Now? (Y/N)", "n"),
           ("Exit From Registration Form? (Y/N)", "y"))


def process_stat(pid):
    """State, process group and the terminal's foreground process group."""
    with open("/proc/%d/stat" % pid) as source:
        fields = source.read().rpartition(")")[2].split()
    return fields[0], int(fields[2]), int(fields[5])


def order_form_outlives_a_stop_of_the_main_program():
    with interactive_shell() as session:
        type_line(session, "sh -c 'echo $$ > handicap.pid; exec %s'" % HANDICAP)
        pass_title_screens(session)
        session.wait_for_text("Registration Form")
        session.send_keys("3")
        session.wait_for_text("Name:")
        pid = int(session.wait_for_line_in("handicap.pid", "the program's pid"))
        os.kill(pid, signal.SIGTSTP)
        # Stopped, and the shell has the terminal again.
        session.wait_for(lambda: process_stat(pid)[0] == "T", "the main program to stop")
        session.wait_for(lambda: process_stat(pid)[2] != process_stat(pid)[1],
                         "the shell to take the terminal")
        type_line(session, "fg; echo $? > status.txt")
        session.wait_for(lambda: process_stat(pid)[2] == process_stat(pid)[1],
                         "the job back in the foreground")
        session.wait_for_text("Name:")
        session.send_text("abc")
        session.wait_for_text("Name: ABC")
        session.send_keys("Escape")
        for prompt, key in LEAVING:
            session.wait_for_text(prompt)
            session.send_keys(key)
        assert quit_at_the_shell(session) == 0


run_scenarios(order_form_outlives_a_stop_of_the_main_program)
