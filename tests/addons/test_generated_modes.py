#!/usr/bin/env python3
"""The data files the build generates are readable by every user the umask lets read them, as any
file the build writes. Usage: test_generated_modes.py <make_addons.py> <make_textures.py>"""

import os
import subprocess
import sys
import tempfile
import unittest

ADDONS = TEXTURES = None


def generate(umask, script, *args):
    def set_umask():
        os.umask(umask)

    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    res = subprocess.run([sys.executable, script, *args], env=env, capture_output=True, text=True,
                         preexec_fn=set_umask)
    if res.returncode != 0:
        raise AssertionError(res.stderr)


def modes(folder):
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            found[os.path.relpath(path, folder)] = os.stat(path).st_mode & 0o777
    return found


class GeneratedFileModes(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def out(self, name):
        return os.path.join(self.tmp.name, name)

    def test_every_file_gets_the_mode_of_the_umask(self):
        for umask in (0o022, 0o027, 0o002):
            with self.subTest(umask=oct(umask)):
                addons = self.out("addons_%o" % umask)
                generate(umask, ADDONS, "--out", addons, "--stamp", addons + ".stamp")
                textures = self.out("textures_%o" % umask)
                generate(umask, TEXTURES, "--set", "reduced", "--only", "2d_paper0*", "--out", textures,
                         "--stamp", os.path.join(textures, ".generated-reduced"))
                found = {**modes(addons), **modes(textures)}
                self.assertEqual(sum(n.endswith(".dvaddon") for n in found), 7)
                self.assertIn(os.path.join("velorin_base", "xml", "velorin_base.xml"), found)
                self.assertIn(".generated-reduced", found)
                wrong = {n: oct(m) for n, m in found.items() if m != 0o666 & ~umask}
                self.assertEqual(wrong, {})

    def test_a_package_left_private_by_an_older_build_is_opened_up(self):
        addons = self.out("addons")
        generate(0o022, ADDONS, "--out", addons)
        base = os.path.join(addons, "velorin_base", "velorin_base.dvaddon")
        os.chmod(base, 0o600)
        before = os.stat(base).st_mtime_ns
        generate(0o022, ADDONS, "--out", addons)
        self.assertEqual(os.stat(base).st_mode & 0o777, 0o644)
        # The content is unchanged: the file stays as installed otherwise.
        self.assertEqual(os.stat(base).st_mtime_ns, before)
        self.assertEqual([n for n in os.listdir(os.path.dirname(base)) if n.endswith(".tmp")], [])


if __name__ == "__main__":
    ADDONS, TEXTURES = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
