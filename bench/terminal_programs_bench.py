"""The two programs driven on a pseudo-terminal of 80x25, a key at a time, the way
a user types: the bytes each kind of key costs, the system calls a typed key
costs, the start-up, and what waiting for a key costs.

Usage: terminal_programs_bench.py HANDICAP ENROL [RUNS]

A key is sent only once the program has dealt with the one before: it is back in
poll() with no time limit (read from /proc/PID/syscall on x86-64; elsewhere, after
50 ms without output). Bytes are exact; times vary from run to run and machine to
machine, so the table gives the median of the runs. System calls are counted with
strace, when it is installed.
"""

import fcntl
import os
import platform
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
TERMS = ("xterm-256color", "screen")  # with background colour erase, and without
SETTLE_SECONDS = 20.0
POLL_SYSCALL = "7"  # x86-64

KEYS = {"Enter": b"\r", "Left": b"\x1b[D", "Right": b"\x1b[C", "Up": b"\x1b[A",
        "Down": b"\x1b[B", "Home": b"\x1b[H", "End": b"\x1b[F"}


def text(line):
    return [bytes([c]) for c in line.encode()]


def keys(*names):
    return [KEYS[name] for name in names]


# Each program: steps of (group, keys). The group "new screen" is one key that
# brings a whole new screen; None groups are not counted.
ENROL_SCRIPT = [
    ("typed character", text("Johnathan Q Smithson")),
    ("in-field move", keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Right",
                           "Home", "End")),
    ("field move", keys("Down", "Up")),
]
HANDICAP_SCRIPT = [
    (None, keys("Enter", "Enter", "Enter")),  # past the titles, the two menus
    ("new screen", [b"Y"]),                   # "Start a New Race? (Y/N)": the race form
    ("typed character", text("GREEN VALLEY DOWNS")),
    ("in-field move", keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Right")),
    ("field move", keys("Down", "Up")),
]


class Program:
    """A program on a pseudo-terminal of its own, in a fresh directory."""

    def __init__(self, command, term, directory):
        environment = {"PATH": os.environ.get("PATH", os.defpath), "TERM": term,
                       "LANG": "C.UTF-8", "HOME": directory}
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        # Spawned rather than forked, so that no copy of this Python is charged to
        # the program; opening the pty by name in a new session makes it the
        # controlling terminal.
        actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
                   (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2)]
        here = os.getcwd()
        os.chdir(directory)
        try:
            self.started = time.monotonic()
            self.launcher = os.posix_spawn(shutil.which(command[0]), command, environment,
                                           file_actions=actions, setsid=True)
        finally:
            os.chdir(here)
        os.close(slave)
        os.set_blocking(self.master, False)
        self.pid = self.launcher
        self.output = 0

    def find_program(self, name):
        """Under strace the program is the launcher's child."""
        end = time.monotonic() + SETTLE_SECONDS
        while time.monotonic() < end:
            try:
                with open("/proc/%d/task/%d/children" % (self.launcher, self.launcher)) as f:
                    for child in f.read().split():
                        with open("/proc/%s/comm" % child) as comm:
                            if comm.read().strip() == name[:15]:
                                self.pid = int(child)
                                return
            except OSError:
                pass
            self.drain()
            time.sleep(0.001)
        raise RuntimeError("%s did not start" % name)

    def drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except (BlockingIOError, OSError):
                return
            if not chunk:
                return
            self.output += len(chunk)

    def waiting(self, without_limit):
        """In poll(), with no time limit if asked; else in any wait."""
        if platform.machine() == "x86_64":
            try:
                with open("/proc/%d/syscall" % self.pid) as f:
                    fields = f.read().split()
            except OSError:
                fields = []
            if fields:
                if fields[0] != POLL_SYSCALL:
                    return False
                return not without_limit or int(fields[3], 16) in (0xffffffff,
                                                                  0xffffffffffffffff)
        # Elsewhere: quiet for a while and not running.
        before = self.output
        select.select([self.master], [], [], 0.05)
        self.drain()
        with open("/proc/%d/stat" % self.pid) as f:
            state = f.read().rpartition(")")[2].split()[0]
        return self.output == before and state != "R"

    def settle(self, without_limit=True):
        end = time.monotonic() + SETTLE_SECONDS
        while time.monotonic() < end:
            self.drain()
            if self.waiting(without_limit):
                self.drain()  # what it wrote before it began to wait
                return
            select.select([self.master], [], [], 0.001)
        raise RuntimeError("the program did not settle")

    def reads(self):
        with open("/proc/%d/io" % self.pid) as f:
            for line in f:
                if line.startswith("syscr:"):
                    return int(line.split()[1])
        return 0

    def send(self, key):
        """The bytes the program sent in answer to a key: it has read the key and
        waits for the next one."""
        before, reads = self.output, self.reads()
        os.write(self.master, key)
        end = time.monotonic() + SETTLE_SECONDS
        while self.reads() == reads:
            if time.monotonic() > end:
                raise RuntimeError("the program did not read the key")
            self.drain()
            select.select([], [], [], 0.0005)
        self.settle()
        return self.output - before

    def cpu_ms(self):
        with open("/proc/%d/schedstat" % self.pid) as f:
            return int(f.read().split()[0]) / 1e6

    def idle_wakeups(self, seconds):
        """Voluntary context switches and CPU while it waits for a key."""
        def switches():
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        return int(line.split()[1])
            return 0
        before, cpu = switches(), self.cpu_ms()
        time.sleep(seconds)
        return (switches() - before) / seconds, self.cpu_ms() - cpu

    def close(self):
        try:
            os.kill(self.launcher, signal.SIGHUP)
        except ProcessLookupError:
            pass
        end = time.monotonic() + SETTLE_SECONDS
        while time.monotonic() < end:
            self.drain()
            if os.waitpid(self.launcher, os.WNOHANG)[0] != 0:
                break
            time.sleep(0.01)
        else:
            os.kill(self.launcher, signal.SIGKILL)
            os.waitpid(self.launcher, 0)
        os.close(self.master)


