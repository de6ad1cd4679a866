"""Checks of the shipped pictures, run with the test suite."""
import os
import shutil
import struct
import tempfile
import unittest
import wave

import check
import maps
import motor


class ShippedPictures(unittest.TestCase):
    def test_all_checks_pass_on_the_data_folder(self):
        errors = []
        region, comarca, zone = check.read_puntos(os.path.join(maps.DATA, "puntos3"))
        for r, (x, y) in check.geo.REGION_DOTS.items():
            self.assertEqual(region[y - 1][x - 1], r, f"region dot {r}")
        check.present(region, 19, "region", errors)
        check.present(comarca, 41, "comarca", errors)
        check.present(zone, 28, "Madrid zone", errors)
        for name, grid, count in (("mapa", region, 19), ("mapac", comarca, 41), ("mapam", zone, 28)):
            check.check_map(name, maps.read_bmp(os.path.join(maps.DATA, name)), grid, count, errors)
        check.check_pictures(maps.DATA, errors)
        self.assertEqual(errors, [])

    def test_maps_and_puntos3_are_what_the_generator_makes(self):
        with tempfile.TemporaryDirectory() as out:
            rg, cg, zg = maps.build()
            maps.write_bmp(os.path.join(out, "mapa"), maps.region_picture(rg))
            maps.write_bmp(os.path.join(out, "mapac"), maps.simple_picture(cg, 41))
            maps.write_bmp(os.path.join(out, "mapam"), maps.simple_picture(zg, 28))
            maps.write_puntos(os.path.join(out, "puntos3"), rg, cg, zg)
            for name in ("mapa", "mapac", "mapam", "puntos3"):
                fresh, shipped = maps.geo.slurp(os.path.join(out, name)), maps.geo.slurp(os.path.join(maps.DATA, name))
                self.assertTrue(fresh == shipped, f"{name} differs from a fresh build")

    def test_the_checker_catches_a_moved_area(self):
        # One pixel of a region map that names another region than the
        # picture shows, and a region dot that lands off its region.
        with tempfile.TemporaryDirectory() as out:
            for name in ("puntos3", "mapa", "mapac", "mapam"):
                shutil.copy(os.path.join(maps.DATA, name), out)
            path = os.path.join(out, "puntos3")
            data = bytearray(maps.geo.slurp(path))
            x, y = check.geo.REGION_DOTS[13]  # Madrid's dot
            data[((x - 1) * check.REC + (y - 1)) * 4] = 7
            with open(path, "wb") as f:
                f.write(bytes(data))
            region, _, _ = check.read_puntos(path)
            self.assertEqual(region[y - 1][x - 1], 7)
            errors = []
            check.check_map("mapa", maps.read_bmp(os.path.join(out, "mapa")), region, 19, errors)
            self.assertTrue(any("pixel (114, 89)" in e for e in errors), errors)

    def test_puntos3_has_the_size_the_program_reads(self):
        self.assertEqual(os.path.getsize(os.path.join(maps.DATA, "puntos3")), 714864)

    def test_motor_sound_is_a_short_mono_wave_made_the_same_each_time(self):
        path = os.path.join(maps.DATA, "motor.wav")
        with wave.open(path) as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, 22050))
            self.assertAlmostEqual(w.getnframes() / w.getframerate(), 1.5, places=2)
        with tempfile.TemporaryDirectory() as out:
            fresh = os.path.join(out, "motor.wav")
            motor.main(fresh)
            self.assertEqual(maps.geo.slurp(fresh), maps.geo.slurp(path))


if __name__ == "__main__":
    unittest.main()
