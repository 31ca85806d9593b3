#include "window/Unit1.h"

#include "forms/qt/Application.h"
#include "forms/qt/Bitmap.h"
#include "forms/qt/RichEdit.h"
#include "forms/qt/TextRule.h"
#include "forms/qt/testing/ErrorBoxWatch.h"
#include "forms/qt/testing/FindChild.h"
#include "resources/Resources.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Drives the real window the way a person does, and reads what a person sees.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename Widget = QWidget> Widget& Find(const char* name) {
        return forms::FindChild<Widget>(form, name);
    }

    void Click(const char* button) {
        QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
    }

    // Replaces a box's text by typing, as a person would after selecting it all.
    void Type(const char* box, const QString& text) {
        auto& edit = Find<QLineEdit>(box);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    void Process(const QString& number) {
        Type("Edit1", number);
        Click("Button1");
    }

    QStringList Results() {
        QCoreApplication::processEvents();
        const QString text = Find<QPlainTextEdit>("Memo1").toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

    TForm1 form;
};

TEST_F(WindowTest, StartsCompactAndCentredWithTheFocusInTheNumberBox) {
    EXPECT_EQ(form.windowTitle(), "Tessaloop");
    EXPECT_EQ(form.OuterWidth(), 321);
    EXPECT_EQ(form.size(), QSize(310, 619));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window has a fixed size";
    EXPECT_FALSE(form.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.pos(),
              forms::CentredPosition(form.screen()->availableGeometry(), QSize(310, 619)));
    EXPECT_EQ(QApplication::focusWidget(), &Find("Edit1"));
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(Find<QPushButton>("Button1").isEnabled());
    EXPECT_EQ(Find<QPushButton>("Button12").text(), "Settings");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 7), "PQRS");
}

