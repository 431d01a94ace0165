#!/usr/bin/env python3
"""Makes the bundled sample league of the home folder data/: twelve invented teams of one
season in two leagues ("A" with the designated hitter, "N" without), their team files, the
configuration file with league-average lines that are the aggregates of the teams' own
pitching lines, a short series file and a whole season's schedule (SAMPLE.SCH: 162 games a
team, 81 at home, three-game series, off days, an all-star break and a few doubleheaders).

Run from anywhere: tools/make_league.py writes into data/. The seed is fixed, so the files
come out the same every time; they are committed, this script only remakes them.
"""
import os
import random

SEED = 1987
YEAR = "1987"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Team file name (at most 8 characters), nickname for the 12-character team name, city,
# colour name, park effects (batting / pitching, percent), ballpark photo.
LEAGUES = {
    "A": [
        ("HARBOR", "Gulls", "Harbor City", "BLUE", "104/103", "E"),
        ("IRONTON", "Forgemen", "Ironton", "RED", "97/98", "E"),
        ("LAKEPORT", "Pilots", "Lakeport", "CYAN", "100/100", "E"),
        ("REDFIELD", "Foxes", "Redfield", "BROWN", "108/106", "W"),
        ("SUMMIT", "Climbers", "Summit", "GREEN", "93/95", "W"),
        ("WESTBRK", "Otters", "Westbrook", "MAGENTA", "101/101", "W"),
    ],
    "N": [
        ("BAYSIDE", "Herons", "Bayside", "BRIGHT BLUE", "96/97", "E"),
        ("CEDAR", "Loggers", "Cedar Falls", "GREEN", "103/102", "E"),
        ("GRANITE", "Miners", "Granite Bay", "GRAY", "99/100", "E"),
        ("NORTHGAT", "Owls", "Northgate", "YELLOW", "105/104", "W"),
        ("PINEHOLW", "Badgers", "Pine Hollow", "BRIGHT RED", "98/99", "W"),
        ("RIVERTON", "Rafters", "Riverton", "WHITE", "102/101", "W"),
    ],
}

# The home park's photograph of the teams that have one (tools/make_pictures.py makes them);
# every team's logo is data/logos/<file name>.PNG.
PARK_PHOTO = {"CEDAR": "CEDARFLD.JPG", "GRANITE": "GRANITEY.JPG", "HARBOR": "HARBORPK.JPG",
              "LAKEPORT": "LAKEPORT.BMP", "PINEHOLW": "PINEHOL.JPG", "RIVERTON": "RIVERBND.JPG",
              "SUMMIT": "SUMMITPK.JPG"}

FIRST = """Abe Al Alvin Andy Archie Art Barney Ben Bert Bill Bob Bobby Brad Bud Buster Cal Carl
Chet Chuck Clay Cliff Curt Dale Dan Danny Darrell Dave Dean Dennis Don Doug Dutch Earl Ed Eddie
Elmer Ernie Floyd Frank Fred Gabe Gary Gene George Glenn Gus Hal Hank Harvey Herb Hector Howie
Ike Jack Jake Jay Jeff Jerry Jim Joe Johnny Jose Juan Kent Kirk Lance Larry Lee Len Leon Lou
Luis Mack Manny Marty Matt Mel Mickey Mike Milt Nate Ned Nick Norm Ollie Oscar Pat Pete Phil
Ralph Ray Rex Rich Rick Rob Rod Ron Roy Rudy Russ Sal Sam Scott Stan Steve Ted Terry Tim Tom
Tony Vic Vince Wade Walt Wes Will Woody""".split()