def one_run(command, name, script, term, trace=None):
    """Figures of one run; with trace, the system calls of the typed characters."""
    directory = tempfile.mkdtemp(prefix="bench-")
    if trace:
        command = ["strace", "-qq", "-ttt", "-o", trace] + command
    program = Program(command, term, directory)
    try:
        if trace:
            program.find_program(name)
        program.settle(without_limit=False)
        figures = {"start-up CPU ms": program.cpu_ms(),
                   "start-up ms": (time.monotonic() - program.started) * 1000,
                   "start-up B": program.output}
        program.settle()
        if trace is None:
            figures["idle wake-ups/s"], _ = program.idle_wakeups(1.0)
        sums = {}
        for group, step_keys in script:
            typing_started = time.time()
            for key in step_keys:
                sent = program.send(key)
                if group:
                    total, count = sums.get(group, (0, 0))
                    sums[group] = (total + sent, count + 1)
            if group == "typed character":
                figures["typed span"] = (typing_started, time.time(), len(step_keys))
        for group, (total, count) in sums.items():
            figures["B/" + group] = total / count
        return figures
    finally:
        program.close()
        shutil.rmtree(directory, ignore_errors=True)


def system_calls_per_typed_key(command, name, script, term):
    trace = tempfile.mktemp(prefix="bench-strace-")
    try:
        span = one_run(command, name, script, term, trace)["typed span"]
        start, end, count = span
        calls = 0
        with open(trace) as f:
            for line in f:
                fields = line.split(None, 1)
                if len(fields) == 2 and not fields[1].startswith(("---", "+++")):
                    if start <= float(fields[0]) < end:
                        calls += 1
        return calls / count
    finally:
        if os.path.exists(trace):
            os.remove(trace)


COLUMNS_SHOWN = ("start-up CPU ms", "start-up ms", "start-up B", "B/new screen",
                 "B/typed character", "B/in-field move", "B/field move", "syscalls/typed key",
                 "idle wake-ups/s")


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: terminal_programs_bench.py HANDICAP ENROL [RUNS]")
    handicap, enrol = (os.path.abspath(p) for p in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    programs = (("enrol", [enrol], ENROL_SCRIPT), ("handicap", [handicap], HANDICAP_SCRIPT))
    print("| program | TERM | " + " | ".join(COLUMNS_SHOWN) + " |")
    print("|---|---|" + "---|" * len(COLUMNS_SHOWN))
    for name, command, script in programs:
        for term in TERMS:
            results = [one_run(command, name, script, term) for _ in range(runs)]
            row = {}
            for column in COLUMNS_SHOWN:
                values = [r[column] for r in results if column in r]
                if values:
                    row[column] = statistics.median(values)
            if term == TERMS[0]:
                if shutil.which("strace"):
                    row["syscalls/typed key"] = system_calls_per_typed_key(
                        command, name, script, term)
            cells = []
            for column in COLUMNS_SHOWN:
                value = row.get(column)
                cells.append("-" if value is None else
                             "%d" % value if column == "start-up B" else "%.2f" % value)
            print("| %s | %s | %s |" % (name, term, " | ".join(cells)))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
