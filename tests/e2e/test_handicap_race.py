"""A whole race in the real program: the race form, three horses typed into the
horse form, the rankings list, one horse updated and one deleted, each list checked
against ranking lines worked out by hand; then quitting with the terminal restored."""

import sys

from tmux_harness import (MAIN_MENU, TmuxSession, expect_terminal_restored,
                          pass_title_screens, quit_from_main_menu, run_scenarios)

HANDICAP = sys.argv[1]

COLUMN_HEADER = ("   HORSE                       RATINGS   ODDS    PP   LAY  CL  SH BF    DIS")
BROWSER_HELP = "Hit ENTER to Select Horse. Hit ESC for Handicapping Menu."


def ranking_line(name, rating, base, odds, post, layoff, class_move, first, favourite, change):
    """One line of the list as its columns are laid out: name in 29, rating and base in
    3 each, odds, post position, layoff (starred above 20), class, first at the track,
    beaten favourite, change of distance (starred beyond 2)."""
    return ("%-29s %3d-%3d   %s   %3d  %4d%s  %s   %s  %s   %3d%s"
            % (name, rating, base, odds, post, layoff, "*" if layoff > 20 else " ",
               class_move, first, favourite, change, "*" if abs(change) > 2 else " "))


def type_horse(session, name, jockey_this="Y", class_move="D"):
    """The figures of a horse rated by hand below: 6 furlongs last time and now, speed
    rating 85, track variant 17, half mile in 45:3, final time 1:10:2, a male that did
    not win, beaten 2 lengths, 117 pounds last time and 114 now, the last race's jockey
    below 10%, post position 3, not a beaten favourite, last raced 12/26/90, not new to
    the track."""
    wait_for_horse_form(session)
    session.send_text(" " + name)
    session.send_keys("Enter")
    session.send_text("4")
    session.send_keys("Enter")
    session.send_text("4")
    session.send_keys("Enter")
    session.send_text("85")
    session.send_keys("Enter")
    session.send_text("17")
    session.send_keys("Enter")
    session.send_text("453" "1102" "M" "N" "2")
    session.send_keys("Enter")
    session.send_text("117" "114" "N" + jockey_this + "3")
    session.send_keys("Enter")
    session.send_text("N" + class_move + "122690" "N")
    session.send_keys("Escape")


def wait_for_horse_form(session):
    """The horse form, with no question of the horse before it left on the screen."""
    session.wait_for(lambda: "Horse's name:" in session.screen_text()
                     and "(Y/N)" not in session.screen_text(), "the horse form")


def answer(session, question, key):
    session.wait_for_text(question)
    session.send_keys(key)


def confirm_horse(session, rating_text, another):
    answer(session, "Are you finished handicapping this Horse? (Y/N)", "y")
    answer(session, "Is this information correct? (Y/N)", "y")
    session.wait_for_text("The rating of this horse is " + rating_text)
    answer(session, "Add this horse to the list? (Y/N)", "y")
    answer(session, "Do you want to handicap another horse? (Y/N)", another)


def list_lines(session, count):
    """The ranking lines of a list window of that many horses (rows 6 on, marker
    column dropped), or None while no such window is shown."""
    lines = session.screen_lines()
    if BROWSER_HELP not in lines[23] or not lines[5 + count].startswith("└"):
        return None
    return [line[2:2 + 74] for line in lines[5:5 + count]]


def expect_list(session, expected):
    shown = session.wait_for(lambda: list_lines(session, len(expected)) == expected
                             and list_lines(session, len(expected)),
                             "the list:\n" + "\n".join(expected))
    assert shown == expected