LAST = """Abbott Acker Aldana Ambler Archer Ashby Bacon Bales Barlow Beasley Bell Benner Birch
Blaylock Bowen Brandt Breslin Brody Bueno Burkett Cady Calloway Carver Castle Cobb Colvin
Corbin Cordova Crain Crowder Dade Dailey Darnell Delgado Denny Dorsey Duvall Eckert Elder
Ellery Estes Falk Farrow Fenner Finch Flood Forbes Fowler Gaines Galvez Garrity Gentry Gillis
Goss Graves Haddix Hale Halsey Hardin Harmon Hatch Hensley Hobbs Holt Hooper Hurd Ivey Jaffe
Jarvis Keel Kemp Kendrick Kinney Kirby Knox Lackey Lamb Landry Larkin Lasher Ledbetter Lind
Loomis Lowe Lyle Mabry Maddox Marrero Mayes McAdams McCloud Meeker Merritt Mills Monk Moody
Nash Neel Nevins Noble Oakes Oliva Orton Pace Pardee Parrish Pruitt Quinlan Ragan Ramsey
Redd Reyes Rhodes Rigney Roark Rooney Rowe Rucker Sadler Salas Sauer Shaw Shelby Skaggs
Slade Sorrell Spahr Sparks Stagg Stroud Sutter Tabor Tatum Thorne Tolan Trask Tubbs Upton
Vance Varga Vick Wade Waller Warden Weems Whitt Wilder Witt Yancey Yost Zeller""".split()

# Last names for players whose drawn last name an earlier team already has: every last name
# of the league is then its own. They are built, not drawn, so the dice (and with them every
# figure of the files) stay as they were.
EXTRA_LAST = [p + q for p in """Ash Black Brook Cald Cross Dun East Fair Gold Green Hart Hol
Kings Lang Mar North Oak Pem Red Rock Stan Stone Thorn Wal West Whit Wood Yar Bran Fen Hay
Kirk Lock Mill Ross Sel Tal Wick""".split() for q in """by ford ley ton well wick man field
worth ridge""".split()]


def unique_last_names(text, used, extra):
    """Gives each player line whose last name is already in used the next fitting extra name."""
    out = []
    for line in text:
        if line[:1] in ("*", ";") or len(line) < 27 or not line.strip():
            out.append(line)
            continue
        name = line[9:27].rstrip()
        last, _, first = name.partition(", ")
        if last in used:
            for i, candidate in enumerate(extra):
                if candidate not in used and len(candidate) + 2 + len(first) <= 18:
                    last = extra.pop(i)
                    break
            line = line[:9] + (last + ", " + first).ljust(18) + line[27:]
        used.add(last)
        out.append(line)
    return out


# League-wide talent per plate appearance for a season of this era.
ERA = dict(bb=0.086, so=0.155, hr=0.027, d=0.045, t=0.0065, babip=0.296, hbp=0.007)

GRADES_HBP = "ABCDEFGHIJ"


def put(line, col, text):
    """Places text at a 1-based column of a fixed-width line (a list of characters)."""
    for i, ch in enumerate(text):
        line[col - 1 + i] = ch


def num(line, col, width, value):
    put(line, col, str(int(value)).rjust(width)[-width:])


def new_line():
    return [" "] * 100


class Roster:
    def __init__(self, rng):
        self.rng = rng
        self.used_last = set()

    def name(self):
        rng = self.rng
        while True:
            last = rng.choice(LAST)
            if last not in self.used_last:
                self.used_last.add(last)
                return f"{last}, {rng.choice(FIRST)}"


def batter_line(rng, talent, pa):
    """Season batting line for a batter of the given talent (1.0 = league average)."""
    bb = round(pa * ERA["bb"] * rng.uniform(0.6, 1.5) * talent["eye"])
    hbp = round(pa * ERA["hbp"])
    so = round(pa * ERA["so"] * rng.uniform(0.6, 1.5) / talent["contact"])
    ab = pa - bb - hbp - round(pa * 0.012)  # sacrifices
    hr = round(pa * ERA["hr"] * talent["power"] * rng.uniform(0.7, 1.3))
    d = round(pa * ERA["d"] * rng.uniform(0.75, 1.25) * (0.5 + 0.5 * talent["power"]))
    t = round(pa * ERA["t"] * talent["speed"] / 5.0 * rng.uniform(0.5, 1.5))
    balls_in_play = ab - so - hr
    babip = ERA["babip"] * talent["bat"] * rng.uniform(0.93, 1.07)
    h = round(balls_in_play * babip) + hr
    h = max(h, hr + d + t)
    return dict(ab=max(ab, 1), h=h, d=d, t=t, hr=hr, bb=bb, so=so)


def rbi_for(line, slot):
    base = line["h"] * 0.32 + line["hr"] * 1.1 + line["d"] * 0.2
    if slot in (3, 4, 5):
        base *= 1.25
    elif slot in (1, 2, 9):
        base *= 0.8
    return round(base)


