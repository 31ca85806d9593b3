#include "window/Unit1.h"

#include "ui_Unit1.h"

#include "forms/Bitmap.h"
#include "forms/Controls.h"
#include "forms/FocusFrame.h"
#include "forms/TextRule.h"
#include "letters/Expansion.h"
#include "resources/Resources.h"

#include <QIcon>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>

letters::TKeyTable KeyTable{};

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : forms::TForm(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , memoLines_(SetUpForm()) {
    forms::OnClick(*ui->Button1, *this, [this] { Button1Click(); });
    forms::OnClick(*ui->Button12, *this, [this] { Button12Click(); });
    forms::OnClick(*ui->Button13, *this, [this] { Button13Click(); });
    FormCreate();
}

TForm1::~TForm1() = default;

forms::TRichEdit& TForm1::SetUpForm() {
    ui->setupUi(this);
    // The banner (Image1 stretches it to its frame) and the icon come from the program's own
    // resources; see forms/Bitmap.h for why they are read there rather than by the form.
    forms::ShowStretched(*ui->Image1, resources::Banner(), resources::StretchedBanner());
    setWindowIcon(QIcon(QPixmap::fromImage(forms::IconImage(resources::Icon()))));
    // Labels take the size of their caption, whatever the font's metrics.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    ui->RichEdit1->document()->setDefaultTextOption(centred);
    new forms::TFocusFrame(*ui->Memo1); // owned by the view
    new forms::TFocusFrame(*ui->RichEdit1);
    forms::ApplyTextRule(*ui->Edit1);
    for (const auto& [key, box] : LetterBoxes()) {
        forms::ApplyTextRule(*box);
    }
    ui->Edit1->setFocus();
    return *ui->Memo1;
}

std::array<std::pair<std::size_t, QLineEdit*>, letters::KeyCount> TForm1::LetterBoxes() {
    return {{{1, ui->Edit2},
             {2, ui->Edit3},
             {3, ui->Edit4},
             {4, ui->Edit5},
             {5, ui->Edit6},
             {6, ui->Edit7},
             {7, ui->Edit8},
             {8, ui->Edit9},
             {9, ui->Edit10},
             {0, ui->Edit11}}};
}

void TForm1::FormCreate() {
    SetOuterWidth(CompactWidth);
    letters::ResetToDefaults(KeyTable);
}

void TForm1::FindChar(std::string_view Number, std::string_view Prefix) {
    letters::ExpandNumber(Number, Prefix, KeyTable,
                          [this](std::string_view line) { memoLines_.Add(line); });
}

void TForm1::Button1Click() {
    memoLines_.Clear();
    FindChar(forms::Text(*ui->Edit1), {});
}

void TForm1::Button12Click() {
    // The window's width alone says whether the panel is open.
    if (OuterWidth() == CompactWidth) {
        for (const auto& [key, box] : LetterBoxes()) {
            forms::SetText(*box, letters::ReadEntry(KeyTable, key));
        }
        SetOuterWidth(ExpandedWidth);
        ui->Button1->setEnabled(false);
        ui->Button12->setText(QStringLiteral("Accept Settings"));
    } else {
        for (const auto& [key, box] : LetterBoxes()) {
            letters::ReplaceEntry(KeyTable, key, forms::Text(*box));
        }
        SetOuterWidth(CompactWidth);
        ui->Button1->setEnabled(true);
        ui->Button12->setText(QStringLiteral("Settings"));
    }
}

void TForm1::Button13Click() {
    close();
}
