"""Ctrl+Z under a shell with job control: the terminal is handed back as it was
while the program is stopped, and the program comes back whole with fg."""

import os
import sys

from tmux_harness import (interactive_shell, pass_title_screens, quit_at_the_shell,
                          run_scenarios, type_line)

HANDICAP = os.path.abspath(sys.argv[1])


def stopped_and_continued():
    with interactive_shell() as session:
        # bash goes on with the list when the program stops: stty.stopped shows the
        # modes the program left while stopped.
        type_line(session, "stty -g > stty.before; %s; stty -g > stty.stopped" % HANDICAP)
        pass_title_screens(session)
        session.wait_for_text("Quit the Program")
        session.send_keys("C-z")
        session.wait_for_line_in("stty.stopped", "the program to stop")
        assert session.file("stty.stopped") == session.file("stty.before")
        assert session.pane_flags() == ["0", "1", "0"], session.pane_flags()

        type_line(session, "fg; echo $? > status.txt")
        assert quit_at_the_shell(session) == 0
        type_line(session, "stty -g > stty.after")
        session.wait_for_line_in("stty.after", "the shell to answer")
        assert session.file("stty.after") == session.file("stty.before")
        assert session.pane_flags() == ["0", "1", "0"], session.pane_flags()


run_scenarios(stopped_and_continued)
