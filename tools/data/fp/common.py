"""Shared helpers of the vocational-training data generators.

Every data file of the program is Windows-1252 text with CR LF line ends.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join(ROOT, "data", "rumbora22_23")
LANG = os.path.join(DATA, "cas")

sys.path.insert(0, os.path.dirname(HERE))
from comprobador import checker_main  # noqa: E402,F401  (the rule checkers' command line)


def write_lines(path, lines):
    """Write lines as cp1252 with CR LF; refuse characters cp1252 lacks."""
    for n, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            raise ValueError("%s line %d holds a line break" % (path, n))
        try:
            line.encode("cp1252")
        except UnicodeEncodeError as e:
            raise ValueError("%s line %d: %s" % (path, n, e))
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read_lines(path):
    """Read a data file back the way the program does (cp1252, CR LF or LF)."""
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("cp1252")
    if text.endswith("\n"):
        text = text[:-1]
    if text == "":
        return []
    return [l[:-1] if l.endswith("\r") else l for l in text.split("\n")]


def fit(text, width):
    """Pad or cut text to exactly width characters."""
    return (text + " " * width)[:width]


def warn(msg):
    sys.stderr.write("warning: " + msg + "\n")

