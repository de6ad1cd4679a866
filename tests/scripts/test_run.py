"""The run command checks its arguments before it installs or builds
anything: an argument the program would ignore prints the usage instead.
Started without a display, it ends with the program's exit status (130 on
Ctrl+C) and leaves nothing behind."""
import contextlib
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import tempfile
import time
import unittest

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
RUN = os.path.join(ROOT, "scripts", "run.sh")


def language_indices():
    """The rows of the program's languages table, core/data/idiomas.h, whose
    indices the command line's second argument picks from."""
    with open(os.path.join(ROOT, "core", "data", "idiomas.h"), encoding="ascii") as f:
        return [int(i) for i in re.findall(r'^ *\{(\d+), "', f.read(), re.M)]


def group_members(group):
    """The processes of a process group that still run (a zombie only waits
    for its parent to collect it)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        state, _, pgrp = stat[stat.rindex(")") + 2:].split()[:3]
        if int(pgrp) == group and state != "Z":
            found.append(int(pid))
    return found


def end_group(run):
    """Ends whatever is left of the run command's process group and waits
    until none of it runs. Killing the command alone would leave xvfb-run,
    the virtual screen and the program running, and the screen's folder in
    TMPDIR: TERM lets the command remove what it made, KILL follows."""
    for sig, seconds in ((signal.SIGTERM, 30), (signal.SIGKILL, 10)):
        if run.poll() is not None and not group_members(run.pid):
            return
        with contextlib.suppress(ProcessLookupError):
            os.killpg(run.pid, sig)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if run.poll() is not None and not group_members(run.pid):
                return
            time.sleep(0.05)
    raise AssertionError(f"the run command left processes running: {group_members(run.pid)}")


@contextlib.contextmanager
def running(args, **popen):
    """The run command in a process group of its own, without a display and
    without a runtime folder, with a temporary folder and home of its own;
    however the test ends, the whole group ends and is waited for before
    those folders go. Gives the command and its temporary folder."""
    with tempfile.TemporaryDirectory() as tmp, tempfile.TemporaryDirectory() as home:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        env.update(TMPDIR=tmp, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        run = subprocess.Popen(["bash", RUN, *args], env=env, start_new_session=True, text=True, **popen)
        try:
            yield run, tmp
        finally:
            try:
                end_group(run)
            finally:
                for pipe in (run.stdout, run.stderr):
                    if pipe:
                        pipe.close()


class Arguments(unittest.TestCase):
    def test_unknown_arguments_print_the_usage(self):
        indices = language_indices()
        usage = "Usage: bash scripts/run.sh [A|S|N] [%s]" % "|".join(map(str, indices))
        cases = [
            # arguments, exit status, where the usage goes
            (["--help"], 0, "stdout"),
            (["-h"], 0, "stdout"),
            (["n"], 2, "stderr"),
            (["s", "2"], 2, "stderr"),
            (["N", str(max(indices) + 1)], 2, "stderr"),
            (["N", "a"], 2, "stderr"),
            (["2"], 2, "stderr"),
            (["", "1"], 2, "stderr"),
            (["S", "1", "x"], 2, "stderr"),
        ]
        for args, status, stream in cases:
            with self.subTest(args=args), running(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as (run, _):
                out, err = run.communicate(timeout=60)
                self.assertEqual(run.returncode, status)
                self.assertIn(usage, {"stdout": out, "stderr": err}[stream])
                # Nothing was installed, built or started.
                self.assertNotIn("Starting", out + err)


class _Screen:
    """The virtual screen the run command started, seen through Xlib: the
    focused window and its size, and keys sent to it as a keyboard would."""

    class _Key(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                    ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                    ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
                    ("state", ctypes.c_uint), ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int),
                    ("pad", ctypes.c_long * 24)]

    def __init__(self, display, xauthority):
        os.environ["XAUTHORITY"] = xauthority
        x = self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
        u = ctypes.POINTER(ctypes.c_uint)
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), u, u, u, u]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # The screen starts after the run command said where it would be.
        for _ in range(300):
            self.d = x.XOpenDisplay(display.encode())
            if self.d:
                break
            time.sleep(0.1)
        else:
            raise AssertionError("cannot open display " + display)

    def close(self):
        # Before the screen goes: Xlib ends the process on a lost connection.
        if self.d:
            self.x.XCloseDisplay(self.d)
            self.d = None

    def focus(self):
        """The focused window and its size; (0, 0, 0) while there is none."""
        w, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x.XGetInputFocus(self.d, ctypes.byref(w), ctypes.byref(revert))
        if w.value <= 1:  # None or PointerRoot
            return 0, 0, 0
        root, pos, size, other = ctypes.c_ulong(), ctypes.c_int(), [ctypes.c_uint(), ctypes.c_uint()], ctypes.c_uint()
        self.x.XGetGeometry(self.d, w.value, root, pos, pos, size[0], size[1], other, other)
        return w.value, size[0].value, size[1].value

    def wait_focus(self, test, what):
        for _ in range(300):
            f = self.focus()
            if test(f):
                return f[0]
            time.sleep(0.1)
        raise AssertionError("no window took the focus: " + what)

    def key(self, window, name):
        code = self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(name.encode()))
        for kind, mask in ((2, 1), (3, 2)):  # KeyPress, KeyRelease
            event = self._Key(type=kind, send_event=1, display=self.d, window=window, same_screen=1, keycode=code)
            self.x.XSendEvent(self.d, window, 1, mask, ctypes.byref(event))
        self.x.XFlush(self.d)


@unittest.skipUnless(os.environ.get("RUMBORA_BUILD_DIR"), "the suite names its build folder")
class Stopping(unittest.TestCase):
    """The run command on the suite's own build folder (built already: the
    program is a target of every build), without a display and without a
    runtime folder, in a temporary folder of its own."""

    def start(self):
        # Ctrl+C as a terminal gives it, also when this test was started in
        # the background of a script, which ignores it in what it starts.
        run, self.tmp = self.enterContext(running(
            ["N", "0"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL)))
        shown = ""
        while "Press Ctrl+C" not in shown:
            line = run.stdout.readline()
            if not line:
                self.fail("the run command ended before the program started:\n" + shown)
            shown += line
        display = re.search(r"\(display (:\d+)\)", shown).group(1)
        xauthority = re.search(r"XAUTHORITY=(\S+)", shown).group(1)
        screen = _Screen(display, xauthority)
        self.addCleanup(screen.close)
        # The main window (1024 x 720) takes the focus once the splash is gone.
        main = screen.wait_focus(lambda f: f[1:] == (1024, 720), "the main window")
        return run, screen, main

    def left_behind(self, run):
        """What the ended run left: files in its temporary folder, and
        processes of its group (the virtual screen is told to stop by
        xvfb-run, which does not wait for it)."""
        found = []
        for folder, dirs, files in os.walk(self.tmp):
            found += [os.path.relpath(os.path.join(folder, n), self.tmp) for n in dirs + files]
        for pid in group_members(run.pid):
            with contextlib.suppress(OSError), open(f"/proc/{pid}/comm") as f:
                found.append(f"process {pid} {f.read().strip()}")
        return sorted(found)

    def test_ctrl_c_ends_the_run_with_130_and_leaves_nothing(self):
        run, screen, _ = self.start()
        screen.close()
        # A terminal sends Ctrl+C to the whole process group.
        os.killpg(run.pid, signal.SIGINT)
        self.assertEqual(run.wait(timeout=60), 130)
        self.assertEqual(self.left_behind(run), [])

    def test_a_normal_end_gives_the_programs_status_and_leaves_nothing(self):
        run, screen, main = self.start()
        # Escape asks whether to end; Return answers its default, "Sí".
        screen.key(main, "Escape")
        question = screen.wait_focus(lambda f: f[0] not in (0, main), "the question")
        screen.key(question, "Return")
        screen.close()
        self.assertEqual(run.wait(timeout=60), 0)
        self.assertEqual(self.left_behind(run), [])


if __name__ == "__main__":
    unittest.main()