def steals(rng, speed, times_on):
    sb = max(0, round(times_on * 0.12 * (speed / 5.0) ** 2.2 * rng.uniform(0.6, 1.4)))
    cs = max(0, round(sb * rng.uniform(0.28, 0.5) + rng.uniform(0, 2)))
    return sb, cs


def field_avg(pos, rng, glove):
    base = {1: 955, 2: 988, 3: 992, 4: 982, 5: 956, 6: 964, 7: 982, 8: 985, 9: 980, 10: 990}[pos]
    return min(999, round(base + rng.uniform(-8, 8) + glove * 4))


def write_batter(pos, name, bat, hand, rng, slot, games, glove, speed, extra_pos=(),
                 platoon=" ", hbp_grade=None, pos_games=None):
    line = new_line()
    put(line, 1, " ")
    put(line, 5, platoon)
    num(line, 7, 2, pos)
    put(line, 10, name[:18].ljust(18))
    num(line, 28, 3, bat["ab"])
    num(line, 32, 3, bat["h"])
    num(line, 36, 3, bat["d"])
    num(line, 40, 3, bat["t"])
    num(line, 44, 3, bat["hr"])
    num(line, 48, 3, bat["bb"])
    put(line, 51, hbp_grade or rng.choice("DEEFFGGH"))
    num(line, 52, 3, bat["so"])
    num(line, 56, 3, rbi_for(bat, slot))
    put(line, 60, hand)
    num(line, 62, 3, field_avg(pos if pos != 10 else 3, rng, glove))
    times_on = bat["h"] - bat["d"] - bat["t"] - bat["hr"] + bat["bb"]
    sb, cs = steals(rng, speed, times_on)
    num(line, 65, 3, sb)
    num(line, 68, 3, cs)
    num(line, 72, 3, games)
    listed = [(pos, pos_games if pos_games else games)] + list(extra_pos)
    cols = [(76, 80), (82, 86), (88, 92), (94, 98)]
    for (gcol, pcol), (p, g) in zip(cols, listed[:4]):
        num(line, gcol, 3, g)
        put(line, pcol, "D" if p == 10 else str(p % 10))
    return "".join(line).rstrip()


def pitcher_line(rng, role, quality, league):
    """Season pitching line: role 'S' starter, 'R' reliever, 'C' closer."""
    if role == "S":
        gs = rng.randint(28, 35)
        g = gs + rng.randint(0, 2)
        ip = round(gs * rng.uniform(5.9, 7.4) * (0.9 + 0.15 * quality))
    elif role == "C":
        g = rng.randint(58, 70)
        gs = 0
        ip = round(g * rng.uniform(1.2, 1.5))
    else:
        g = rng.randint(32, 62)
        gs = rng.choice([0, 0, 0, 1, 2, 3])
        ip = round(g * rng.uniform(1.1, 1.8) + gs * 4)
    bf = ip * 3 + ip * 1.3
    h = round(bf * 0.233 / quality ** 0.6 * rng.uniform(0.93, 1.07))
    bb = round(bf * ERA["bb"] / quality ** 0.5 * rng.uniform(0.7, 1.35))
    so = round(bf * ERA["so"] * quality ** 1.2 * rng.uniform(0.7, 1.4))
    hr = round(bf * ERA["hr"] / quality ** 0.7 * rng.uniform(0.75, 1.25))
    d = round(h * rng.uniform(0.17, 0.21))
    t = round(h * rng.uniform(0.015, 0.03))
    runs9 = (h * 0.5 + bb * 0.33 + hr * 1.4 + d * 0.3) * 9 / max(ip, 1) * 0.57
    era = round(runs9 * 100 * rng.uniform(0.92, 1.08))
    decisions = round(ip / (8.3 if role == "S" else 11.0))
    wpct = min(0.75, max(0.25, 0.5 + (4.0 - era / 100.0) * 0.08 + rng.uniform(-0.08, 0.08)))
    w = round(decisions * wpct)
    l = decisions - w
    sv = rng.randint(28, 42) if role == "C" else (rng.randint(0, 6) if role == "R" else 0)
    return dict(ip=ip, h=h, d=d, t=t, hr=hr, bb=bb, so=so, era=era, w=w, l=l, sv=sv, g=g, gs=gs)


