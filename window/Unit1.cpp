// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include "letters/Expansion.h"
#include "window/Unit1Form.h"

#include <string>

letters::TKeyTable KeyTable{};

TForm1* Form1 = nullptr;

// Members are built in the order Unit1.h declares them, so Memo1 has to stay declared before
// memoLines_, which is built on it.
TForm1::TForm1()
    : forms::TForm(Unit1Form)
    , Edit1(Find<forms::TEdit>("Edit1"))
    , Button1(Find<forms::TButton>("Button1"))
    , Button12(Find<forms::TButton>("Button12"))
    , Button13(Find<forms::TButton>("Button13"))
    , Memo1(Find<forms::TRichEdit>("Memo1"))
    , letterBoxes_{{{1, &Find<forms::TEdit>("Edit2")},
                    {2, &Find<forms::TEdit>("Edit3")},
                    {3, &Find<forms::TEdit>("Edit4")},
                    {4, &Find<forms::TEdit>("Edit5")},
                    {5, &Find<forms::TEdit>("Edit6")},
                    {6, &Find<forms::TEdit>("Edit7")},
                    {7, &Find<forms::TEdit>("Edit8")},
                    {8, &Find<forms::TEdit>("Edit9")},
                    {9, &Find<forms::TEdit>("Edit10")},
                    {0, &Find<forms::TEdit>("Edit11")}}}
    , memoLines_(Memo1) {
    forms::OnClick(Button1, [this] { Button1Click(); });
    forms::OnClick(Button12, [this] { Button12Click(); });
    forms::OnClick(Button13, [this] { Button13Click(); });
    FormCreate();
}

void TForm1::FormCreate() {
    SetOuterWidth(CompactWidth);
    // The table is global and outlives a window, so each new window puts the default letters back.
    letters::ResetToDefaults(KeyTable);
}

void TForm1::FindChar(std::string_view Number, std::string_view Prefix) {
    letters::ExpandNumber(Number, Prefix, KeyTable, [this](std::string_view line) {
        memoLines_.Add(line);
        // Counted after Add returns, so a line that does not fit is not counted.
        ++linesFound_;
    });
}

void TForm1::Button1Click() {
    memoLines_.Clear();
    linesFound_ = 0;
    // A run that ends in the error box must not leave the last run's count to be heard.
    forms::Announce(Button1, {});
    FindChar(Edit1.Text(), {});
    // What the view now holds, for a screen reader on Process; a full view says so in its box.
    forms::Announce(Button1, linesFound_ == 0   ? std::string("No lines")
                             : linesFound_ == 1 ? std::string("1 line")
                                                : std::to_string(linesFound_) + " lines");
}

void TForm1::Button12Click() {
    // The window's width alone says whether the panel is open.
    if (OuterWidth() == CompactWidth) {
        for (const auto& [key, box] : letterBoxes_) {
            box->SetText(letters::ReadEntry(KeyTable, key));
        }
        SetOuterWidth(ExpandedWidth);
        // Process stays off while the boxes may hold letters not yet stored in the table.
        Button1.SetEnabled(false);
        Button12.SetCaption("Accept Settings");
    } else {
        for (const auto& [key, box] : letterBoxes_) {
            letters::ReplaceEntry(KeyTable, key, box->Text());
        }
        SetOuterWidth(CompactWidth);
        Button1.SetEnabled(true);
        Button12.SetCaption("Settings");
    }
}

void TForm1::Button13Click() {
    Close();
}
