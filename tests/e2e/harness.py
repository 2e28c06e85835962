#!/usr/bin/python3
"""The end-to-end test's harness: the desktop it runs the real zenitrion on
(its own Xvfb, a session D-Bus with the accessibility bus, a headless Weston),
the program seen from outside through AT-SPI and X input events (xdotool),
the actions and checks the tables of e2e_test.py are made of, and the loop
that runs them and reports each check.

Imported by e2e_test.py, which drives the build's program, and by
installed_test.py, which drives the installed one (the package's
autopkgtest); charts.py reads the chart markers off a screenshot.
"""
import collections
import ctypes
import os
import re
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree


WAIT = 5.0  # s, longest wait for one check or one step
START_WAIT = 30.0  # s, for a start: the sanitizer build starts several times slower
PENDING_WAIT = 0.5  # s, a pending check runs after its row's other checks have settled
STAYS_UP = 2.0  # s, a start that fails ends well within this, even under sanitizers
SCREEN = "1024x768x24"
PARKED = ("1000", "740")  # the pointer between clicks: off the window, so no tooltip shows

# Checks of features still to come, by name: reported, not counted as failures.
PENDING = set()


class Failure(Exception):
    pass


class GiveUp(Exception):
    """Raised by a reading that cannot change any more: stop waiting."""


class Role(str):
    """Finds a control by its accessible role instead of its name."""


CITY_LIST = Role("combo box")  # on Linux Qt names a combo box after its current item


# --- processes: each in its own process group, all stopped at the end -----

STARTED = []
_libc = ctypes.CDLL(None)
PR_SET_PDEATHSIG = 1


def _child_setup():
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)  # dies with this test, even by SIGKILL
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # a failed start leaves no core file


def spawn(args, env, **kwargs):
    process = subprocess.Popen(args, env=env, start_new_session=True,
                               preexec_fn=_child_setup, **kwargs)
    STARTED.append(process)
    return process


def stop(process):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)  # also what D-Bus started on its behalf
        except ProcessLookupError:
            pass
        try:
            process.wait(WAIT)
            return
        except subprocess.TimeoutExpired:
            pass


def stop_all():
    while STARTED:
        stop(STARTED.pop())


def read_line(stream, what):
    data, deadline = b"", time.monotonic() + START_WAIT
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise Failure(f"no {what} within {START_WAIT:g} s")
        chunk = os.read(stream, 256)
        if not chunk:
            raise Failure(f"no {what}: the stream ended")
        data += chunk
    return data.decode().strip()


