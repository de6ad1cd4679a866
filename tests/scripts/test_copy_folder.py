"""The build places the data folder next to the program as an exact copy: a
file changed, added or deleted in the folder is changed, added or deleted in
the copy at the next build, and a copy deleted by hand comes back."""
import os
import shutil
import subprocess
import tempfile
import unittest

LAYER = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "cmake", "RumboraLayer.cmake"))

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(Copia LANGUAGES NONE)
include({layer})
rumbora_copy_folder(copia ${{CMAKE_CURRENT_SOURCE_DIR}}/datos datos "Placing the folder")
"""


def tree(root):
    """Every file under root with its bytes."""
    found = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, root)] = f.read()
    return found


class CopyFolder(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="rumbora-copia-")
        self.addCleanup(shutil.rmtree, self.dir)
        self.src = os.path.join(self.dir, "datos")
        self.build = os.path.join(self.dir, "build")
        self.copy = os.path.join(self.build, "bin", "datos")
        with open(os.path.join(self.dir, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT.format(layer=LAYER))
        self.write("cas/textos", b"uno\r\n")
        self.write("lugar", b"dos\r\n")
        self.write("pdf/est/a.pdf", b"%PDF")
        self.cmake("-S", self.dir, "-B", self.build)

    def write(self, name, data):
        path = os.path.join(self.src, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def cmake(self, *args):
        done = subprocess.run(["cmake", *args], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done.stdout

    def build_copy(self):
        return self.cmake("--build", self.build)

    def test_the_copy_follows_the_folder(self):
        steps = [
            # what changes before the build
            ("first build", lambda: None),
            ("a file changes", lambda: self.write("lugar", b"tres\r\n")),
            ("a file is added", lambda: self.write("cas/nuevo", b"cuatro\r\n")),
            ("a file is deleted", lambda: os.remove(os.path.join(self.src, "pdf", "est", "a.pdf"))),
            ("the first file is deleted", lambda: os.remove(os.path.join(self.src, "cas", "textos"))),
            ("the copy is deleted", lambda: shutil.rmtree(self.copy)),
        ]
        for what, change in steps:
            with self.subTest(what):
                change()
                self.build_copy()
                self.assertEqual(tree(self.copy), tree(self.src))

    def test_a_build_with_nothing_changed_copies_nothing(self):
        self.assertIn("Placing the folder", self.build_copy())
        self.assertNotIn("Placing the folder", self.build_copy())


if __name__ == "__main__":
    unittest.main()
