#pragma once

#include "forms/Form.h"
#include "forms/Lines.h"
#include "letters/KeyTable.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

class QLineEdit;

namespace Ui {
class TForm1;
}

// Quorlex's one window.
//
// Process (Button1) clears the results view Memo1 and hands the number box's text to FindChar,
// which walks it over KeyTable (letters/) and appends every combination to Memo1's lines, whose
// fixed capacity ends a long run in an error (forms/). Settings (Button12) widens the window to
// show the keypad panel with each key's letters, and on its second click stores the panel's
// letters in KeyTable. Every click runs inside the application's error display, so a failure
// shows an error box and the window carries on. Text crosses into the widgets only through the
// forms layer, which converts the program's Windows-1252 bytes.
class TForm1 : public forms::TForm {
public:
    static constexpr int CompactWidth = 321;
    static constexpr int ExpandedWidth = 577;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Appends every line that Number spells, each Prefix followed by one letter per character.
    void FindChar(std::string_view Number, std::string_view Prefix);

private:
    forms::TRichEdit& SetUpForm();
    [[nodiscard]] std::array<std::pair<std::size_t, QLineEdit*>, letters::KeyCount> LetterBoxes();

    void FormCreate();
    void Button1Click();
    void Button12Click();
    void Button13Click();

    std::unique_ptr<Ui::TForm1> ui;
    forms::TLines memoLines_; // after ui: it is built from the form that ui sets up
};

// The keypad letters, for as long as the program runs.
extern letters::TKeyTable KeyTable;

extern TForm1* Form1;
