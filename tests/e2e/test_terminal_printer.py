"""The line printer is the file enrol.prn: a copy is added whole or not at all (a
disk that fills up partway through a copy), the file is created readable by its
owner only (it holds card numbers) and an existing one keeps its mode; a FIFO is
never waited on and a link is never followed. Every failure is reported, never
taken for printed."""

import os
import stat
import sys

from fixtures import leave_enrol, prepared_session, print_empty_order
from tmux_harness import TmuxSession, expect_terminal_restored, run_scenarios

ENROL = os.path.abspath(sys.argv[2])

# Copies printed before: 3500 bytes, so that on a disk of two 4 KiB pages, one
# taken by another file, the next copy fills the page partway through.
EARLIER = (b"an earlier copy\n" * 219)[:3499] + b"\f"

# A disk of 8 KiB of its own (a private mount namespace) as the current folder.
FULL_DISK = """mkdir disk
exec unshare -r -m sh -c 'mount -t tmpfs -o size=8k tmpfs disk && cd disk &&
  head -c 4096 /dev/zero > filler && cp ../earlier.prn enrol.prn && exec "$0"' %s
""" % ENROL


def a_copy_is_added_whole_or_not_at_all():
    with prepared_session(ENROL, FULL_DISK, files={"earlier.prn": EARLIER}) as session:
        # The program's own view of its folder, through its mount namespace.
        disk = os.path.join("/proc/%d/root" % session.program_pid(),
                            session.directory.lstrip("/"), "disk")
        assert print_empty_order(session) is False, "a copy printed onto a full disk"
        with open(os.path.join(disk, "enrol.prn"), "rb") as printed:
            assert printed.read() == EARLIER, "part of the copy was left behind"
        os.remove(os.path.join(disk, "filler"))
        session.send_keys("y")
        session.wait_for_text("Strike Any Key to Print.")
        session.send_keys("Space")
        session.wait_for_text("Registration Form Printed!")
        with open(os.path.join(disk, "enrol.prn"), "rb") as printed:
            content = printed.read()
        assert content.startswith(EARLIER) and content.endswith(b"\f"), content
        assert content.count(b"\f") == 2 and len(content) - len(EARLIER) > 596, content
        assert leave_enrol(session) == 0
        expect_terminal_restored(session)


def the_file_is_created_for_its_owner_only():
    with TmuxSession(ENROL) as session:
        assert print_empty_order(session) is True
        mode = stat.S_IMODE(os.stat(os.path.join(session.directory, "enrol.prn")).st_mode)
        assert mode == 0o600, oct(mode)
        assert leave_enrol(session) == 0
    with TmuxSession(ENROL, files={"enrol.prn": b"earlier\n"}) as session:
        assert print_empty_order(session) is True
        mode = stat.S_IMODE(os.stat(os.path.join(session.directory, "enrol.prn")).st_mode)
        assert mode == 0o644, oct(mode)
        assert leave_enrol(session) == 0


def fifos_and_links_are_failures():
    notes = b"my notes\n"
    for shell_lines in ("mkfifo enrol.prn", "ln -s notes.txt enrol.prn",
                        "ln -s elsewhere.prn enrol.prn", "ln -s /dev/full enrol.prn"):
        with prepared_session(ENROL, shell_lines, files={"notes.txt": notes}) as session:
            assert print_empty_order(session) is False, shell_lines
            assert session.file("notes.txt") == notes, shell_lines
            assert session.file("elsewhere.prn") is None, shell_lines
            assert leave_enrol(session) == 0
            expect_terminal_restored(session)


run_scenarios(a_copy_is_added_whole_or_not_at_all, the_file_is_created_for_its_owner_only,
              fifos_and_links_are_failures)