def start_race(session, track, date_digits, number):
    """From the title screens to the horse form of a new race: the track, the date as
    its six digits and the race number typed into the race form, and confirmed."""
    pass_title_screens(session)
    answer(session, MAIN_MENU, "1")
    answer(session, "HANDICAPPING MENU", "1")
    answer(session, "Start a New Race? (Y/N)", "Y")

    session.wait_for_text("Track:")
    session.send_text(track)
    session.send_keys("Enter")
    session.send_text(date_digits + number)
    session.send_keys("Escape")
    answer(session, "Is This Information Correct? (Y/N)", "Y")
    answer(session, "Begin Handicapping This Race? (Y/N)", "Y")


def whole_race():
    with TmuxSession(HANDICAP) as session:
        start_race(session, "saratoga", "011591", "5")

        # ALPHA: half mile 50 - 3 = 47; final time 25 + 5 x (76 - 70) - 2 lengths - 2
        # fifths = 51; weight 3; jockey now only 12; post 5; class down 7; base 2 x 125 =
        # 250; speed 3 x 10 = 30 and male 3: 283.
        type_horse(session, "alpha")
        confirm_horse(session, "283-250", "y")
        # BRAVO: moving up instead, class -7: base 2 x 111 = 222, rating 255.
        type_horse(session, "bravo", class_move="U")
        confirm_horse(session, "255-222", "y")
        # CHARLIE: neither jockey above 10%, 0 instead of 12: base 2 x 113 = 226, 259.
        type_horse(session, "charlie", jockey_this="N")
        confirm_horse(session, "259-226", "n")

        # Ranked 283, 259, 255: a gap of 24 gives 7-5 and 5-2, the third 3-1. Layoff
        # from 12/26/90 to 01/15/91: 20 days, no star.
        session.wait_for_text("Horse Rankings for SARATOGA 01/15/91 No. 5")
        assert session.screen_lines()[3][1:76] == COLUMN_HEADER, "\n".join(session.screen_lines())
        expect_list(session, [
            ranking_line(" ALPHA", 283, 250, " 7-5", 3, 20, "D", "N", "N", 0),
            ranking_line(" CHARLIE", 259, 226, " 5-2", 3, 20, "D", "N", "N", 0),
            ranking_line(" BRAVO", 255, 222, " 3-1", 3, 20, "U", "N", "N", 0),
        ])

        # Update BRAVO to the same class: base 2 x 118 = 236, rating 269; it moves up to
        # second place, 14 behind: 2-1, 3-1, then 4-1.
        session.send_keys("End", "Enter")
        answer(session, "View/Update Entry", "v")
        wait_for_horse_form(session)
        session.send_keys("Up", "Up", "Up")  # from the name round to the class
        session.send_text("S")
        session.send_keys("Escape")
        answer(session, "Are you finished handicapping this Horse? (Y/N)", "y")
        answer(session, "Is this information correct? (Y/N)", "y")
        answer(session, "The rating of this horse is 269-236", "Space")
        expect_list(session, [
            ranking_line(" ALPHA", 283, 250, " 2-1", 3, 20, "D", "N", "N", 0),
            ranking_line(" BRAVO", 269, 236, " 3-1", 3, 20, "S", "N", "N", 0),
            ranking_line(" CHARLIE", 259, 226, " 4-1", 3, 20, "D", "N", "N", 0),
        ])

        # The bar stays on slot 3, now CHARLIE: delete it.
        session.send_keys("Enter")
        answer(session, "Delete Entry", "d")
        answer(session, "Delete  CHARLIE (Y/N)", "y")
        expect_list(session, [
            ranking_line(" ALPHA", 283, 250, " 2-1", 3, 20, "D", "N", "N", 0),
            ranking_line(" BRAVO", 269, 236, " 3-1", 3, 20, "S", "N", "N", 0),
        ])
        assert "CHARLIE" not in session.screen_text()

        session.send_keys("Escape")
        session.wait_for_text("Current Race: 01/15/91 5 SARATOGA")
        session.wait_for_text("Number of Horses: 2")
        session.send_keys("4")
        assert quit_from_main_menu(session) == 0
        expect_terminal_restored(session)


if __name__ == "__main__":
    run_scenarios(whole_race)
