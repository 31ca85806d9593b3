#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""What form_table.py makes of a form of every kind of control: python3 form_table_test.py"""

import os
import subprocess
import sys
import tempfile
import unittest

import form_table

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "form_table_test.ui")


class FormTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.caption, cls.width, cls.height, cls.rows = form_table.read_form(UI)
        cls.by_name = {row["name"]: row for row in cls.rows}

    def test_the_form_keeps_its_caption_and_client_size(self):
        self.assertEqual((self.caption, self.width, self.height), ("Caf\u00e9 form", 300, 200))

    def test_each_class_becomes_its_kind_of_control(self):
        kinds = {
            "Caption": "Label", "Number": "Edit", "Go": "Button", "Results": "RichEdit",
            "Panel": "Panel", "About": "RichEdit", "Picture": "Image", "Inner": "Edit",
        }
        for name, kind in kinds.items():
            with self.subTest(name):
                self.assertEqual(self.by_name[name]["kind"], kind)

    def test_only_a_view_that_scrolls_as_needed_gets_a_scroll_bar(self):
        self.assertTrue(self.by_name["Results"]["scroll_bar"])
        self.assertFalse(self.by_name["About"]["scroll_bar"])
        self.assertTrue(self.by_name["About"]["centred"])
        self.assertFalse(self.by_name["Results"]["centred"])

    def test_limits_captions_names_and_parents(self):
        self.assertEqual(self.by_name["Number"]["max_length"], 0)  # the toolkit's most: no limit
        self.assertEqual(self.by_name["Inner"]["max_length"], 5)
        self.assertEqual(self.by_name["Go"]["text"], "Go")
        self.assertEqual(self.by_name["About"]["text"], "One\ntwo")
        self.assertEqual(self.by_name["Inner"]["accessible"], "Inner box")
        # a label's box is named by the label's caption
        self.assertEqual(self.by_name["Number"]["accessible"], "Number")
        panel = [row["name"] for row in self.rows].index("Panel")
        self.assertEqual(self.by_name["Inner"]["parent"], panel)
        self.assertEqual(self.by_name["About"]["parent"], -1)
        self.assertEqual((self.by_name["Inner"]["x"], self.by_name["Inner"]["y"]), (8, 8))

    def test_creation_order_is_tab_order_with_the_controls_tab_never_reaches_first(self):
        names = [row["name"] for row in self.rows]
        self.assertEqual(names,
                         ["Caption", "Picture", "Number", "Go", "Results", "Panel", "Inner", "About"])
        # Every control comes after the panel it lies on.
        for index, row in enumerate(self.rows):
            self.assertLess(row["parent"], index)

    def test_the_table_is_cpp_with_windows_1252_literals(self):
        literal = form_table.cp1252_literal('caf\u00e9 "x"\n')
        self.assertEqual(literal, '"caf\\xE9"" \\"x\\"\\x0D""\\x0A"""')
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, "SampleForm.cpp")
            subprocess.run([sys.executable, form_table.__file__, UI, "SampleForm", out], check=True)
            with open(out, encoding="ascii") as made:
                text = made.read()
        self.assertIn('{TControlKind::Edit, "Number", -1, 80, 8, 121, 21, "", 0, "Number", false, '
                      'false},', text)
        self.assertIn('extern const forms::TFormDescription SampleForm{"Caf\\xE9"" form", 300, 200,',
                      text)


if __name__ == "__main__":
    unittest.main()