def wait_for(read, expected, timeout):
    """Reads until the value equals expected or time runs out; returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            got = read()
        except GiveUp as error:
            return str(error)
        except Exception as error:  # a D-Bus or X error is a reading too
            got = f"{type(error).__name__}: {error}"
        if got == expected or time.monotonic() >= deadline:
            return got
        time.sleep(0.05)


# --- the desktop: X server, session bus, accessibility bus -------------------

class Desktop:
    def __init__(self, folder):
        self.folder = folder
        self.log = open(os.path.join(folder, "desktop.log"), "wb")
        reader, writer = os.pipe()
        spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", SCREEN, "-nolisten", "tcp"],
              os.environ, pass_fds=(writer,), stdout=self.log, stderr=self.log)
        os.close(writer)
        display = ":" + read_line(reader, "display number from Xvfb")
        # Private runtime folder: the accessibility bus's socket lands there, not
        # in the user's home; accessibility settings stay in memory.
        self.env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=folder,
                        GSETTINGS_BACKEND="memory")
        self.env.pop("WAYLAND_DISPLAY", None)
        bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                    self.env, stdout=subprocess.PIPE, stderr=self.log)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "bus address")
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self.env, stdout=subprocess.DEVNULL, check=True, timeout=START_WAIT)
        # AT-SPI finds its bus when first imported, so only now.
        os.environ.update(self.env)
        global pyatspi, X, Xlib
        import pyatspi
        import Xlib.display
        import Xlib.protocol.event
        from Xlib import X
        self.x = Xlib.display.Display(display)

    def run(self, *args):
        return subprocess.run(args, env=self.env, check=True, timeout=WAIT,
                              stdout=subprocess.PIPE).stdout

    def wayland(self):
        """A headless Weston compositor on the same session bus, and the
        environment a Wayland session gives its programs: no X display, no
        platform named for Qt."""
        socket = "wayland-zenitrion"
        spawn(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0"],
              self.env, stdout=self.log, stderr=self.log)
        if wait_for(lambda: os.path.exists(os.path.join(self.folder, socket)), True,
                    START_WAIT) is not True:
            raise Failure("Weston did not start")
        env = dict(self.env, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")
        env.pop("DISPLAY")
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def screenshot(self):
        return Picture(self.run("import", "-window", "root", "-depth", "8", "ppm:-"))


class Picture:
    """A binary PPM (P6, 8 bits per channel) as the X server showed it."""

    def __init__(self, ppm):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if header is None:
            raise Failure(f"not an 8-bit PPM: {ppm[:20]!r}")
        self.width, self.height = int(header[1]), int(header[2])
        self.data = ppm[header.end():]

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])


# --- the program, seen from outside ----------------------------------------

class App:
    def __init__(self, desktop, args=(), env=None, platform="xcb", locale="de_DE.UTF-8"):
        """platform: Qt's platform plugin, or None to let Qt choose as a session does."""
        self.desktop = desktop
        env = dict(desktop.env if env is None else env)
        env.update(LANG=locale, LC_ALL=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.stderr_path = os.path.join(desktop.folder, f"app{len(STARTED)}.err")
        self.process = spawn([BINARY, *args], env, stdout=subprocess.DEVNULL,
                             stderr=open(self.stderr_path, "wb"))
        self.found = {}

    def stderr(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read().strip()

    def exit_code(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return "still running"

    def wait_for_window(self):
        got = wait_for(lambda: self.page(), "page 1, Zurück off, Weiter on", START_WAIT)
        if got != "page 1, Zurück off, Weiter on":
            raise Failure(f"no window within {START_WAIT:g} s: read {got!r};"
                          f" exit code {self.exit_code(0)}; stderr: {self.stderr()!r}")

    def roots(self):
        """The program's applications on the bus: Qt's, and GTK's too when
        the GTK platform theme has loaded GTK."""
        if self.process.poll() is not None:
            raise GiveUp(f"the program has ended, exit code {self.process.returncode};"
                         f" stderr: {self.stderr()[-400:]!r}")
        desktop = pyatspi.Registry.getDesktop(0)
        found = [child for child in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                 if child is not None and child.get_process_id() == self.process.pid]
        if not found:
            raise Failure("not on the accessibility bus")
        return found

    def everything(self):
        queue = self.roots()
        while queue:
            node = queue.pop(0)
            yield node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))

    def find(self, target):
        """The first control with this accessible name (or Role), breadth first."""
        if target not in self.found:
            for a in self.everything():
                if (a.getRoleName() if isinstance(target, Role) else a.name) == target:
                    self.found[target] = a
                    break
            else:
                raise Failure(f"no control {target!r}")
        return self.found[target]

    def has(self, name, state):
        return self.find(name).getState().contains(state)

    def text(self, name):
        return self.find(name).queryText().getText(0, -1)

    def extents(self, name):
        """Where the control is on the screen; only a control that is showing has a place."""
        if not self.has(name, pyatspi.STATE_SHOWING):
            raise Failure(f"{name!r} is not showing")
        box = self.find(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def page(self):
        showing = [n for n, page in ((1, "Eingaben und Ergebnisse"), (2, "Tagbogen und Mondphase"))
                   if self.has(page, pyatspi.STATE_SHOWING)]
        on = {True: "on", False: "off"}
        return (f"page {' and '.join(map(str, showing)) or 'none'}, "
                f"Zurück {on[self.has('Zurück', pyatspi.STATE_ENABLED)]}, "
                f"Weiter {on[self.has('Weiter', pyatspi.STATE_ENABLED)]}")

    def window(self):
        x = self.desktop.x
        pid = x.intern_atom("_NET_WM_PID")
        for window in x.screen().root.query_tree().children:
            owner = window.get_full_property(pid, X.AnyPropertyType)
            if (owner and owner.value[0] == self.process.pid
                    and window.get_attributes().map_state == X.IsViewable):
                return window
        raise Failure("no window on the X server")

    def close(self):
        """Asks the window to close, as a window manager does (WM_DELETE_WINDOW)."""
        x = self.desktop.x
        protocols = x.intern_atom("WM_PROTOCOLS")
        message = Xlib.protocol.event.ClientMessage(
            window=self.window(), client_type=protocols,
            data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        self.window().send_event(message, event_mask=X.NoEventMask)
        x.sync()


# Actions: what a user (xdotool) or a screen reader (AT-SPI) does.

def press(name):  # AT-SPI action, as a screen reader presses a button
    def act(app):
        button = app.find(name)
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
        # Qt answers with an animated click: the button is down at once and
        # clicks when it comes up about 100 ms later.
        if wait_for(lambda: button.getState().contains(pyatspi.STATE_PRESSED), False,
                    WAIT) is not False:
            raise Failure(f"{name!r} stayed down")
    act.__name__ = f"press {name!r}"
    return act


def click(name):  # a real mouse click at the control's centre
    def act(app):
        x, y, w, h = app.extents(name)
        app.desktop.run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1",
                        "mousemove", *PARKED)
    act.__name__ = f"click {name!r}"
    return act


def key_on(name, combination):  # the focus given to a control, then a real key press
    def act(app):
        control = app.find(name)
        control.queryComponent().grabFocus()
        if wait_for(lambda: control.getState().contains(pyatspi.STATE_FOCUSED), True,
                    WAIT) is not True:
            raise Failure(f"{name!r} did not take the focus")
        keys(combination)(app)
    act.__name__ = f"key {combination} on {name!r}"
    return act


def keys(combination):  # a real key press, the window having the input focus
    def act(app):
        app.window().set_input_focus(X.RevertToParent, X.CurrentTime)
        app.desktop.x.sync()
        app.desktop.run("xdotool", "key", "--clearmodifiers", combination)
    act.__name__ = f"key {combination}"
    return act


def choose_city(city):  # open the list with a click, click the city in it
    def act(app):
        click(CITY_LIST)(app)
        if wait_for(lambda: app.find(city).parent.getState().contains(
                pyatspi.STATE_SHOWING), True, WAIT) is not True:
            raise Failure("the city list did not open")
        click(city)(app)
    act.__name__ = f"choose {city!r}"
    return act


def close_window(app):
    app.close()


def resize_window(width, height):  # as a phone's compositor or a dragged edge does
    def act(app):
        app.desktop.run("xdotool", "windowsize", str(app.window().id), str(width), str(height))
    act.__name__ = f"resize to {width} x {height}"
    return act


# Checks: (name, expected, read(app)); a check passes when read returns expected.

def text(name, expected):
    return (f"{name} reads {expected!r}", expected, lambda app: app.text(name))


def page(number):
    expected = f"page {number}, Zurück {'on' if number == 2 else 'off'}, " \
               f"Weiter {'on' if number == 1 else 'off'}"
    return (f"page {number} is showing", expected, lambda app: app.page())


def checked(name, expected):
    return (f"{name} {'checked' if expected else 'unchecked'}", expected,
            lambda app: app.has(name, pyatspi.STATE_CHECKED))


def combo_shows(city):
    return (f"city list shows {city!r}", city, lambda app: app.find(CITY_LIST).name)


def exits_with(code):
    def read(app):
        got = app.exit_code(WAIT)
        return got if got == code else f"{got}; stderr: {app.stderr()[-400:]!r}"
    return (f"exit code {code}", code, read)


def describes(check_name, substring, control=None):
    """The control's (or else some control's) accessible name, description or
    text contains substring."""
    def read(app):
        for a in [app.find(control)] if control else app.everything():
            texts = [a.name, a.description]
            if "Text" in pyatspi.listInterfaces(a):
                texts.append(a.queryText().getText(0, -1))
            if any(substring in t for t in texts):
                return substring
        if not control:
            return "not found"
        read = app.find(control)
        return f"not found; name {read.name!r}, description ending {read.description[-200:]!r}"
    return (check_name, substring, read)


# Each control's tooltip as the stored layout gives it, by accessible name.
# The layout stores no description that repeats a tooltip: a screen reader is
# to read the tooltip as the description (a chart's continues with its
# markers).
LAYOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "TB.ui")


def tooltips():
    """Tooltips by accessible name, of the names that only one control has."""
    found, names = {}, collections.Counter()
    for widget in xml.etree.ElementTree.parse(LAYOUT).iter("widget"):
        texts = {p.get("name"): p.findtext("string") for p in widget.findall("property")}
        names[texts.get("accessibleName")] += 1
        if texts.get("accessibleName") and texts.get("toolTip"):
            found[texts["accessibleName"]] = texts["toolTip"]
    return {name: tip for name, tip in found.items() if names[name] == 1}


def described_by_tooltips():
    """Every control showing that has a tooltip reads it as its description."""
    def read(app):
        checked, wrong = 0, []
        for name, tooltip in tooltips().items():
            try:
                if not app.has(name, pyatspi.STATE_SHOWING):
                    continue
            except Failure:
                continue
            checked += 1
            if not app.find(name).description.startswith(tooltip):
                wrong.append(name)
        if wrong:
            return f"descriptions differ from the tooltips: {wrong}"
        return "read" if checked >= 10 else f"only {checked} controls checked"
    return ("every control showing reads its tooltip as its description", "read", read)


def window_size(expected):
    def read(app):
        geometry = app.window().get_geometry()
        return (geometry.width, geometry.height)
    return (f"window is {expected[0]} x {expected[1]}", expected, read)


def shown_at(name, scale, place):
    """The control lies where the layout puts it, scaled: each edge within a
    pixel of scale times its place in the layout (x, y, width, height)."""
    def read(app):
        x, y, w, h = app.extents(name)
        window = app.window().get_geometry()
        origin = app.window().translate_coords(app.desktop.x.screen().root, 0, 0)
        left, top = x + origin.x, y + origin.y
        edges = (left, top, left + w, top + h)
        want = (place[0] * scale, place[1] * scale, (place[0] + place[2]) * scale,
                (place[1] + place[3]) * scale)
        if all(abs(a - b) <= 1 for a, b in zip(edges, want)) and \
                left + w <= window.width and top + h <= window.height:
            return "in place"
        return f"at {edges}, expected {tuple(round(v, 1) for v in want)}"
    return (f"{name!r} at its place scaled by {scale:.3f}", "in place", read)


# Contrast as WCAG 2 measures it, read off a screenshot: within a control
# (its frame left out) the commonest colour is the background, and the text is
# the pixel that stands out from it most.
LEGIBLE = 4.5
FRAME = 4  # screen pixels at each edge of a control that belong to its frame


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def inside(app, name):
    x, y, w, h = app.extents(name)
    shot = app.desktop.screenshot()
    return [shot.rgb(i, j) for j in range(y + FRAME, y + h - FRAME)
            for i in range(x + FRAME, x + w - FRAME)]


def reads(name):
    def read(app):
        pixels = inside(app, name)
        background = collections.Counter(pixels).most_common(1)[0][0]
        text = max(set(pixels), key=lambda p: contrast(p, background))
        ratio = contrast(text, background)
        return ("legible" if ratio >= LEGIBLE else
                "%.2f:1, #%02x%02x%02x on #%02x%02x%02x" % (ratio, *text, *background))
    return (f"{name!r} reads at {LEGIBLE}:1 or more", "legible", read)


def looks_dark(name):
    def read(app):
        background = collections.Counter(inside(app, name)).most_common(1)[0][0]
        return "dark" if luminance(background) < 0.2 else "light: #%02x%02x%02x" % background
    return (f"{name!r} is dark", "dark", read)


# The program under test, as main() is given it.
BINARY = None


# A start's outcome: "runs", "fails" (no display) or the window's first
# read-out and the exit code after closing it.
def outcome(app, expected):
    if expected == "runs":
        code = app.exit_code(STAYS_UP)
        return "runs" if code == "still running" else f"exit code {code}: {app.stderr()!r}"
    if expected == "fails":
        code = app.exit_code(START_WAIT)
        said = app.stderr().splitlines()
        if code == 217 and len(said) == 1 and said[0].startswith(
                "zenitrion: Das Programm konnte nicht starten: keine Anzeige"):
            return "fails"
        return f"exit code {code}, stderr {app.stderr()!r}"
    app.wait_for_window()
    shown = app.text("Julianisches Datum")
    app.close()
    return f"window with {shown!r}, exit code {app.exit_code(WAIT)}"


def window_picture(app):
    """What the X server shows of the program's window, as a PPM's bytes."""
    geometry = app.window().get_geometry()
    origin = app.window().translate_coords(app.desktop.x.screen().root, 0, 0)
    return app.desktop.run("import", "-window", "root", "-crop",
                           f"{geometry.width}x{geometry.height}+{-origin.x}+{-origin.y}",
                           "-depth", "8", "ppm:-")


# --- running the tables -----------------------------------------------------

class Report:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, where, name, expected, got):
        if name in PENDING:
            state = "PASS (pending: switch it on)" if got == expected else "PENDING"
        else:
            state = "PASS" if got == expected else "FAIL"
            self.passed += got == expected
            self.failed += got != expected
        line = f"{state:5} {where}: {name}"
        if got != expected:
            line += f"\n      expected {expected!r}\n      read     {got!r}"
        print(line, flush=True)

    def error(self, where, error):
        self.failed += 1
        print(f"FAIL  {where}: {error}", flush=True)


