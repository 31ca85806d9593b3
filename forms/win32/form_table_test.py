#!/usr/bin/env python3
"""What form_table.py makes of the window's form: python3 form_table_test.py UNIT1.ui"""

import os
import subprocess
import sys
import tempfile
import unittest

import form_table

UI = sys.argv.pop(1) if len(sys.argv) > 1 else "window/Unit1.ui"


class FormTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.caption, cls.width, cls.height, cls.rows = form_table.read_form(UI)
        cls.by_name = {row["name"]: row for row in cls.rows}

    def test_the_form_keeps_its_caption_and_client_size(self):
        self.assertEqual((self.caption, self.width, self.height), ("Tessaloop", 566, 619))

    def test_each_class_becomes_its_kind_of_control(self):
        kinds = {
            "Label1": "Label", "Edit1": "Edit", "Button1": "Button", "Memo1": "RichEdit",
            "Panel1": "Panel", "RichEdit1": "RichEdit", "Image1": "Image", "Edit2": "Edit",
        }
        for name, kind in kinds.items():
            with self.subTest(name):
                self.assertEqual(self.by_name[name]["kind"], kind)

    def test_only_a_view_that_scrolls_as_needed_gets_a_scroll_bar(self):
        self.assertTrue(self.by_name["Memo1"]["scroll_bar"])
        self.assertFalse(self.by_name["RichEdit1"]["scroll_bar"])
        self.assertTrue(self.by_name["RichEdit1"]["centred"])
        self.assertFalse(self.by_name["Memo1"]["centred"])

    def test_limits_captions_names_and_parents(self):
        self.assertEqual(self.by_name["Edit1"]["max_length"], 0)  # no limit
        self.assertEqual(self.by_name["Edit11"]["max_length"], 5)
        self.assertEqual(self.by_name["Button12"]["text"], "Settings")
        self.assertEqual(self.by_name["Edit2"]["accessible"], "Letters for key 1")
        # a label's box is named by the label's caption
        self.assertEqual(self.by_name["Edit1"]["accessible"], "Type your phonenumber")
        self.assertEqual(self.by_name["Memo1"]["accessible"], "Results")
        panel = [row["name"] for row in self.rows].index("Panel1")
        self.assertEqual(self.by_name["Edit2"]["parent"], panel)
        self.assertEqual(self.by_name["Button13"]["parent"], -1)
        self.assertEqual((self.by_name["Edit3"]["x"], self.by_name["Edit3"]["y"]), (96, 80))

    def test_creation_order_is_tab_order_with_the_controls_tab_never_reaches_first(self):
        names = [row["name"] for row in self.rows]
        self.assertEqual(names[:3], ["Label1", "Label2", "Image1"])
        tab = ["Edit1", "Button1", "Memo1", "Panel1"] + ["Button%d" % i for i in range(2, 12)]
        tab += ["Edit%d" % i for i in range(2, 12)] + ["Button12", "RichEdit1", "Button13"]
        self.assertEqual(names[3:], tab)
        # Every control comes after the panel it lies on.
        for index, row in enumerate(self.rows):
            self.assertLess(row["parent"], index)

    def test_the_table_is_cpp_with_windows_1252_literals(self):
        literal = form_table.cp1252_literal('caf\u00e9 "x"\n')
        self.assertEqual(literal, '"caf\\xE9"" \\"x\\"\\x0D""\\x0A"""')
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, "Unit1Form.cpp")
            subprocess.run([sys.executable, form_table.__file__, UI, "Unit1Form", out], check=True)
            text = open(out, encoding="ascii").read()
        self.assertIn('{TControlKind::Edit, "Edit1", -1, 184, 8, 121, 21, "", 0, '
                      '"Type your phonenumber", false, false},', text)
        self.assertIn('extern const forms::TFormDescription Unit1Form{"Tessaloop", 566, 619,', text)


if __name__ == "__main__":
    unittest.main()