def write_pitcher(name, p, hand, rng, league, role):
    line = new_line()
    num(line, 7, 2, 1)
    put(line, 10, name[:18].ljust(18))
    num(line, 28, 3, p["ip"])
    num(line, 32, 3, p["h"])
    num(line, 36, 3, p["d"])
    num(line, 40, 3, p["t"])
    num(line, 44, 3, p["hr"])
    num(line, 48, 3, p["bb"])
    put(line, 51, rng.choice("EFGHHIJ"))
    num(line, 52, 3, p["so"])
    num(line, 56, 3, p["era"])
    put(line, 60, hand)
    num(line, 62, 3, p["w"])
    num(line, 65, 3, p["l"])
    num(line, 68, 3, p["sv"])
    num(line, 72, 3, p["g"])
    num(line, 76, 3, p["gs"])
    # The pitcher's own batting: regular turns at bat in the league without the DH.
    if league == "N":
        ab = round(p["gs"] * 2.1 + p["g"] * 0.15) if role == "S" else rng.randint(0, 8)
    else:
        ab = rng.randint(0, 4)
    grade = rng.choice("BCCDDDE")
    avg = {"A": 0.24, "B": 0.2, "C": 0.16, "D": 0.13, "E": 0.09}[grade]
    hits = round(ab * avg * rng.uniform(0.7, 1.3))
    put(line, 81, grade)
    num(line, 83, 3, ab)
    num(line, 87, 3, hits)
    num(line, 91, 2, 1 if ab > 40 and rng.random() < 0.3 else 0)
    num(line, 94, 3, round(ab * 0.05))
    num(line, 98, 3, round(ab * 0.38))
    return "".join(line).rstrip()


# Batting order by position: leadoff centre fielder, table-setting second baseman, the
# power in the middle, the catcher and shortstop at the bottom.
ORDER_A = [8, 4, 9, 3, 10, 5, 7, 2, 6]
ORDER_N = [8, 4, 9, 3, 5, 7, 2, 6, 1]


def talent_for(rng, pos, slot, regular):
    t = dict(
        bat=rng.uniform(0.92, 1.1),
        power=rng.uniform(0.4, 1.0),
        eye=rng.uniform(0.8, 1.2),
        contact=rng.uniform(0.85, 1.15),
        speed=rng.randint(2, 7),
    )
    if slot in (3, 4, 5):
        t["power"] = rng.uniform(1.3, 2.1)
        t["bat"] = rng.uniform(1.0, 1.12)
        t["speed"] = rng.randint(2, 5)
    if slot in (1, 2):
        t["speed"] = rng.randint(6, 9)
        t["eye"] = rng.uniform(1.0, 1.3)
        t["power"] = rng.uniform(0.3, 0.7)
    if pos in (2, 6) and slot >= 7:
        t["bat"] = rng.uniform(0.86, 0.98)
        t["power"] = rng.uniform(0.3, 0.8)
    if not regular:
        t["bat"] *= rng.uniform(0.9, 0.98)
        t["power"] *= rng.uniform(0.6, 1.0)
    return t


