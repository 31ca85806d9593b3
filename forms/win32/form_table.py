#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""Turns a Qt Designer form (.ui) into the table of controls that the Win32 back end builds a
form from: python3 form_table.py FORM.ui NAME OUT.cpp

Reads only what the window uses: each control's kind, name, parent, geometry, caption or text,
maximum length, accessible name, scroll-bar policy, paragraph alignment (the dynamic property
paragraphAlignment) and tab order. Controls come out in the order
the window makes them, which on Windows is also the Tab order: every control before its
children, and the controls of one parent in the form's tab order, those without a tab stop first."""

import os
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # nothing written into the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from form_kinds import kind_of  # noqa: E402  the one table of kinds, beside the layer


def cp1252_literal(text):
    """A C++ string literal of the text's Windows-1252 bytes; line breaks become CR LF."""
    data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1252")
    out = []
    for byte in data:
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append('\\x%02X""' % byte)
    return '"' + "".join(out) + '"'


def prop(widget, name):
    for child in widget.findall("property"):
        if child.get("name") == name:
            return child
    return None


def text_of(widget, name):
    node = prop(widget, name)
    if node is None:
        return None
    string = node.find("string")
    return (string.text or "") if string is not None else None


def read_form(ui_path):
    """The form's caption, client width and height, and its controls in the order they are
    made, each a dict."""
    root = ElementTree.parse(ui_path).getroot()
    form = root.find("widget")
    tab_order = [t.text for t in root.iter("tabstop")]
    rect = prop(form, "geometry").find("rect")
    width, height = int(rect.find("width").text), int(rect.find("height").text)
    caption = text_of(form, "windowTitle") or ""

    rows = []

    def add(widget, parent_index):
        kind = kind_of(widget, ui_path)
        geometry = prop(widget, "geometry").find("rect")
        x, y, w, h = (int(geometry.find(k).text) for k in ("x", "y", "width", "height"))
        text = text_of(widget, "text")
        if text is None:
            text = text_of(widget, "plainText") or ""
        max_length = prop(widget, "maxLength")
        max_length = int(max_length.find("number").text) if max_length is not None else 0
        if max_length >= 2**31 - 1:
            max_length = 0  # no limit
        scroll = prop(widget, "verticalScrollBarPolicy")
        scroll_bar = scroll is not None and scroll.find("enum").text == "Qt::ScrollBarAsNeeded"
        rows.append(dict(kind=kind, name=widget.get("name"), parent=parent_index, x=x, y=y, w=w,
                         h=h, text=text, max_length=max_length,
                         accessible=text_of(widget, "accessibleName") or "",
                         scroll_bar=scroll_bar,
                         centred=text_of(widget, "paragraphAlignment") == "center",
                         buddy=prop(widget, "buddy").findtext("cstring")
                         if prop(widget, "buddy") is not None else None))
        add_children(widget, len(rows) - 1)

    def add_children(parent, parent_index):
        children = parent.findall("widget")

        def order(widget):
            names = [widget.get("name")] + [w.get("name") for w in widget.iter("widget")]
            stops = [tab_order.index(n) for n in names if n in tab_order]
            return min(stops) if stops else -1

        for child in sorted(children, key=order):
            add(child, parent_index)

    add_children(form, -1)
    # A box without a name of its own is heard by its label's caption, as on every back end.
    by_name = {row["name"]: row for row in rows}
    for row in rows:
        if row["buddy"] in by_name and not by_name[row["buddy"]]["accessible"]:
            by_name[row["buddy"]]["accessible"] = row["text"]
    return caption, width, height, rows


def main(ui_path, name, out_path):
    caption, width, height, rows = read_form(ui_path)
    lines = [
        "// Generated from " + ui_path.split("/")[-1] + " by forms/win32/form_table.py: edit the form,",
        "// not this file.",
        '#include "forms/win32/NativeForm.h"',
        "",
        "namespace {",
        "",
        "using forms::TControlKind;",
        "",
        "constexpr forms::TControlDescription Controls[] = {",
    ]
    for row in rows:
        lines.append(
            "    {TControlKind::%s, %s, %d, %d, %d, %d, %d, %s, %d, %s, %s, %s},"
            % (row["kind"], cp1252_literal(row["name"]), row["parent"], row["x"], row["y"],
               row["w"], row["h"], cp1252_literal(row["text"]), row["max_length"],
               cp1252_literal(row["accessible"]), "true" if row["scroll_bar"] else "false",
               "true" if row["centred"] else "false"))
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "extern const forms::TFormDescription %s{%s, %d, %d, Controls, std::size(Controls)};"
        % (name, cp1252_literal(caption), width, height),
        "",
    ]
    with open(out_path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: form_table.py FORM.ui NAME OUT.cpp")
    main(*sys.argv[1:])
