#!/usr/bin/python3
"""End-to-end test of the real zenitrion program on a virtual X server and
on a headless Wayland compositor.

Starts its own Xvfb, a session D-Bus with the accessibility bus and the built
binary (platform xcb, German locale, accessibility on), then drives the window
from outside as a user and a screen reader do: AT-SPI actions and real X input
events (xdotool). It reads back the read-out texts through AT-SPI, which page
is showing, and the chart markers in a screenshot of the X server. A second
run under GNOME's dark theme reads the texts' contrast off the screenshot; a
third makes the window as wide as a phone's screen and drives it there; a
fourth starts the program in a headless Weston session as a Wayland client.

    /usr/bin/python3 e2e_test.py build/app/zenitrion build/tests/e2e/e2e_facts.json

The second file holds what the build writes from C++ (tests/e2e/e2e_facts.cpp):
the chart geometry (geometry/charts.h), and the layout's sizes and places and
the markers' colours the tests expect (tests/support).

The harness (harness.py) holds the desktop, the program seen from outside and
the actions and checks; this file holds what is done and what is expected.

Needs Debian's python3 with python3-pyatspi and python3-xlib, and Xvfb,
dbus-daemon, at-spi2-core, xdotool, ImageMagick's import, Weston, Qt's
Wayland and GTK platform plugins. Prints one line
per check and closes with "N passed, M failed"; exits non-zero on a failure.
"""
import sys

import json

import charts
from harness import (
    App, checked, choose_city, click, close_window, combo_shows, described_by_tooltips,
    describes, exits_with, key_on, keys, looks_dark, main, page, press, reads, resize_window,
    run_session, run_starts, shown_at, stop, text, window_picture, window_size)
from start_values import BEFORE_CALCULATION, CALCULATED

if len(sys.argv) != 3:
    sys.exit("usage: e2e_test.py PATH/TO/zenitrion PATH/TO/e2e_facts.json")
with open(sys.argv[2]) as facts_file:
    FACTS = json.load(facts_file)
charts.load(FACTS)
LAYOUT = tuple(FACTS["window"]["layout"])  # the window at rest
PHONE = tuple(FACTS["window"]["phone"])  # a phone's screen, 360 pixels wide
PLACES = FACTS["window"]  # where controls lie at rest, by accessible name
claGoldenrod, claSilver, claYellow = (
    tuple(FACTS["colours"][name]) for name in ("claGoldenrod", "claSilver", "claYellow"))
from charts import DAY_ARC, DIAL, GRID, RING, SKY_DIAL, dial_point, markers, ring_point  # noqa: E402

# Start values (5.5.2018 21:02:52, Leipzig, MEZ): right ascensions of sun and
# moon, hours, and the moon's age, days, as tests/observation/compute_test.cpp
# expects them.
SUN = [dial_point(2.857, DIAL["sun_radius"])]
MOON = [dial_point(19.516, DIAL["moon_radius"])]
AGE = [ring_point(20.395)]
# "TB-Sonne" before any "Berechne" plots the day of MJD 0 at longitude and
# latitude 0. Rows of its 27 hourly dots as worked out when the day arc was
# written (dots 0 and 26 are also in tests/app/tb_test.cpp's
# dayArcPlotsTheCapturedDay). By hand: with no calculation the sun stands at
# its J2000.0 place, declination -23.0 degrees, so over the equator it
# culminates at about 67 degrees: row 128.
DAY_ROWS = [235, 247, 257, 261, 257, 248, 235, 222, 208, 195, 181, 167, 154, 142, 132, 128,
            132, 142, 154, 167, 181, 195, 209, 222, 235, 248, 258]
DOTS = [(GRID["first_column"] + GRID["column_step"] * k, row) for k, row in enumerate(DAY_ROWS)]