def make_team(rng, league, spec, year):
    fname, nick, city, color, pe, division = spec
    roster = Roster(rng)
    lines = []
    team_name = (year[2:] + " " + nick)[:12].ljust(12)
    header = new_line()
    put(header, 1, "*")
    put(header, 2, league)
    put(header, 10, division)
    put(header, 11, year)
    put(header, 13, team_name)
    put(header, 26, city[:34])
    put(header, 65, "SB ")
    put(header, 68, "CS ")
    lines.append("; " + city + " " + nick + ", " + year + " - sample league team file")
    lines.append("".join(header).rstrip())

    staff_roles = ["S"] * 5 + ["C"] + ["R"] * rng.choice([4, 5])
    qualities = [rng.uniform(1.05, 1.22)] + [rng.uniform(0.9, 1.1) for _ in range(4)]
    qualities += [rng.uniform(1.05, 1.25)] + [rng.uniform(0.82, 1.05) for _ in staff_roles[6:]]
    pitchers = []
    for role, q in zip(staff_roles, qualities):
        hand = rng.choice("RRRL")
        pitchers.append((roster.name(), pitcher_line(rng, role, q, league), hand, role))

    order = ORDER_A if league == "A" else ORDER_N
    bench_count = 5 if league == "A" else 6
    platoon_slot = rng.choice([s for s, p in enumerate(order, 1) if p in (3, 7, 9)])
    for slot, pos in enumerate(order, 1):
        if pos == 1:
            # The pitcher's turn in the order: a place holder that the game's starter takes. It
            # names nobody of the staff, so no pitcher counts as a two-way player.
            bat = dict(ab=0, h=0, d=0, t=0, hr=0, bb=0, so=0)
            lines.append(write_batter(1, "Pitcher", bat, "R", rng, slot, 0, 0, 1))
            continue
        talent = talent_for(rng, pos, slot, True)
        pa = rng.randint(560, 690) if slot <= 6 else rng.randint(450, 580)
        platoon = " "
        if slot == platoon_slot:
            pa = rng.randint(400, 470)
            platoon = "1"
        bat = batter_line(rng, talent, pa)
        hand = rng.choice("RRRLLS") if platoon == " " else "L"
        games = min(162, round(pa / 4.1))
        extra = []
        if pos in (4, 6) and rng.random() < 0.5:
            extra = [(6 if pos == 4 else 4, rng.randint(3, 20))]
        if pos in (7, 9) and rng.random() < 0.6:
            extra = [(9 if pos == 7 else 7, rng.randint(5, 30))]
        if pos == 10:
            extra = [(3, rng.randint(5, 25))]
        lines.append(write_batter(pos, roster.name(), bat, hand, rng, slot, games,
                                  rng.uniform(-1, 1), talent["speed"], extra, platoon,
                                  pos_games=(games - 5 if pos == 10 else None)))
        if pos == 10:
            # The designated hitter: few games in the field.
            pass

    for name, p, hand, role in pitchers:
        # Written after the league's pitching is matched to its batting (see main).
        lines.append(("P", name, p, hand, role))
    lines.append("*  end of the pitching staff")

    bench_pos = [2, 6, 4, 7, 3, 9][:bench_count]
    platoon_pos = order[platoon_slot - 1]
    bench_pos[-1] = platoon_pos
    for i, pos in enumerate(bench_pos):
        talent = talent_for(rng, pos, 9, False)
        pa = rng.randint(90, 260)
        platoon = "1" if i == len(bench_pos) - 1 else " "
        if platoon == "1":
            pa = rng.randint(200, 280)
        bat = batter_line(rng, talent, pa)
        hand = "R" if platoon == "1" else rng.choice("RRLS")
        games = round(pa / 2.6)
        extra = {2: [(3, rng.randint(1, 8))], 6: [(4, rng.randint(8, 25)), (5, rng.randint(3, 15))],
                 4: [(5, rng.randint(5, 20)), (6, rng.randint(2, 10))], 7: [(8, rng.randint(5, 25)), (9, rng.randint(5, 20))],
                 3: [(7, rng.randint(2, 12))], 9: [(7, rng.randint(4, 20)), (3, rng.randint(1, 10))]}[pos]
        lines.append(write_batter(pos, roster.name(), bat, hand, rng, 9, games,
                                  rng.uniform(-1, 1), talent["speed"], extra, platoon,
                                  pos_games=round(games * 0.7)))

    option = f"*WL={city}, COL={color}, PE={pe}, LOGO=LOGOS\\{fname}.PNG"
    if fname in PARK_PHOTO:
        option += f", PH={PARK_PHOTO[fname]}"
    lines.append(option)
    return fname, lines, pitchers


def league_line(league, pitchers_all, teams):
    ip = sum(p["ip"] for p in pitchers_all)
    tot = {k: sum(p[k] for p in pitchers_all) for k in ("h", "d", "t", "hr", "bb", "so")}
    line = new_line()
    put(line, 1, YEAR)
    put(line, 5, league)
    num(line, 11, 6, ip)
    num(line, 18, 6, tot["h"])
    num(line, 25, 6, tot["d"])
    num(line, 32, 6, tot["t"])
    num(line, 39, 6, tot["hr"])
    num(line, 46, 6, tot["bb"])
    num(line, 53, 6, tot["so"])
    num(line, 60, 6, teams)
    put(line, 67, "0.0000".rjust(6))
    num(line, 74, 3, 100)
    return "".join(line).rstrip()


