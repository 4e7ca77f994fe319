#!/usr/bin/env python3
"""The command line of tools/*.py and what they write: the committed outputs are what the tools make
from the pinned data."""

import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = sorted(p for p in glob.glob(os.path.join(ROOT, "tools", "*.py"))
               if '__name__ == "__main__"' in open(p, encoding="utf-8").read())


def run(tool, *args, cwd):
    return subprocess.run([sys.executable, os.path.join(ROOT, "tools", tool), *args], cwd=cwd,
                          capture_output=True, text=True)


def files_below(folder):
    found = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found


class ToolsTest(unittest.TestCase):
    def test_help_shows_the_options_and_writes_nothing(self):
        self.assertTrue(TOOLS)
        for tool in TOOLS:
            with self.subTest(tool=os.path.basename(tool)), tempfile.TemporaryDirectory() as cwd:
                r = run(os.path.basename(tool), "--help", cwd=cwd)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn("usage:", r.stdout)
                self.assertIn("--out", r.stdout)
                self.assertEqual(os.listdir(cwd), [])

    def test_an_unknown_argument_is_an_error_and_writes_nothing(self):
        for tool in TOOLS:
            with self.subTest(tool=os.path.basename(tool)), tempfile.TemporaryDirectory() as cwd:
                r = run(os.path.basename(tool), "stray", cwd=cwd)
                self.assertEqual(r.returncode, 2)
                self.assertIn("unrecognized arguments: stray", r.stderr)
                self.assertEqual(os.listdir(cwd), [])

    def test_the_demo_logs_are_what_gen_samples_writes(self):
        with tempfile.TemporaryDirectory() as out:
            r = run("gen_samples.py", "--out", out, cwd=out)
            self.assertEqual(r.returncode, 0, r.stderr)
            committed = files_below(os.path.join(ROOT, "samples"))
            committed.pop("README.md", None)
            written = files_below(out)
            self.assertEqual(sorted(written), sorted(committed))
            for name, data in committed.items():
                self.assertTrue(written[name] == data, name + " differs")

    def test_the_generated_tables_are_what_the_pinned_message_set_gives(self):
        # The committed tables are clang-formatted: compared without white space.
        for tool, table in (("gen_mav_names.py", "src/model/mav_names_table.cpp"),
                            ("gen_mav_crc_extra.py", "src/mavlink/crc_extra_table.cpp")):
            with self.subTest(tool=tool), tempfile.TemporaryDirectory() as out:
                written = os.path.join(out, "table.cpp")
                r = run(tool, "--out", written, cwd=out)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(written, encoding="utf-8") as a, open(os.path.join(ROOT, table), encoding="utf-8") as b:
                    self.assertTrue(re.sub(r"\s+", "", a.read()) == re.sub(r"\s+", "", b.read()), table + " differs")


if __name__ == "__main__":
    unittest.main()
