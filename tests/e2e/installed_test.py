#!/usr/bin/python3
"""The installed zenitrion, started on its own virtual X server and driven
from outside over the accessibility bus as a user and a screen reader do:
the start state, "Zeitübernahme" and "Berechne", the read-outs, and the page
change to the summary and back. The Debian package's test of what it
installs (debian/tests/control), run by autopkgtest:

    /usr/bin/python3 tests/e2e/installed_test.py /usr/bin/zenitrion

Needs what debian/tests/control lists: Debian's python3 with python3-pyatspi
and python3-xlib, Xvfb, dbus-daemon, at-spi2-core and xdotool. Prints one
line per check and closes with "N passed, M failed"; exits non-zero on a
failure.
"""
import sys

from harness import (
    checked, click, close_window, combo_shows, exits_with, keys, main, page, press, run_session,
    text)
from start_values import BEFORE_CALCULATION, CALCULATED, SUMMARY

SESSION = [
    ("start", [], [
        page(1), *(text(name, shown) for name, shown in BEFORE_CALCULATION),
        combo_shows("Leipzig"), checked("MEZ", True)]),
    ("'Zeitübernahme', 'Berechne'", [press("Zeitübernahme"), click("Berechne")], [
        *(text(name, shown) for name, shown in CALCULATED)]),
    ("'Next' button", [click("Weiter")], [
        page(2), *(text(name, shown) for name, shown in SUMMARY)]),
    ("Alt+Left", [keys("alt+Left")], [page(1)]),
    ("window closed", [close_window], [exits_with(0)]),
]


def run_installed_session(desktop, report):
    run_session(desktop, report, SESSION)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: installed_test.py PATH/TO/zenitrion")
    sys.exit(main([run_installed_session], sys.argv[1]))
