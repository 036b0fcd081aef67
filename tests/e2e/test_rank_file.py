"""handicap --rank: a race typed into the program and the same race as a file give
the same ranking lines; refused files and arguments through the real binary, each
with its one line on standard error and nothing on standard output."""

import os
import subprocess
import sys
import tempfile

from test_handicap_race import (answer, confirm_horse, list_lines, start_race,
                                wait_for_horse_form)
from tmux_harness import WAIT_SECONDS, TmuxSession, quit_from_main_menu, run_scenarios

HANDICAP = os.path.abspath(sys.argv[1])

COLUMNS = ("name,last_distance,this_distance,speed_rating,track_variant,half_mile_time,"
           "final_time,sex,won_last_race,lengths_behind,last_weight,this_weight,jockey_last,"
           "jockey_this,post_position,beaten_favourite,class_move,last_race_date,first_at_track")

# The editable cells of each field of the horse form, in field order: a value that
# fills them moves on by itself, a shorter one is ended with Enter.
FIELD_CELLS = (29, 2, 2, 3, 3, 3, 4, 1, 1, 2, 3, 3, 1, 1, 2, 1, 1, 6, 1)

# Four horses, with every kind of answer: a name with a comma, sprints and routes,
# longer and shorter races, a winner, the slowest and fastest times the form takes,
# a short and a long layoff, the three classes, a beaten favourite, a first race at
# the track.
HORSES = (
    ("Gale, Jr.", "4", "4", "85", "17", "45:3", "1:10:2", "M", "N", "2", "117", "114", "N", "Y",
     "3", "N", "D", "01/15/90", "N"),
    ("Bravo", "6", "2", "120", "15", "47:1", "1:26:4", "F", "Y", "0", "122", "118", "Y", "N",
     "7", "Y", "U", "02/01/91", "Y"),
    ("Charlie", "12", "9", "60", "20", "49:4", "2:29:4", "N", "N", "15", "150", "90", "N", "N",
     "30", "N", "S", "02/10/91", "N"),
    ("Delta", "2", "5", "140", "0", "39:0", "0:50:0", "M", "N", "99", "90", "150", "Y", "Y",
     "8", "N", "D", "12/31/90", "N"),
)


def csv_value(value):
    return '"%s"' % value.replace('"', '""') if any(c in value for c in ',"\n') else value


def horses_file(horses):
    return (COLUMNS + "\n" + "".join(",".join(csv_value(v) for v in horse) + "\n"
                                     for horse in horses)).encode()


def rank(arguments, stdin=b""):
    return subprocess.run([HANDICAP] + arguments, input=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=WAIT_SECONDS)


def type_figures(session, figures):
    """Types one horse into the horse form as a player would, literals skipped."""
    wait_for_horse_form(session)
    for number, (value, cells) in enumerate(zip(figures, FIELD_CELLS), start=1):
        typed = (" " + value) if number == 1 else value.replace(":", "").replace("/", "")
        session.send_text(typed)
        if len(typed) < cells:
            session.send_keys("Enter")
    session.send_keys("Escape")


def typed_race_and_file_agree():
    with TmuxSession(HANDICAP) as session:
        start_race(session, "hialeah", "022291", "4")
        for number, figures in enumerate(HORSES, start=1):
            type_figures(session, figures)
            confirm_horse(session, "", "y" if number < len(HORSES) else "n")

        path = session.put_file("horses.csv", horses_file(HORSES))
        ranked = rank(["--rank", path, "--date", "02/22/91", "--track", "hialeah", "--race", "4"])
        assert ranked.returncode == 0 and ranked.stderr == b"", ranked
        title, header, *lines = ranked.stdout.decode().splitlines()
        assert len(lines) == len(HORSES), lines
        shown = session.wait_for(lambda: list_lines(session, len(HORSES)), "the rankings list")
        assert shown == lines, "typed:\n%s\nfrom the file:\n%s" % ("\n".join(shown),
                                                                 "\n".join(lines))
        assert session.screen_lines()[1].strip() == title, (session.screen_lines()[1], title)
        assert session.screen_lines()[3][1:76] == header

        session.send_keys("Escape")
        answer(session, "HANDICAPPING MENU", "4")
        assert quit_from_main_menu(session) == 0


def refused_files_give_one_line():
    good = horses_file(HORSES[:1]).decode()
    cases = (
        ("", "%s:1: the file is empty; its first row must name the columns"),
        (good.replace("sex,", "gender,"),
         "%s:1: gender: no such column; handicap --help lists the 19 columns"),
        (good + good.splitlines()[1].replace(",117,", ",170,") + "\n",
         "%s:3: last_weight: The maximum value allowed in this field is 150"),
        (good + "\n\nShort,4\n", "%s:5: 2 values where the header names 19 columns"),
    )
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "horses.csv")
        for content, line in cases:
            with open(path, "w") as out:
                out.write(content)
            for arguments, stdin, name in ((["--rank", path], b"", path),
                                           (["--rank", "-", "--csv"], content.encode(), "-")):
                result = rank(arguments + ["--date", "02/22/91"], stdin)
                assert result.returncode == 1, (line, result)
                assert result.stdout == b"", (line, result.stdout)
                assert result.stderr.decode() == line % name + "\n", (line, result.stderr)

        missing = rank(["--rank", os.path.join(directory, "none.csv"), "--date", "02/22/91"])
        assert missing.returncode == 1 and missing.stdout == b""
        assert missing.stderr.decode() == "handicap: %s: No such file or directory\n" % (
            os.path.join(directory, "none.csv")), missing.stderr


def standard_input_ranks_as_a_file_does():
    result = rank(["--csv", "--rank", "-", "--date=02/22/91"], horses_file(HORSES))
    assert result.returncode == 0, result
    rows = result.stdout.decode().splitlines()
    assert rows[0] == ("rank,name,rating,base_rating,odds,post_position,layoff,class_move,"
                       "first_at_track,beaten_favourite,distance_change"), rows
    assert len(rows) == 1 + len(HORSES), rows
    assert '"GALE, JR."' in result.stdout.decode(), rows


def argument_mistakes_point_to_help():
    cases = ((["--csv"], "handicap: --csv goes with --rank FILE"),
             (["--rank", "horses.csv"], "handicap: --rank needs the race's --date MM/DD/YY"),
             (["--rank"], "handicap: option '--rank' requires an argument"),
             (["--rank", "-", "--date", "02/30/1991"],
              "handicap: --date 02/30/1991: No more than 8 characters fit in this field"),
             (["--rank", "-", "--date", "02/22/91", "--race", "0"],
              "handicap: --race 0: The minimum value allowed in this field is 1"))
    for arguments, line in cases:
        result = rank(arguments, horses_file(HORSES))
        assert result.returncode == 2, (arguments, result)
        assert result.stdout == b"", (arguments, result.stdout)
        assert result.stderr.decode() == line + "\nTry 'handicap --help'.\n", (arguments,
                                                                               result.stderr)
    usage = rank(["--help"]).stdout.decode()
    assert "handicap --rank FILE --date MM/DD/YY" in usage, usage


run_scenarios(typed_race_and_file_agree, refused_files_give_one_line,
              standard_input_ranks_as_a_file_does, argument_mistakes_point_to_help)
