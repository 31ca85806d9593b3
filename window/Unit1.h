// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Lines.h"
#include "forms/RichEdit.h"
#include "letters/KeyTable.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Quorlex's one window.
//
// Process (Button1) clears the results view Memo1 and hands the number box's text to FindChar,
// which walks it over KeyTable (letters/) and appends every combination to Memo1's lines, whose
// fixed capacity ends a long run in an error (forms/). Settings (Button12) widens the window to
// show the keypad panel with each key's letters, and on its second click stores the panel's
// letters in KeyTable. Every click runs inside the application's error display, so a failure
// shows an error box and the window carries on. The window is written against the forms layer
// alone, which converts the program's Windows-1252 bytes at the controls and stands on Qt or on
// the Win32 API; Unit1.ui describes its controls.
class TForm1 : public forms::TForm {
public:
    static constexpr int CompactWidth = 321;
    static constexpr int ExpandedWidth = 577;

    TForm1();

    // Appends every line that Number spells, each Prefix followed by one letter per character.
    void FindChar(std::string_view Number, std::string_view Prefix);

private:
    void FormCreate();
    void Button1Click();
    void Button12Click();
    void Button13Click();

    forms::TEdit& Edit1;
    forms::TButton& Button1;
    forms::TButton& Button12;
    forms::TButton& Button13;
    forms::TRichEdit& Memo1;
    // Each key's letter box, in the order the panel opens and accepts them: keys 1 to 9, then 0.
    const std::array<std::pair<std::size_t, forms::TEdit*>, letters::KeyCount> letterBoxes_;
    forms::TLines memoLines_;
    std::size_t linesFound_ = 0; // by the Process running now
};

// The keypad letters, for as long as the program runs.
extern letters::TKeyTable KeyTable;

extern TForm1* Form1;
