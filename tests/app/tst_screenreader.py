#!/usr/bin/python3
"""Reads the real window as a screen reader does, over AT-SPI.

    tst_screenreader.py VORLAN DEMO_SERVER

starts the demo server and the program pointed at it under
`xvfb-run -a dbus-run-session` with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and
reads the accessibility tree with pyatspi (as Orca reads it): on the About
page the window's role and name, Start named and pressable, the hidden draw
tab absent, the radio groups and the detail grid's headers; then it presses
Start through AT-SPI's action interface and, on the draw page, reads the
match grid's column count and headers. It prints both trees.

Runs with Debian's python3, where python3-pyatspi lives. Anything it needs
that is missing fails it; it never skips. Everything it starts runs in a
process group of its own, which it ends on every path.
"""

import importlib.util
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DISPLAY_FAILED = 75  # the inner run's exit: Xvfb lost a race for its display
TIMEOUT = 90  # seconds for one run, start to end
TRIES = 3

EXPECTED_MATCH_HEADERS = ["Sport", "#", "Date", "Time", "Home", "Away", "Pool 1", "Pool X", "Pool 2",
                          "Book 1", "Book X", "Book 2", "DBB"]
EXPECTED_DETAIL_HEADERS = ["Method", "1,%", "X,%", "2,%", "Count"]
BOOKMAKERS = ["FonBet", "MarathonBet", "1XBet"]
PICK_BOXES = ["One Bets Bookmaker", "Double Bets Bookmaker", "One Bets Pool", "Double Bets Pool",
              "All One Bets", "All Double Bets"]
DEMO_ROWS = 15  # tools/demo-server/make_draws.py
DEMO_FIRST_HOME = "Зенит"


class Stop(Exception):
    """A signal asked us to stop; unwinding runs every clean-up."""


def on_signal(signum, _frame):
    raise Stop(f"signal {signum}")


def missing_tools():
    missing = [tool for tool in ("xvfb-run", "Xvfb", "xauth", "dbus-run-session", "dbus-daemon")
               if shutil.which(tool) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    # Found, not imported: importing it here, outside the test's own D-Bus
    # session, would go looking for the desktop's.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def end_group(process):
    """Ends the process group the run started, whatever is left in it."""
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            try:
                os.killpg(process.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)


def outer(vorlan, demo_server):
    missing = missing_tools()
    if missing:
        print("tst_screenreader: missing: " + ", ".join(missing) + " (scripts/setup.sh installs them)")
        return 1
    for path in (vorlan, demo_server):
        if not os.access(path, os.X_OK):
            print(f"tst_screenreader: not a program: {path}")
            return 1
    for attempt in range(1, TRIES + 1):
        # A random first display number: parallel xvfb-run -a calls all
        # starting at 99 race for it. No reset: the AT-SPI bus launcher's
        # short visit to the display would otherwise reset it under the
        # program as it connects.
        command = ["xvfb-run", "-a", "-n", str(random.randint(100, 999)), "-s", "-screen 0 1280x1024x24 -noreset",
                   "dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                   vorlan, demo_server]
        process = subprocess.Popen(command, start_new_session=True)
        try:
            code = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            print(f"tst_screenreader: no end after {TIMEOUT} s")
            code = 1
        finally:
            end_group(process)
        if code != DISPLAY_FAILED:
            return code
        print(f"tst_screenreader: the display was taken (try {attempt} of {TRIES})")
    return 1


# ---- inside Xvfb and the D-Bus session ----------------------------------

def states_of(acc):
    import pyatspi
    states = acc.getState()
    return {name for state, name in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_CHECKED, "checked"),
                                     (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_FOCUSABLE, "focusable"))
            if states.contains(state)}