CONFIG_HEAD = """M-MODE-SOUND=Y
M-MODE-DELAY=3
FIREWORKS=Y
DISPLAY-FATIGUE=Y
FIELD-PHOTO=fieldpic1.jpg
REGULATION-INNINGS=9
COLOR-SCHEME=5
REFRESH-STANDINGS=20
PARK-EFFECTS=Y
ALTERNATE-FONT=N
DEADBALL-ADJ=Y
HOME-FIELD-FACTOR=3
OUT-OF-POSITION-MSG=Y
HILITE         5      3      7      4      2     14     20
"""


def batting_totals(lines):
    """Sums the batting lines of a team (the pitcher's turn in the order left out)."""
    tot = dict(pa=0, h=0, d=0, t=0, hr=0, bb=0, so=0)
    for line in lines:
        if not isinstance(line, str) or not line or line[0] in ";*":
            continue
        row = line.ljust(100)
        if int(row[6:8]) == 1:
            continue
        field = lambda a, b: int(row[a - 1:b].strip() or 0)
        tot["pa"] += field(28, 30) + field(48, 50)
        for key, (a, b) in dict(h=(32, 34), d=(36, 38), t=(40, 42), hr=(44, 46), bb=(48, 50), so=(52, 54)).items():
            tot[key] += field(a, b)
    return tot


def match_pitching(teams):
    """Scales the league's pitching lines so that their rates per batter faced are the rates
    per plate appearance of the league's batters: then the league-average line made from the
    pitching totals describes the batters too, and each player's line is reproduced."""
    bat = dict(pa=0, h=0, d=0, t=0, hr=0, bb=0, so=0)
    staff = []
    for _, lines in teams:
        for k, v in batting_totals(lines).items():
            bat[k] += v
        staff += [line[2] for line in lines if not isinstance(line, str)]
    bf = sum(p["ip"] * 3 + p["h"] + p["bb"] for p in staff)
    for key in ("h", "d", "t", "hr", "bb", "so"):
        have = sum(p[key] for p in staff) / bf
        want = bat[key] / bat["pa"]
        for p in staff:
            p[key] = round(p[key] * want / have)
    for p in staff:
        runs9 = (p["h"] * 0.5 + p["bb"] * 0.33 + p["hr"] * 1.4 + p["d"] * 0.3) * 9 / max(p["ip"], 1)
        p["era"] = round(runs9 * 57)
    return staff



SCHEDULE_SEED = 1987
RECORD_LENGTH = 210   # seven game slots a date
SLOTS = 7


def round_robin(teams):
    """The circle method: len(teams) - 1 rounds in which every team plays once."""
    ring = list(teams)
    rounds = []
    for _ in range(len(ring) - 1):
        half = len(ring) // 2
        rounds.append([(ring[i], ring[-1 - i]) for i in range(half)])
        ring = [ring[0]] + [ring[-1]] + ring[1:-1]
    return rounds


def schedule_rounds(teams, count, rng):
    """count rounds of three-game series; the home side of each series is the team with fewer
    home series so far (ties to the one that was away when the two last met)."""
    base = round_robin(teams)
    home_series = {t: 0 for t in teams}
    last_home = {}
    rounds = []
    while len(rounds) < count:
        for pairs in base:
            if len(rounds) == count:
                break
            games = []
            for a, b in pairs:
                if home_series[a] != home_series[b]:
                    home = a if home_series[a] < home_series[b] else b
                else:
                    home = b if last_home.get(frozenset((a, b))) == a else a
                away = b if home == a else a
                home_series[home] += 1
                last_home[frozenset((a, b))] = home
                games.append((away, home))
            rng.shuffle(games)
            rounds.append(games)
    # Even out what the greedy choice left: a team with a home series too many gives one to an
    # opponent with one too few.
    target = count // 2
    for _ in range(1000):
        over = [t for t in teams if home_series[t] > target]
        if not over:
            break
        t = over[0]
        flipped = False
        for want in (lambda o: home_series[o] < target, lambda o: home_series[o] == target):
            for games in rounds:
                for i, (away, home) in enumerate(games):
                    if home == t and want(away):
                        games[i] = (home, away)
                        home_series[t] -= 1
                        home_series[away] += 1
                        flipped = True
                        break
                if flipped:
                    break
            if flipped:
                break
    return rounds, home_series