TEST_F(WindowTest, EveryControlStandsWhereTheFormPutsIt) {
    struct Row {
        const char* name;
        QRect geometry;
    };
    const Row rows[] = {
        {"Edit1", {184, 8, 121, 21}},     {"Button1", {184, 32, 121, 25}},
        {"Memo1", {72, 128, 233, 377}},   {"Panel1", {328, 8, 233, 401}},
        {"Button12", {184, 64, 121, 25}}, {"RichEdit1", {328, 424, 233, 177}},
        {"Button13", {184, 96, 121, 25}}, {"Image1", {8, 512, 297, 105}},
        {"Button2", {32, 40, 33, 33}},    {"Edit2", {24, 80, 49, 21}},
        {"Button3", {104, 40, 33, 33}},   {"Edit3", {96, 80, 49, 21}},
        {"Button4", {176, 40, 33, 33}},   {"Edit4", {168, 80, 49, 21}},
        {"Button5", {32, 128, 33, 33}},   {"Edit5", {24, 168, 49, 21}},
        {"Button6", {104, 128, 33, 33}},  {"Edit6", {96, 168, 49, 21}},
        {"Button7", {176, 128, 33, 33}},  {"Edit7", {168, 168, 49, 21}},
        {"Button8", {32, 208, 33, 33}},   {"Edit8", {24, 248, 49, 21}},
        {"Button9", {104, 208, 33, 33}},  {"Edit9", {96, 248, 49, 21}},
        {"Button10", {176, 208, 33, 33}}, {"Edit10", {168, 248, 49, 21}},
        {"Button11", {104, 296, 33, 33}}, {"Edit11", {96, 336, 49, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Find(row.name).geometry(), row.geometry);
    }
    for (int key = 2; key <= 11; ++key) {
        const auto name = "Edit" + std::to_string(key);
        EXPECT_EQ(forms::MaxLength(Find<QLineEdit>(name.c_str())), 5) << name;
        EXPECT_EQ(Find<QPushButton>(("Button" + std::to_string(key)).c_str()).text(),
                  QString::number((key - 1) % 10));
    }
    EXPECT_EQ(forms::MaxLength(Find<QLineEdit>("Edit1")), INT_MAX);

    // Labels size to their captions, so none is clipped whatever the font.
    struct Label {
        const char* name;
        QPoint position;
        const char* caption;
    };
    for (const Label& label :
         {Label{"Label1", {8, 8}, "Type your phonenumber"}, Label{"Label2", {8, 64}, "Results"}}) {
        SCOPED_TRACE(label.name);
        const auto& widget = Find<QLabel>(label.name);
        EXPECT_EQ(widget.pos(), label.position);
        EXPECT_EQ(widget.text(), label.caption);
        EXPECT_GE(widget.width(), widget.fontMetrics().horizontalAdvance(label.caption));
        EXPECT_GE(widget.height(), 13);
    }
    EXPECT_EQ(form.fontInfo().pixelSize(), 11);
}

TEST_F(WindowTest, TabVisitsTheControlsInTheFormsOrderThatAreInsideTheWindow) {
    const auto visit = [](qsizetype presses) {
        QStringList visited;
        for (qsizetype i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // Compact: the keypad and the about text lie outside the window, hidden.
    const QStringList compact = {"Button1", "Memo1", "Button12", "Button13", "Edit1"};
    EXPECT_EQ(visit(compact.size()), compact);
    for (const char* outside : {"Panel1", "RichEdit1"}) {
        EXPECT_FALSE(Find(outside).isVisible()) << outside;
    }

    // Expanded: every control in the form's order, but Process, which waits for the panel.
    Click("Button12");
    Find("Edit1").setFocus();
    const QStringList expanded = {"Memo1",    "Button2",  "Button3",   "Button4",  "Button5",
                                  "Button6",  "Button7",  "Button8",   "Button9",  "Button10",
                                  "Button11", "Edit2",    "Edit3",     "Edit4",    "Edit5",
                                  "Edit6",    "Edit7",    "Edit8",     "Edit9",    "Edit10",
                                  "Edit11",   "Button12", "RichEdit1", "Button13", "Edit1"};
    EXPECT_EQ(visit(expanded.size()), expanded);

    Click("Button12");
    EXPECT_FALSE(Find("Panel1").isVisible());
    EXPECT_FALSE(Find("RichEdit1").isVisible());
}

TEST_F(WindowTest, AssistiveTechnologyHearsEachControlByItsCaptionOrItsKey) {
    EXPECT_EQ(Find<QLabel>("Label1").buddy(), &Find("Edit1"));
    EXPECT_EQ(Find<QLabel>("Label2").buddy(), &Find("Memo1"));
    struct Row {
        const char* name;
        QAccessible::Role role;
        QString heard;
    };
    const Row rows[] = {
        {"Form1", QAccessible::Window, "Tessaloop"},
        {"Edit1", QAccessible::EditableText, "Type your phonenumber"},
        {"Memo1", QAccessible::EditableText, "Results"},
        {"Panel1", QAccessible::Grouping, "Keypad letters"},
        {"Edit2", QAccessible::EditableText, "Letters for key 1"},
        {"Edit10", QAccessible::EditableText, "Letters for key 9"},
        {"Edit11", QAccessible::EditableText, "Letters for key 0"},
        {"RichEdit1", QAccessible::EditableText, "About Quorlex"},
        {"Image1", QAccessible::Graphic, "Quorlex banner"},
        {"Button12", QAccessible::Button, "Settings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget& widget = row.name == std::string_view("Form1") ? form : Find(row.name);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), row.role);
        EXPECT_EQ(heard->text(QAccessible::Name), row.heard);
    }
    EXPECT_EQ(Find<QLabel>("Label1").text(), "Type your phonenumber")
        << "captions stay as they are";
}

TEST_F(WindowTest, BothTextViewsShowAFocusFrameInTheHighlightColour) {
    for (const char* name : {"Memo1", "RichEdit1"}) {
        SCOPED_TRACE(name);
        if (name == std::string_view("RichEdit1")) {
            Click("Button12"); // the about text shows with the panel
        }
        auto& view = Find(name);
        auto& frame = Find((std::string(name) + "FocusFrame").c_str());
        EXPECT_FALSE(frame.isVisible());
        view.setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame.isVisible());
        const QImage shown = view.grab().toImage();
        const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
        EXPECT_EQ(shown.pixelColor(0, view.height() / 2), highlight);
        EXPECT_EQ(shown.pixelColor(view.width() / 2, view.height() - 1), highlight);
        Find("Edit1").setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(frame.isVisible());
    }
}

TEST_F(WindowTest, ProcessListsEveryCombinationOfTheTypedNumber) {
    struct Row {
        const char* name;
        QString number;
        QStringList lines;
    };
    const Row rows[] = {
        {"twoKeys", "23", {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}},
        {"empty", "", {}},
        {"spacesAreKept", " 7 ", {" P ", " Q ", " R ", " S "}},
        {"hyphen", "2-3", {"A D", "A E", "A F", "B D", "B E", "B F", "C D", "C E", "C F"}},
        {"keyOne", "1", {" "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Process(row.number);
        EXPECT_EQ(Results(), row.lines);
    }
}

TEST_F(WindowTest, ProcessReplacesWhateverTheResultsViewHeld) {
    auto& memo = Find<QPlainTextEdit>("Memo1");
    memo.setFocus();
    QTest::keyClicks(&memo, "typed by hand");
    Process("23");
    Click("Button1");
    EXPECT_EQ(Results().size(), 9);
    EXPECT_EQ(Results().front(), "AD");
}

TEST_F(WindowTest, EnterInTheNumberBoxRunsNothing) {
    Type("Edit1", "23");
    QTest::keyClick(&Find("Edit1"), Qt::Key_Return);
    QTest::keyClick(&Find("Edit1"), Qt::Key_Enter);
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(WindowTest, AFullResultsViewShowsTheErrorBoxAndKeepsTheLinesBeforeIt) {
    int linesBehindTheBox = 0;
    const forms::SeenErrorBox box = forms::WatchErrorBoxes(
        [this] { Process("7777777"); },
        [&] { linesBehindTheBox = Find<QPlainTextEdit>("Memo1").document()->blockCount(); });
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.text, "RichEdit line insertion error.");
    EXPECT_EQ(box.caption, "Quorlex");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_EQ(linesBehindTheBox, 8192) << "the lines so far show while the box is up";

    // 8,192 lines of seven letters and a break each fill the view exactly.
    const QStringList lines = Results();
    ASSERT_EQ(lines.size(), 8192);
    EXPECT_EQ(lines.front(), "PPPPPPP");
    EXPECT_EQ(lines[1], "PPPPPPQ");
    EXPECT_EQ(lines.back(), "QSSSSSS");

    // The window carries on; the next error shows the same box, its icon drawn once, in the
    // window's own font.
    Process("23");
    EXPECT_EQ(Results().size(), 9);
    const forms::SeenErrorBox again = forms::WatchErrorBoxes([this] { Process("7777777"); });
    EXPECT_EQ(again.shown, 1);
    EXPECT_EQ(again.box, box.box);
    EXPECT_EQ(again.font, form.font());
}

TEST_F(WindowTest, AMillionCharacterNumberEndsAtOnce) {
    auto& number = Find<QLineEdit>("Edit1");
    number.setText(QString(1'000'000, u'7')); // as pasted
    ASSERT_EQ(number.text().size(), 1'000'000);
    // Its very first line does not fit.
    EXPECT_EQ(forms::WatchErrorBoxes([this] { Click("Button1"); }).shown, 1);
    EXPECT_TRUE(Results().isEmpty());

    // With a key emptied, the same length spells nothing, and says nothing.
    Click("Button12");
    Type("Edit6", "");
    Click("Button12");
    number.setText(QString(999'999, u'7') + u'5');
    EXPECT_EQ(forms::WatchErrorBoxes([this] { Click("Button1"); }).shown, 0);
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(WindowTest, SettingsOpenWithEachKeysLettersAndAcceptWithoutChange) {
    const QPoint topLeft = form.pos();
    const letters::TKeyTable before = KeyTable;
    Click("Button12");
    EXPECT_EQ(form.OuterWidth(), 577);
    EXPECT_EQ(form.size(), QSize(566, 619));
    EXPECT_EQ(form.pos(), topLeft) << "the window grows on the right";
    EXPECT_FALSE(Find<QPushButton>("Button1").isEnabled());
    EXPECT_EQ(Find<QPushButton>("Button12").text(), "Accept Settings");

    struct Box {
        const char* name;
        QString letters;
    };
    const Box boxes[] = {{"Edit2", " "},     {"Edit3", "ABC"}, {"Edit4", "DEF"},  {"Edit5", "GHI"},
                         {"Edit6", "JKL"},   {"Edit7", "MNO"}, {"Edit8", "PQRS"}, {"Edit9", "TUV"},
                         {"Edit10", "WXYZ"}, {"Edit11", " "}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        EXPECT_EQ(Find<QLineEdit>(box.name).text(), box.letters);
    }
    // The number box stays usable while Process waits.
    Type("Edit1", "23");
    EXPECT_EQ(Find<QLineEdit>("Edit1").text(), "23");

    Click("Button12");
    EXPECT_EQ(form.OuterWidth(), 321);
    EXPECT_EQ(form.pos(), topLeft);
    EXPECT_TRUE(Find<QPushButton>("Button1").isEnabled());
    EXPECT_EQ(Find<QPushButton>("Button12").text(), "Settings");
    for (std::size_t key = 0; key < letters::KeyCount; ++key) {
        EXPECT_EQ(letters::ReadEntry(KeyTable, key), letters::ReadEntry(before, key)) << key;
    }
}

TEST_F(WindowTest, AcceptedLettersAreRaisedToCapitalsAndUsedFromThenOn) {
    Click("Button12");
    Type("Edit3", "ab");
    // Typed as a key with its text: the toolkit's keyClicks cannot send "é".
    QTest::sendKeyEvent(QTest::Click, &Find("Edit3"), Qt::Key_Eacute, QStringLiteral("\u00E9"),
                        Qt::NoModifier);
    Click("Button12");

    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "AB\xE9");
    Process("2");
    EXPECT_EQ(Results(), (QStringList{"A", "B", u"\u00E9"_qs}));
    Click("Button12");
    EXPECT_EQ(Find<QLineEdit>("Edit3").text(), u"AB\u00E9"_qs);
}

TEST_F(WindowTest, EmptiedKeysSpellNothing) {
    struct Row {
        const char* name;
        const char* box;
        QStringList silent;
    };
    const Row rows[] = {
        {"keyFive", "Edit6", {"5", "25", "2345"}},
        {"keyZeroAlsoSilencesNonDigits", "Edit11", {"0", "2-3", " 2", "2a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        letters::ResetToDefaults(KeyTable); // each row starts from the default letters
        Click("Button12");
        Type(row.box, "");
        Click("Button12");
        for (const QString& number : row.silent) {
            Process(number);
            EXPECT_TRUE(Results().isEmpty()) << number.toStdString();
        }
        Process("23");
        EXPECT_EQ(Results().size(), 9);
    }
}

TEST_F(WindowTest, ALetterBoxRefusesASixthCharacterTypedOrPasted) {
    Click("Button12");
    Type("Edit3", "abcdef");
    EXPECT_EQ(Find<QLineEdit>("Edit3").text(), "abcde");

    QApplication::clipboard()->setText(QStringLiteral("uvwxyz"));
    Type("Edit4", "");
    QTest::keyClick(&Find("Edit4"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Find<QLineEdit>("Edit4").text(), "uvwxy");

    // Five characters beyond the Basic Multilingual Plane fit whole, and the code page has none.
    QApplication::clipboard()->setText(QStringLiteral("\U0001F600").repeated(6));
    Type("Edit5", "");
    QTest::keyClick(&Find("Edit5"), Qt::Key_V, Qt::ControlModifier);

    Click("Button12");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "ABCDE");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 3), "UVWXY");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 4), "?????");
}

TEST_F(WindowTest, APastedLineBreakNeverReachesALetterBoxOrTheNumber) {
    Click("Button12");
    QApplication::clipboard()->setText(QStringLiteral("A\r\nB"));
    Type("Edit3", "");
    QTest::keyClick(&Find("Edit3"), Qt::Key_V, Qt::ControlModifier);
    Click("Button12");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "A");

    QApplication::clipboard()->setText(QStringLiteral("22\n3"));
    Type("Edit1", "");
    QTest::keyClick(&Find("Edit1"), Qt::Key_V, Qt::ControlModifier);
    Click("Button1");
    EXPECT_EQ(Results(), QStringList{"AA"});
}

TEST_F(WindowTest, TypingAndPastingIntoTheResultsViewKeepToItsCapacity) {
    auto& memo = Find<forms::TRichEdit>("Memo1");
    QApplication::clipboard()->setText(QString(1'048'576, u'7'));
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.toPlainText().size(), 65'535) << "the paste is cut to what fits";
    QTest::keyClicks(&memo, "x");
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText().size(), 65'535) << "a full view takes no more";
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAnywhere);

    // Process keeps its own rule: the line that does not fit fails whole.
    Process("22");
    EXPECT_EQ(Results().size(), 9);
}

TEST_F(WindowTest, TheBannerShowsPixelForPixelAsItsPictureStretchedToTheFrame) {
    auto& image = Find<QLabel>("Image1");
    QLabel stretchedHere;
    stretchedHere.setScaledContents(true);
    stretchedHere.setPixmap(QPixmap::fromImage(forms::BitmapImage(resources::Banner())));
    stretchedHere.resize(image.size());
    EXPECT_EQ(forms::BitmapImage(resources::Banner()).size(), QSize(800, 174));
    EXPECT_EQ(image.pixmap().size(), QSize(297, 105)) << "stretched ahead of time";
    // Grabs of a child and of a window differ in format only.
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = stretchedHere.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == expected);
}

TEST_F(WindowTest, TheAboutTextIsCentredAndNamesItsMaker) {
    const auto& about = Find<QTextEdit>("RichEdit1");
    const QStringList lines = about.toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "This is a small program to find all lettered ");
    EXPECT_EQ(lines[2], "combinations for a phonenumber. Check the ");
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[4], " ");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "");
    EXPECT_TRUE(lines[7].contains("The Quorlex developers"));
    EXPECT_TRUE(lines[10].contains("example.com"));
    EXPECT_EQ(about.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(about.isReadOnly());
    EXPECT_EQ(about.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(Window, CloseEndsTheProgram) {
    forms::TApplication& application = *forms::TApplication::Instance();
    TForm1* window = nullptr;
    application.CreateForm(window);
    QTimer::singleShot(0, [&window] {
        QTest::mouseClick(&forms::FindChild<QPushButton>(*window, "Button13"), Qt::LeftButton);
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
