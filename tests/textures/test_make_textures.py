#!/usr/bin/env python3
"""Tests of the texture generator. Usage: test_make_textures.py <path of make_textures.py>"""

import filecmp
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
import numpy as np  # noqa: E402

SCRIPT = None


def run(*args):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, SCRIPT, *args], env=env, capture_output=True, text=True)


def load_module():
    spec = importlib.util.spec_from_file_location("make_textures", SCRIPT)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def read_rgb48(path, width, height):
    return np.fromfile(path, dtype="<u2").reshape(height, width, 3)


class ReducedSet(unittest.TestCase):
    """One reduced set, made twice; the reduced set renders every generator."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.first = os.path.join(cls.tmp.name, "a")
        cls.second = os.path.join(cls.tmp.name, "b")
        for out in (cls.first, cls.second):
            res = run("--set", "reduced", "--out", out, "--stamp", os.path.join(out, ".generated-reduced"))
            if res.returncode != 0:
                raise AssertionError(res.stderr)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def names(self):
        return sorted(n for n in os.listdir(self.first) if not n.startswith("."))

    def test_holds_every_name_of_the_table_once(self):
        names = self.names()
        self.assertEqual(len(names), 583)
        self.assertEqual(sum(n.endswith(".dat") for n in names), 186)
        self.assertEqual(sum(n.endswith(".jpg") for n in names), 397)
        bases = [os.path.splitext(n)[0] for n in names]
        self.assertEqual(len(set(bases)), 583)
        # Files per texture set, as the add-on sets declare them.
        for prefix, count in (("2d_", 140), ("cd0_", 42), ("cd2_", 18), ("an_", 215), ("nat_", 10),
                              ("li_", 140), ("gr_", 18)):
            self.assertEqual(sum(b.startswith(prefix) for b in bases), count, prefix)
        self.assertTrue(os.path.exists(os.path.join(self.first, ".generated-reduced")))

    def test_raw_files_have_their_table_size_and_pictures_a_quarter_of_it(self):
        from PIL import Image

        mod = load_module()
        for e in mod.entries():
            jpg = os.path.join(self.first, e.name + ".jpg")
            dat = os.path.join(self.first, e.name + ".dat")
            if max(e.width, e.height) <= 128 or e.name in ("2d_cubes", "nat_snow"):
                self.assertEqual(os.path.getsize(dat), e.width * e.height * 6, e.name)
            else:
                with Image.open(jpg) as im:
                    self.assertEqual(im.size, (e.width // 4, e.height // 4), e.name)
                    self.assertEqual(im.mode, "RGB")

    def test_two_runs_write_identical_bytes(self):
        names = self.names()
        match, mismatch, errors = filecmp.cmpfiles(self.first, self.second, names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))

    def test_each_cube_lies_in_the_top_left_corner_of_its_band(self):
        tex = read_rgb48(os.path.join(self.first, "2d_cubes.dat"), 512, 512)
        for s in range(1, 9):
            band = tex[64 * (s - 1):64 * s, :, 0]
            n = 2 + 4 * s
            inside = band[:n, :n]
            self.assertGreater(np.count_nonzero(inside), n * n // 3, s)
            outside = band.copy()
            outside[:n, :n] = 0
            self.assertEqual(np.count_nonzero(outside), 0, s)

    def test_every_flake_cell_has_green_and_shapes_stay_in_their_class_margin(self):
        tex = read_rgb48(os.path.join(self.first, "nat_snow.dat"), 576, 640)
        green = tex[:, :, 1]
        for row in range(10):
            m = min(31, 3 * row)
            for col in range(9):
                cell = green[64 * row:64 * row + 64, 64 * col:64 * col + 64]
                self.assertGreater(int(cell.max()), 0, (row, col))
                if col < 8:
                    rim = cell.copy()
                    rim[m:64 - m, m:64 - m] = 0
                    self.assertEqual(int(rim.max()), 0, (row, col))


class SingleFiles(unittest.TestCase):
    def test_only_writes_the_named_file_at_its_table_size(self):
        for name, size in (("2d_structure", 5916294), ("nat_snow", 2211840), ("2d_puzzle2", 4718592)):
            with self.subTest(name=name), tempfile.TemporaryDirectory() as out:
                res = run("--only", name, "--out", out, "--jobs", "1")
                self.assertEqual(res.returncode, 0, res.stderr)
                self.assertEqual(os.listdir(out), [name + ".dat"])
                self.assertEqual(os.path.getsize(os.path.join(out, name + ".dat")), size)

    def test_full_set_removes_a_picture_that_would_shadow_the_raw_file(self):
        with tempfile.TemporaryDirectory() as out:
            with open(os.path.join(out, "2d_paper01.jpg"), "wb") as f:
                f.write(b"old")
            res = run("--only", "2d_paper01", "--out", out, "--set", "full", "--jobs", "1")
            self.assertEqual(res.returncode, 0, res.stderr)
            self.assertEqual(os.listdir(out), ["2d_paper01.dat"])

    def test_a_pattern_that_matches_nothing_is_an_error(self):
        with tempfile.TemporaryDirectory() as out:
            res = run("--only", "no_such_texture", "--out", out)
            self.assertNotEqual(res.returncode, 0)
            self.assertEqual(os.listdir(out), [])


class Tiling(unittest.TestCase):
    def test_tileable_groups_jump_no_more_across_the_seam_than_between_inner_columns(self):
        mod = load_module()
        for e in mod.entries():
            if not e.tileable:
                continue
            img = mod.render(e, e.width, e.height)
            for c in range(3):
                for axis, plane in (("x", img[:, :, c]), ("y", img[:, :, c].T)):
                    with self.subTest(name=e.name, channel=c, axis=axis):
                        # The pairs beside the seam are left out: a slope taken across a broken
                        # seam shows the break there, not in the seam pair itself.
                        inner = np.abs(np.diff(plane, axis=1)).mean(axis=0)[1:-1]
                        seam = np.abs(plane[:, 0] - plane[:, -1]).mean()
                        self.assertLessEqual(seam, inner.max())


class BenchmarkPicture(unittest.TestCase):
    """The benchmark's source picture: five photo-like panels, the same bytes on every run."""

    def test_five_distinct_panels_of_full_contrast_identical_over_two_runs(self):
        from PIL import Image

        with tempfile.TemporaryDirectory() as out:
            paths = [os.path.join(out, n) for n in ("a.png", "b.png")]
            for path in paths:
                res = run("--benchmark", path)
                self.assertEqual(res.returncode, 0, res.stderr)
            self.assertEqual(sorted(os.listdir(out)), ["a.png", "b.png"], "the picture and nothing else")
            self.assertTrue(filecmp.cmp(paths[0], paths[1], shallow=False))
            with Image.open(paths[0]) as im:
                self.assertEqual(im.size, (3840, 768))
                self.assertEqual(im.mode, "RGB")
                pixels = np.asarray(im, np.float32) / 255.0
        luminance = pixels @ np.array([0.299, 0.587, 0.114], np.float32)
        panels = [luminance[:, 768 * k:768 * (k + 1)] for k in range(5)]
        colours = [pixels[:, 768 * k:768 * (k + 1)] for k in range(5)]
        for k, panel in enumerate(panels):
            lo, hi = np.percentile(panel, [1, 99])
            self.assertGreaterEqual(hi - lo, 0.3, k)
        for a in range(5):
            for b in range(a + 1, 5):
                self.assertGreater(np.abs(colours[a] - colours[b]).mean(), 0.08, (a, b))


if __name__ == "__main__":
    SCRIPT = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