# One run of the program, row by row: (what, actions, checks). Read-out texts
# for the start values as tests/app/tb_test.cpp's readOuts expects them.
# Kapstadt's (MEZ unticked) from one run of this program, checked by hand: its
# LST lies 24.3 min before Leipzig's, (18.424055 - 12.347317) / 15 h, the
# longitude entering with the sign the README describes; with that LST and the
# sun's and moon's places (right ascension above, declination 16.43 and -20.18
# degrees) at latitude -33.924869 the altitudes come out -27.7 and -22.3 degrees.
SESSION = [
    ("start", [], [
        page(1), *(text(name, shown) for name, shown in BEFORE_CALCULATION),
        combo_shows("Leipzig"), checked("MEZ", True), described_by_tooltips(),
        markers("sun", SKY_DIAL, SUN, claGoldenrod, present=False),
        markers("moon", SKY_DIAL, MOON, claSilver, present=False)]),
    ("'Next' button", [click("Weiter")], [
        page(2), described_by_tooltips(),
        markers("moon-age marker", RING, AGE, claYellow, present=False),
        markers("hourly sun dots", DAY_ARC, DOTS, claGoldenrod, present=False)]),
    ("'TB-Sonne' before any calculation", [click("TB-Sonne: Tagbogen zeichnen")], [
        markers("hourly sun dots", DAY_ARC, DOTS, claGoldenrod),
        describes("day arc describes its dots", "; 0 h (+1 Tag): Sonnenhöhe -41,0°", DAY_ARC[1])]),
    ("'KS neu' under the day arc", [press("KS neu: Tagbogen leeren")], [
        markers("hourly sun dots", DAY_ARC, DOTS, claGoldenrod, present=False),
        describes("day arc describes no dots", "\nKeine Markierungen.", DAY_ARC[1])]),
    ("Alt+Left", [keys("alt+Left")], [page(1)]),
    ("'Zeitübernahme', Return on 'Berechne'",
     [press("Zeitübernahme"), key_on("Berechne", "Return")], [
        *(text(name, shown) for name, shown in CALCULATED),
        markers("sun", SKY_DIAL, SUN, claGoldenrod),
        markers("moon", SKY_DIAL, MOON, claSilver),
        describes("LED label reads 'Sternzeit : 11:47'", "Sternzeit : 11:47"),
        describes("sky dial describes the sun",
                  "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°", SKY_DIAL[1]),
        describes("sky dial describes the moon",
                  "Mond: Rektaszension 19 h 30 min, Deklination -20,2°", SKY_DIAL[1])]),
    ("'MEZ' unticked, 'Berechne'", [click("MEZ"), press("Berechne")], [
        checked("MEZ", False), text("Sternzeit", "LST: 10:47"),
        text("Sonnenhöhe", "Sonnenhöhe: -4°"), text("Mondhöhe", "Mondhöhe: -41°"),
        text("Julianisches Datum", "2458244,37699")]),
    ("'KS neu' beside the sky dial", [click("KS neu: Himmelsscheibe leeren")], [
        markers("sun", SKY_DIAL, SUN, claGoldenrod, present=False),
        markers("moon", SKY_DIAL, MOON, claSilver, present=False)]),
    ("Kapstadt chosen, 'Berechne'", [choose_city("Kapstadt"), click("Berechne")], [
        combo_shows("Kapstadt"), text("Sternzeit", "LST: 10:22"),
        text("Sonnenhöhe", "Sonnenhöhe: -28°"), text("Mondhöhe", "Mondhöhe: -22°"),
        text("Mondalter", "Mondalter: 20")]),
    ("'Next' button again", [click("Weiter")], [
        page(2), text("Berechnetes Datum", "Datum: 5.5.2018"),
        text("Berechnete Zeit", "Zeit: 21:2:52"),
        text("Berechnete Sonnenhöhe", "Sonnenhöhe: -28°"),
        text("Berechnetes Mondalter", "Mondalter: 20"),
        markers("moon-age marker", RING, AGE, claYellow),
        describes("moon-phase ring describes the moon's age", "Mondalter 20,4 Tage",
                  RING[1])]),
    ("Alt+Left again", [keys("alt+Left")], [page(1)]),
    ("window closed", [close_window], [exits_with(0)]),
]


# On a phone's screen, 360 logical pixels wide, the window shows its whole
# layout scaled down, and the controls are where they are drawn: a real click
# at a control's place as the accessibility bus gives it works, and the
# markers lie where their pictures are drawn.
PHONE_SCALE = min(PHONE[0] / LAYOUT[0], PHONE[1] / LAYOUT[1])
PHONE_SESSION = [
    ("made as wide as a phone's screen", [resize_window(*PHONE)], [
        window_size(PHONE), page(1),
        *(shown_at(name, PHONE_SCALE, PLACES[name])
          for name in ("Berechne", "Weiter", "Himmelsscheibe mit Sonne und Mond"))]),
    ("'Zeitübernahme', 'Berechne' clicked", [click("Zeitübernahme"), click("Berechne")], [
        text("Julianisches Datum", "2458244,37699"), text("Sonnenhöhe", "Sonnenhöhe: -11°"),
        markers("sun", SKY_DIAL, SUN, claGoldenrod),
        markers("moon", SKY_DIAL, MOON, claSilver)]),
    ("'Next' clicked, 'TB-Sonne' clicked", [click("Weiter"), click("TB-Sonne: Tagbogen zeichnen")], [
        page(2), describes("day arc describes its dots", "; 0 h (+1 Tag): Sonnenhöhe", DAY_ARC[1]),
        markers("moon-age marker", RING, AGE, claYellow)]),
    ("grown back to the layout's size", [resize_window(*LAYOUT), click("Zurück")], [
        window_size(LAYOUT), page(1), shown_at("Berechne", 1.0, PLACES["Berechne"])]),
    ("window closed", [close_window], [exits_with(0)]),
]


