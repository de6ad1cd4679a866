"""The run command checks its arguments before it installs or builds
anything: an argument the program would ignore prints the usage instead.
Started without a display, it ends with the program's exit status (130 on
Ctrl+C) and leaves nothing behind."""
import ctypes
import ctypes.util
import os
import re
import signal
import subprocess
import tempfile
import time
import unittest

RUN = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "run.sh")


class Arguments(unittest.TestCase):
    def test_unknown_arguments_print_the_usage(self):
        cases = [
            # arguments, exit status, where the usage goes
            (["--help"], 0, "stdout"),
            (["-h"], 0, "stdout"),
            (["n"], 2, "stderr"),
            (["s", "2"], 2, "stderr"),
            (["N", "4"], 2, "stderr"),
            (["N", "a"], 2, "stderr"),
            (["2"], 2, "stderr"),
            (["", "1"], 2, "stderr"),
            (["S", "1", "x"], 2, "stderr"),
        ]
        for args, status, stream in cases:
            with self.subTest(args=args):
                done = subprocess.run(["bash", RUN, *args], capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, status)
                self.assertIn("Usage: bash scripts/run.sh [A|S|N] [0|1|2|3]", getattr(done, stream))
                # Nothing was installed, built or started.
                self.assertNotIn("Starting", done.stdout + done.stderr)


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
        self.tmp = tempfile.TemporaryDirectory()
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.addCleanup(self.tmp.cleanup)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        env.update(TMPDIR=self.tmp.name, HOME=self.home.name, XDG_CONFIG_HOME=os.path.join(self.home.name, "config"))
        # Ctrl+C as a terminal gives it, also when this test was started in
        # the background of a script, which ignores it in what it starts.
        run = subprocess.Popen(["bash", RUN, "N", "0"], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, start_new_session=True,
                               preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.addCleanup(self.stop, run)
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

    @staticmethod
    def stop(run):
        if run.poll() is None:
            os.killpg(run.pid, signal.SIGTERM)
            try:
                run.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(run.pid, signal.SIGKILL)
                run.wait()
        run.stdout.close()

    def left_behind(self):
        found = []
        for folder, dirs, files in os.walk(self.tmp.name):
            found += [os.path.relpath(os.path.join(folder, n), self.tmp.name) for n in dirs + files]
        return sorted(found)

    def test_ctrl_c_ends_the_run_with_130_and_leaves_nothing(self):
        run, screen, _ = self.start()
        screen.close()
        # A terminal sends Ctrl+C to the whole process group.
        os.killpg(run.pid, signal.SIGINT)
        self.assertEqual(run.wait(timeout=60), 130)
        self.assertEqual(self.left_behind(), [])

    def test_a_normal_end_gives_the_programs_status_and_leaves_nothing(self):
        run, screen, main = self.start()
        # Escape asks whether to end; Return answers its default, "Sí".
        screen.key(main, "Escape")
        question = screen.wait_focus(lambda f: f[0] not in (0, main), "the question")
        screen.key(question, "Return")
        screen.close()
        self.assertEqual(run.wait(timeout=60), 0)
        self.assertEqual(self.left_behind(), [])


if __name__ == "__main__":
    unittest.main()