def date_text(day):
    """Day 0 is April 6 of the season's year; "MM/DD/YY"."""
    months = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    n = day + 31 + 28 + 31 + 5  # days before April 6
    month = 0
    while n >= months[month]:
        n -= months[month]
        month += 1
    return "%02d/%02d/%s" % (month + 1, n + 1, YEAR[2:])


def slot(visitor, home, options=""):
    return visitor.ljust(8)[:8] + home.ljust(8)[:8] + options.ljust(12)[:12]


def make_schedule():
    rng = random.Random(SCHEDULE_SEED)
    teams = [spec[0] for specs in LEAGUES.values() for spec in specs]
    rounds, home_series = schedule_rounds(teams, 54, rng)
    if sorted(set(home_series.values())) != [27]:
        raise SystemExit("schedule: home series not balanced: %r" % home_series)
    doubleheader_rounds = {5, 14, 23, 33, 41, 50}
    days = {}  # day number -> list of slots
    day = 0
    for r, games in enumerate(rounds):
        for k in range(3):
            for g, (away, home) in enumerate(games):
                if r in doubleheader_rounds and g == 0:
                    # The series' last two games on its second day; the two rest on the third.
                    if k == 1:
                        days.setdefault(day + k, []).append(slot(away, home, "/N:2"))
                    elif k == 0:
                        days.setdefault(day + k, []).append(slot(away, home))
                else:
                    days.setdefault(day + k, []).append(slot(away, home))
        day += 3
        if r == 29:
            day += 3  # the all-star break
        elif r % 4 == 3:
            day += 1  # an off day for every team
    header = "D " + "\0" * 8
    header = header.ljust(RECORD_LENGTH)
    out = [header]
    games = {t: 0 for t in teams}
    home_games = {t: 0 for t in teams}
    for d in sorted(days):
        slots = days[d]
        assert len(slots) <= SLOTS
        out.append(("  " + date_text(d) + "".join(slots)).ljust(RECORD_LENGTH))
        for s in slots:
            n = 2 if "/N:2" in s else 1
            games[s[:8].strip()] += n
            games[s[8:16].strip()] += n
            home_games[s[8:16].strip()] += n
    if set(games.values()) != {162} or set(home_games.values()) != {81}:
        raise SystemExit("schedule: games %r home %r" % (games, home_games))
    with open(os.path.join(OUT, "SAMPLE.SCH"), "wb") as f:
        f.write("".join(out).encode("latin-1"))


def main():
    rng = random.Random(SEED)
    league_lines = []
    used_last = set()
    extra_last = [name for name in EXTRA_LAST if name not in LAST]
    for league, specs in LEAGUES.items():
        teams = []
        for spec in specs:
            fname, lines, _ = make_team(rng, league, spec, YEAR)
            teams.append((fname, lines))
        staff = match_pitching(teams)
        for fname, lines in teams:
            text = [line if isinstance(line, str) else write_pitcher(line[1], line[2], line[3], rng, league, line[4])
                    for line in lines]
            text = unique_last_names(text, used_last, extra_last)
            with open(os.path.join(OUT, fname + ".DAT"), "w", newline="\n") as f:
                f.write("\n".join(text) + "\n")
        league_lines.append(league_line(league, staff, len(specs)))
    with open(os.path.join(OUT, "BASEBALL.CFG"), "w", newline="\n") as f:
        f.write(CONFIG_HEAD)
        for line in league_lines:
            f.write(line + "\n")
    series = [
        "/V:HARBOR /H:REDFIELD /N:3",
        "/V:BAYSIDE /H:NORTHGAT /N:3",
        "/V:IRONTON /H:CEDAR /N:2",
        "/V:RIVERTON /H:SUMMIT /N:2",
    ]
    with open(os.path.join(OUT, "SAMPLE.SER"), "w", newline="\n") as f:
        f.write("\n".join(series) + "\n")
    make_schedule()


if __name__ == "__main__":
    main()
