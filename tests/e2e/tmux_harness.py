"""Runs a program in a detached tmux pane of its own and watches it.

Each session has its own tmux server (a unique -L socket) and its own fresh
temporary directory as the current directory. A small wrapper script records the
tty modes before and after the program, its process id and its exit status, so a
test can check that the terminal was put back. Every wait is bounded.
"""

import os
import shlex
import shutil
import subprocess
import tempfile
import time
import uuid

POLL_SECONDS = 0.02
WAIT_SECONDS = 10.0

# Each record is written under another name and renamed, so that a file that is
# there is complete.
WRAPPER = """\
stty -g > stty.tmp; mv stty.tmp stty.before
sh -c 'echo $$ > pid.tmp; mv pid.tmp program.pid; exec "$@"' sh {program} {stdin} 2> stderr.txt
echo $? > status.tmp; mv status.tmp status.txt
stty -g > stty.tmp; mv stty.tmp stty.after
# Keep the pane alive so its modes can still be read.
exec sleep 600
"""


class Timeout(AssertionError):
    pass


class TmuxSession:
    """A program running in an 80x25 tmux pane (or another size)."""

    def __init__(self, program, width=80, height=25, term="xterm-256color",
                 lang="C.UTF-8", stdin=None, files=None, program_term=None, command=None):
        """files: name -> bytes, or (bytes, mode) for an executable, put in the
        directory first; a program named among them runs from there. command:
        what the pane runs instead of the recording wrapper (an interactive
        shell, say)."""
        self.socket = "e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:10])
        self.directory = tempfile.mkdtemp(prefix="handicap-e2e-")
        for name, content in (files or {}).items():
            self.put_file(name, content)
        if command is None:
            in_directory = files is not None and program in files
            program_line = shlex.quote(os.path.join(self.directory, program) if in_directory
                                       else os.path.abspath(program))
            if program_term is not None:
                program_line = "env TERM=%s %s" % (shlex.quote(program_term), program_line)
            stdin_line = "< %s" % shlex.quote(stdin) if stdin else ""
            with open(os.path.join(self.directory, "wrapper.sh"), "w") as out:
                out.write(WRAPPER.format(program=program_line, stdin=stdin_line))
            command = ["sh", os.path.join(self.directory, "wrapper.sh")]
        # tmux gives every pane its default-terminal as TERM, whatever -e says.
        configuration = os.path.join(self.directory, "tmux.conf")
        with open(configuration, "w") as out:
            out.write("set -g default-terminal %s\n" % shlex.quote(term))
        try:
            self._tmux("-f", configuration, "new-session", "-d", "-s", "e2e",
                       "-x", str(width), "-y", str(height), "-c", self.directory,
                       "-e", "LANG=" + lang, *command)
        except BaseException:
            self.close()
            raise

    # -- tmux -----------------------------------------------------------------

    def _tmux(self, *args):
        result = subprocess.run(["tmux", "-L", self.socket] + list(args),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=WAIT_SECONDS)
        if result.returncode != 0:
            raise AssertionError("tmux %s failed: %s" % (args[0], result.stderr.decode()))
        return result.stdout.decode("utf-8", "replace")

    def close(self):
        try:
            subprocess.run(["tmux", "-L", self.socket, "kill-server"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=WAIT_SECONDS)
        finally:
            shutil.rmtree(self.directory, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # -- keys and screen --------------------------------------------------------

    def send_keys(self, *keys):
        """tmux key names: "Enter", "Escape", "F1", "Up", "C-c" ..."""
        self._tmux("send-keys", "-t", "e2e", *keys)

    def send_text(self, text):
        self._tmux("send-keys", "-t", "e2e", "-l", text)

    def screen_lines(self):
        text = self._tmux("capture-pane", "-p", "-t", "e2e")
        return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")

    def screen_text(self):
        return "\n".join(self.screen_lines())

    def screen_cells(self, width=80, height=25):
        """The pane through pyte: rows of cells with .data, .fg, .bg, .bold, .reverse."""
        import pyte  # Debian's python3-pyte, for /usr/bin/python3
        # -N keeps the blanks at the end of a row, and with them their colours.
        escaped = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "e2e")
        if escaped.endswith("\n"):
            escaped = escaped[:-1]
        screen = pyte.Screen(width, height)
        stream = pyte.Stream(screen)
        stream.feed(escaped.replace("\n", "\r\n"))
        return [[screen.buffer[row][column] for column in range(width)]
                for row in range(height)]

    def pane_flags(self):
        """alternate screen on, cursor visible, keypad mode on: each "0" or "1"."""
        return self._tmux("display", "-p", "-t", "e2e",
                          "#{alternate_on} #{cursor_flag} #{keypad_flag}").split()

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "e2e", "-x", str(width), "-y", str(height))

    # -- waiting ----------------------------------------------------------------

    def wait_for(self, predicate, what, seconds=WAIT_SECONDS):
        """Polls until predicate() is true; its last value is returned."""
        end = time.monotonic() + seconds
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > end:
                raise Timeout("gave up waiting for %s; the screen shows:\n%s"
                              % (what, self.screen_text()))
            time.sleep(POLL_SECONDS)

    def wait_for_text(self, text, seconds=WAIT_SECONDS):
        return self.wait_for(lambda: text in self.screen_text(), repr(text), seconds)

    def wait_for_change(self, before, seconds=WAIT_SECONDS):
        return self.wait_for(lambda: self.screen_text() != before, "the screen to change",
                             seconds)

    # -- the program ------------------------------------------------------------

    def _read(self, name):
        try:
            with open(os.path.join(self.directory, name), "rb") as source:
                return source.read()
        except FileNotFoundError:
            return None

    def program_pid(self):
        text = self.wait_for(lambda: self._read("program.pid"), "the program to start")
        return int(text)

    def bytes_read_by_program(self):
        """How many bytes the program has read so far, from any file (rchar)."""
        with open("/proc/%d/io" % self.program_pid()) as source:
            for line in source:
                if line.startswith("rchar:"):
                    return int(line.split()[1])
        raise AssertionError("no rchar for the program")

    def send_signal(self, number):
        os.kill(self.program_pid(), number)

    def exited(self):
        # stty.after comes after status.txt: both are there once it is.
        return self._read("stty.after") is not None

    def wait_for_exit(self, seconds=WAIT_SECONDS):
        """The exit status, once the program has ended."""
        self.wait_for(self.exited, "the program to end", seconds)
        return int(self._read("status.txt"))

    def stderr_text(self):
        return (self._read("stderr.txt") or b"").decode("utf-8", "replace")

    def tty_modes_kept(self):
        return self._read("stty.before") == self._read("stty.after")

    def file(self, name):
        return self._read(name)

    def wait_for_line_in(self, name, what):
        """Waits until a file holds a whole line (a shell's "> name" creates it
        before anything is written); returns its content."""
        return self.wait_for(lambda: (self._read(name) or b"").endswith(b"\n") and
                             self._read(name), what)

    def put_file(self, name, content):
        mode = 0o644
        if isinstance(content, tuple):
            content, mode = content
        path = os.path.join(self.directory, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(content)
        os.chmod(path, mode)
        return path


# -- the main program's own screens ----------------------------------------------

MAIN_MENU = "THE MAIN HANDICAPPER MENU"
QUIT_QUESTION = "Do You Want to Quit? (Y/N)"


def interactive_shell():
    """A session whose pane runs bash with job control, in the session's directory."""
    return TmuxSession(None, command=["bash", "--norc", "--noprofile", "-i"])


def type_line(session, line):
    """A command line typed at the shell."""
    session.send_text(line)
    session.send_keys("Enter")


def background_under(session, text):
    """The background colour (as pyte names it) under the first letter of a text."""
    for row, line in enumerate(session.screen_lines()):
        column = line.find(text)
        if column >= 0:
            return session.screen_cells()[row][column].bg
    raise AssertionError("%r is not on the screen" % text)


def first_screen(session):
    """Waits until the program shows something on its own screen; returns the text."""
    return session.wait_for(
        lambda: session.pane_flags()[0] == "1" and session.screen_text().strip()
        and session.screen_text(), "the program's first screen")


def pass_title_screens(session):
    """Waits for the first title screen, then for the second, and strikes a key."""
    session.wait_for_change(first_screen(session))
    session.send_keys("Space")


def choose_quit(session):
    """From the main menu: Quit the Program, answered Y."""
    session.wait_for_text(MAIN_MENU)
    session.wait_for_text("Quit the Program")
    session.send_keys("6")
    session.wait_for_text(QUIT_QUESTION)
    session.send_keys("Y")


def quit_from_main_menu(session):
    """From the main menu: Quit the Program, answered Y. Returns the exit status."""
    choose_quit(session)
    return session.wait_for_exit()


def quit_at_the_shell(session):
    """The same for the program started at the shell as "...; echo $? > status.txt"."""
    choose_quit(session)
    return int(session.wait_for_line_in("status.txt", "the program to end"))


def expect_terminal_restored(session):
    """The tty modes are as before, the alternate screen is left, the cursor is
    visible and the keypad is back in its normal mode."""
    assert session.tty_modes_kept(), "the tty modes differ after the program: %r, %r" % (
        session.file("stty.before"), session.file("stty.after"))
    alternate, cursor, keypad = session.pane_flags()
    assert alternate == "0", "the alternate screen is still on"
    assert cursor == "1", "the cursor is still hidden"
    assert keypad == "0", "the keypad is still in application mode"


def run_scenarios(*scenarios):
    """Runs each scenario function; exits with status 1 when any failed."""
    import sys
    import traceback
    failed = 0
    for scenario in scenarios:
        try:
            scenario()
            print("PASS", scenario.__name__)
        except Exception:  # one failing scenario must not hide the others
            failed += 1
            print("FAIL", scenario.__name__)
            traceback.print_exc(file=sys.stdout)
        sys.stdout.flush()
    print("%d passed, %d failed" % (len(scenarios) - failed, failed))
    sys.exit(1 if failed else 0)