# GNOME in dark mode: Qt's GTK platform theme with GTK's dark Adwaita theme.
# Every read-out and the tinted buttons must stay legible on the dark palette.
GNOME_DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
DARK_SESSION = [
    ("start with GNOME's dark theme", [], [
        page(1), looks_dark("Eingaben und Ergebnisse"), reads("Titel"), reads("Version")]),
    ("'Zeitübernahme', 'Berechne'", [press("Zeitübernahme"), press("Berechne")], [
        text("Sonnenhöhe", "Sonnenhöhe: -11°"),
        *(reads(name) for name in ("Julianisches Datum", "Sternzeit", "Sonnenhöhe", "Mondhöhe",
                                   "Mondalter", "Datum", "Uhrzeit", "Zeitübernahme", "Berechne",
                                   "KS neu: Himmelsscheibe leeren"))]),
    ("'Next', 'TB-Sonne'", [click("Weiter"), press("TB-Sonne: Tagbogen zeichnen")], [
        page(2),
        *(reads(name) for name in ("Ort des Tagbogens", "Berechnetes Datum", "Berechnete Zeit",
                                   "Berechnete Sonnenhöhe", "Berechnetes Mondalter",
                                   "TB-Sonne: Tagbogen zeichnen", "KS neu: Tagbogen leeren"))]),
    ("window closed", [close_window], [exits_with(0)]),
]

# A Wayland session: the program started as a desktop starts it, a native
# Wayland client, driven and read through the accessibility bus alone.
WAYLAND_SESSION = [
    ("start on Wayland", [], [page(1), *(text(name, shown) for name, shown in BEFORE_CALCULATION)]),
    ("'Zeitübernahme', 'Berechne'", [press("Zeitübernahme"), press("Berechne")], [
        *(text(name, shown) for name, shown in CALCULATED)]),
]


# Whole runs of the program from outside: (what, arguments, environment
# changes, expected outcome). None removes a variable.
SHOWN = "window with 'Juldat', exit code 0"
NO_DISPLAY = {"DISPLAY": None, "QT_QPA_PLATFORM": None, "WAYLAND_DISPLAY": None}
STARTS = [
    ("second start on the same display", [], {}, SHOWN),
    ("unknown arguments are ignored", ["--frobnicate", "x"], {}, SHOWN),
    ("Qt's own -platform argument still works", ["-platform", "offscreen"], NO_DISPLAY, "runs"),
    ("no display: one German line and exit code 217", [], NO_DISPLAY, "fails"),
]

# Starts under which nothing of the window may mirror: Qt's -reverse, and a
# Hebrew desktop, whose Qt translations turn the application right-to-left.
# (what, arguments, locale); each shows the first page as a plain start does,
# pixel for pixel, and the time as it is.
MIRRORING = [
    ("-reverse", ["-reverse"], "de_DE.UTF-8"),
    ("a Hebrew desktop with Qt's translations", [], "he_IL.UTF-8"),
]


def run_main_session(desktop, report):
    run_session(desktop, report, SESSION)


def run_dark_session(desktop, report):
    run_session(desktop, report, DARK_SESSION, App(desktop, env=dict(desktop.env, **GNOME_DARK)))


def run_phone_session(desktop, report):
    run_session(desktop, report, PHONE_SESSION)


def run_wayland_session(desktop, report):
    app = App(desktop, env=desktop.wayland(), platform=None)
    try:
        run_session(desktop, report, WAYLAND_SESSION, app)
    finally:
        stop(app.process)


def run_starts_table(desktop, report):
    run_starts(desktop, report, STARTS)


def run_mirroring_starts(desktop, report):
    plain = App(desktop)
    plain.wait_for_window()
    expected = window_picture(plain)
    stop(plain.process)
    for where, args, locale in MIRRORING:
        app = App(desktop, args, env=dict(desktop.env, LANGUAGE=locale.split("_")[0]),
                  locale=locale)
        try:
            app.wait_for_window()
            report.check(where, "the time reads 21:02:52", "21:02:52", app.text("Uhrzeit"))
            same = window_picture(app) == expected
            report.check(where, "the first page as a plain start shows it", True, same)
        except Exception as error:
            report.error(where, f"{type(error).__name__}: {error}")
        stop(app.process)


if __name__ == "__main__":
    sys.exit(main([run_main_session, run_dark_session, run_phone_session, run_wayland_session,
                   run_starts_table, run_mirroring_starts], sys.argv[1]))