def action_names(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def table_of(acc):
    try:
        return acc.queryTable()
    except NotImplementedError:
        return None


def headers_of(table):
    names = []
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        names.append(header.name if header is not None else None)
    return names


def dump(acc, depth=0, lines=None):
    """The tree as lines: role, name, states, actions, a table's size and
    headers; a table's cells are left out."""
    if lines is None:
        lines = []
    line = "  " * depth + f"[{acc.getRoleName()}] \"{acc.name}\""
    description = acc.description.replace("\n", " / ")
    if description:
        line += f" ({description[:60]}{'…' if len(description) > 60 else ''})"
    states = sorted(states_of(acc) - {"focusable"})
    if states:
        line += " " + " ".join(states)
    actions = action_names(acc)
    if actions:
        line += " actions: " + ", ".join(actions)
    lines.append(line)
    table = table_of(acc)
    if table is not None:
        lines.append("  " * (depth + 1) + f"{table.nRows} rows x {table.nColumns} columns: "
                     + " | ".join(str(h) for h in headers_of(table)))
        return lines
    for child in children(acc):
        dump(child, depth + 1, lines)
    return lines


def walk(acc):
    yield acc
    if table_of(acc) is not None:
        return
    for child in children(acc):
        yield from walk(child)


def find(root, role, name=None):
    return [acc for acc in walk(root) if acc.getRoleName() == role and (name is None or acc.name == name)]


def wait_for(what, check, seconds):
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise RuntimeError(f"no {what} after {seconds} s")
        time.sleep(0.1)


def read_about_page(window, failures):
    if window.getRoleName() != "frame" or window.name != "Vorlan":
        failures.append(f"the window is [{window.getRoleName()}] \"{window.name}\", not [frame] \"Vorlan\"")
    start = [b for b in find(window, "push button", "Start") if "showing" in states_of(b)]
    if not start:
        failures.append("no Start button shown")
    elif not any(name.lower() == "press" for name in action_names(start[0])):
        failures.append(f"Start can't be pressed: actions {action_names(start[0])}")
    tabs = [t.name for t in find(window, "page tab")]
    if tabs != ["About"]:
        failures.append(f"tabs {tabs}, not only About: the hidden draw tab is there")
    for button in find(window, "push button"):
        if not button.name:
            failures.append(f"a button without a name, in \"{button.parent.name}\"")
    for acc in walk(window):
        if "<" in acc.description:
            failures.append(f"\"{acc.name}\" has a description in markup: {acc.description[:40]}")
    for group, boxes in (("Bookmaker", BOOKMAKERS), ("Pick column", PICK_BOXES)):
        holders = [acc for acc in walk(window)
                   if acc.name == group and [c.getRoleName() for c in children(acc)] == ["radio button"] * len(boxes)]
        if not holders or [c.name for c in children(holders[0])] != boxes:
            failures.append(f"no group \"{group}\" holding {boxes}")
        else:
            radios = [acc.parent.name for acc in walk(window) if acc.getRoleName() == "radio button"
                      and acc.name in boxes]
            if radios != [group] * len(boxes):
                failures.append(f"the boxes of \"{group}\" are not all in it: {radios}")
    detail = find(window, "table", "Method rows of the clicked match")
    if not detail:
        failures.append("no detail grid")
    else:
        table = table_of(detail[0])
        if table.nRows != 0 or headers_of(table) != EXPECTED_DETAIL_HEADERS:
            failures.append(f"detail grid at start: {table.nRows} rows, headers {headers_of(table)}")
    return start[0] if start else None


def read_draw_page(window, failures):
    tabs = [t.name for t in find(window, "page tab")]
    if tabs != ["FonBet"]:
        failures.append(f"tabs {tabs} on the draw page, not only FonBet")
    table = table_of(find(window, "table", "Matches of the draw")[0])
    if table.nColumns != len(EXPECTED_MATCH_HEADERS):
        failures.append(f"the match grid reports {table.nColumns} columns, not {len(EXPECTED_MATCH_HEADERS)}")
    if headers_of(table) != EXPECTED_MATCH_HEADERS:
        failures.append(f"the match grid's headers: {headers_of(table)}")
    if table.nRows != DEMO_ROWS:
        failures.append(f"the match grid has {table.nRows} rows, not {DEMO_ROWS}")
    home = EXPECTED_MATCH_HEADERS.index("Home")
    cell = table.getAccessibleAt(0, home) if table.nRows else None
    if cell is None or cell.name != DEMO_FIRST_HOME:
        failures.append(f"the first row's Home reads {cell.name if cell else None!r}, not {DEMO_FIRST_HOME!r}")


def inner(vorlan, demo_server):
    import pyatspi

    failures = []
    started = []
    work = tempfile.mkdtemp(prefix="vorlan-screenreader-")
    try:
        server = subprocess.Popen([demo_server, "--port", "0"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        started.append(server)
        url = server.stdout.readline().strip()
        if not url.startswith("http://127.0.0.1:"):
            print(f"tst_screenreader: the demo server said {url!r}")
            return 1

        # The program's settings in a folder of its own: never the user's.
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=runtime)
        errors_path = os.path.join(work, "stderr.txt")
        with open(errors_path, "w") as errors:
            program = subprocess.Popen([vorlan, "--server", url], env=env, stderr=errors)
        started.append(program)

        def application():
            if program.poll() is not None:
                raise RuntimeError(f"vorlan ended with {program.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                if app is not None and app.get_process_id() == program.pid and app.childCount > 0:
                    return app
            return None

        try:
            app = wait_for("window over AT-SPI", application, 30)
        except RuntimeError as error:
            with open(errors_path) as errors:
                said = errors.read()
            print(f"tst_screenreader: {error}\n{said}")
            return DISPLAY_FAILED if "could not connect to display" in said else 1
        window = app.getChildAtIndex(0)

        about = dump(window)
        print("---- About page ----")
        print("\n".join(about))
        start = read_about_page(window, failures)

        if start is not None:
            action = start.queryAction()
            action.doAction([n.lower() for n in action_names(start)].index("press"))

            def draw_page():
                app.clear_cache()
                tables = find(window, "table", "Matches of the draw")
                shown = tables and "showing" in states_of(tables[0])
                return shown and table_of(tables[0]).nRows > 0

            wait_for("draw page", draw_page, 30)
            print("---- Draw page, after Start pressed over AT-SPI ----")
            print("\n".join(dump(window)))
            read_draw_page(window, failures)

        with open(errors_path) as errors:
            warnings = [line for line in errors.read().splitlines()
                        if "ccessib" in line or "cellAt" in line or "invalid index" in line]
        for line in dict.fromkeys(warnings):
            failures.append(f"vorlan warned ({warnings.count(line)} times): {line}")
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(work, ignore_errors=True)

    for failure in failures:
        print("FAIL: " + failure)
    print(f"tst_screenreader: {'FAILED' if failures else 'passed'}")
    return 1 if failures else 0


def main(argv):
    sys.stdout.reconfigure(line_buffering=True)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, on_signal)
    try:
        if len(argv) == 4 and argv[1] == "--inner":
            return inner(argv[2], argv[3])
        if len(argv) == 3:
            return outer(os.path.abspath(argv[1]), os.path.abspath(argv[2]))
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    except Stop as stop:
        print(f"tst_screenreader: stopped by {stop}")
        return 1
    except Exception as error:  # a failure to read is a failure of the test
        print(f"tst_screenreader: {type(error).__name__}: {error}")
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