def run_session(desktop, report, session, app=None):
    """Runs the rows of a session table in one start of the program."""
    app = app or App(desktop)
    app.wait_for_window()
    for where, actions, checks in session:
        for act in actions:
            try:
                act(app)
            except Exception as error:
                report.error(where, f"{act.__name__} failed: {error}")
        for name, expected, read in checks:
            got = wait_for(lambda: read(app), expected,
                           PENDING_WAIT if name in PENDING else WAIT)
            report.check(where, name, expected, got)


def run_starts(desktop, report, starts):
    """Starts the program once for each row of a table of starts."""
    for where, args, changes, expected in starts:
        env = {k: v for k, v in {**desktop.env, **changes}.items() if v is not None}
        app = App(desktop, args, env)
        try:
            got = outcome(app, expected)
        except Exception as error:
            got = str(error)
        stop(app.process)
        report.check("start", where, expected, got)


def main(parts, binary):
    """Runs each part (desktop, report) on one desktop with the program at
    binary; the exit status."""
    global BINARY
    BINARY = os.path.abspath(binary)
    report = Report()
    folder = tempfile.mkdtemp(prefix="zenitrion-e2e-")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # so that finally runs
    try:
        desktop = Desktop(folder)
        for part in parts:
            try:
                part(desktop, report)
            except Exception as error:
                report.error(part.__name__, f"{type(error).__name__}: {error}")
    except Exception as error:
        report.error("setting up the desktop", f"{type(error).__name__}: {error}")
    finally:
        stop_all()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{report.passed} passed, {report.failed} failed")
    return 1 if report.failed else 0
