#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""The one table of form classes: what each makes, the picture's rule, and a class outside the
table stopping the build with its name: python3 -m unittest form_kinds_test"""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import form_kinds

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TSample</class>
 <widget class="QWidget" name="Sample">
  <widget class="QLabel" name="Caption"/>
  <widget class="QLabel" name="Picture">
   <property name="scaledContents"><bool>true</bool></property>
  </widget>
  <widget class="QLabel" name="Unscaled">
   <property name="scaledContents"><bool>false</bool></property>
  </widget>
  <widget class="forms::qt::TPanelWidget" name="Panel">
   <widget class="%s" name="Inner"/>
  </widget>
 </widget>
</ui>
"""


def check(inner):
    """What the check of a form makes of one whose panel holds a control of that class."""
    with tempfile.TemporaryDirectory() as work:
        ui = os.path.join(work, "Sample.ui")
        with open(ui, "w", encoding="utf-8") as out:
            out.write(FORM % inner)
        done = subprocess.run(
            [sys.executable, form_kinds.__file__, "check", ui, os.path.join(work, "stamp")],
            capture_output=True, text=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
        return done.returncode, done.stderr


class FormKinds(unittest.TestCase):
    def test_a_picture_is_a_label_whose_contents_are_scaled(self):
        form = ElementTree.fromstring(FORM % "QLineEdit").find("widget")
        kinds = {w.get("name"): form_kinds.kind_of(w, "Sample.ui") for w in form.iter("widget")
                 if w is not form}
        self.assertEqual(kinds, {"Caption": "Label", "Picture": "Image", "Unscaled": "Label",
                                 "Panel": "Panel", "Inner": "Edit"})

    def test_a_class_outside_the_table_stops_the_build_naming_it(self):
        for outside in ("QTextEdit", "QPlainTextEdit", "QFrame", "QCheckBox"):
            with self.subTest(outside):
                status, said = check(outside)
                self.assertNotEqual(status, 0)
                self.assertIn(f"Inner is a {outside}", said)
        self.assertEqual(check("QPushButton"), (0, ""))


if __name__ == "__main__":
    unittest.main()
