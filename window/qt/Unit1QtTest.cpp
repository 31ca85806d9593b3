// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// What only the Qt back end shows of the window: what assistive technology hears, the focus
// frames, the banner's pixels, the about text's layout, the wrap rule and the reused error box.
#include "forms/qt/Bitmap.h"
#include "forms/qt/NativeForm.h"
#include "forms/qt/RichEditWidget.h"
#include "forms/qt/TextRule.h"
#include "forms/qt/testing/ErrorBoxListener.h"
#include "forms/qt/testing/Widgets.h"
#include "forms/testing/Probe.h"
#include "resources/Resources.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

namespace probe = forms::probe;

// Each test gets a form of its own, already shown and active before its body runs, so palette,
// focus and text changes do not carry over to the next test through the form.
class QtWindowTest : public testing::Test {
protected:
    void SetUp() override { probe::ShowActive(form); }

    // Without a template argument the control comes back as a plain QWidget, enough for geometry,
    // focus and grabbing; a test names the Qt class when it needs that class's own members.
    template <typename Widget = QWidget> Widget& Find(const char* name) {
        return forms::qt::testing::WidgetNamed<Widget>(form, name);
    }

    // The control as the window shows it, its frame included.
    QImage Shown(const char* name) {
        // A control's geometry is relative to its parent, so mapTo moves the rectangle by the
        // parent's place in the window. A control at (5, 5) in a panel at (20, 100) is cut out at
        // (25, 105). Grabbing from the window also keeps what is painted around and over the
        // control.
        QWidget& control = Find(name);
        return window
            .grab(control.geometry().translated(control.parentWidget()->mapTo(&window, QPoint())))
            .toImage();
    }

    TForm1 form;
    // Bound from form, so it has to stay declared after it: members are initialised in the order
    // they are declared.
    QWidget& window = forms::qt::WindowOf(form);
};

TEST_F(QtWindowTest, LabelsFitTheirCaptionsInTheDialogFont) {
    EXPECT_EQ(window.fontInfo().pixelSize(), 11);
    EXPECT_EQ(window.size(), QSize(310, 619));
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        const auto& label = Find<QLabel>(name);
        // A label narrower than its caption's advance would cut off the last letters, so the text
        // is measured in the label's own font.
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        EXPECT_GE(label.height(), 13);
    }
}

// Each label is its box's buddy, as a screen reader on this platform looks for it; what the
// reader hears of each control is the window's own test.
TEST_F(QtWindowTest, EachLabelIsItsBoxsBuddyAndKeepsItsCaption) {
    EXPECT_EQ(Find<QLabel>("Label1").buddy(), &Find("Edit1"));
    EXPECT_EQ(Find<QLabel>("Label2").buddy(), &Find("Memo1"));
    EXPECT_EQ(Find<QLabel>("Label1").text(), "Type your phonenumber");
}

TEST_F(QtWindowTest, TextViewsAndButtonsShowAFocusFrameInTheHighlightColour) {
    for (const char* name : {"Memo1", "Button1", "Button3", "RichEdit1"}) {
        SCOPED_TRACE(name);
        if (name == std::string_view("Button3")) {
            probe::Click(form.Find<forms::TButton>("Button12")); // the keypad and the about text
        }
        auto& view = Find(name);
        const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
        const auto framed = [&view, &highlight] {
            QCoreApplication::processEvents();
            const QImage shown = view.grab().toImage();
            return shown.pixelColor(0, view.height() / 2) == highlight &&
                   shown.pixelColor(view.width() / 2, view.height() - 1) == highlight &&
                   shown.pixelColor(1, view.height() / 2) == highlight; // two pixels thick
        };
        EXPECT_FALSE(framed());
        view.setFocus();
        EXPECT_TRUE(framed());
        Find("Edit1").setFocus();
        EXPECT_FALSE(framed());
    }
}

// On a pure-black scheme every box keeps a frame a person can see against the window.
TEST_F(QtWindowTest, EveryBoxKeepsAVisibleFrameOnABlackScheme) {
    probe::Click(form.Find<forms::TButton>("Button12"));
    QPalette black;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        black.setColor(role, Qt::black);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        black.setColor(role, Qt::white);
    }
    // A palette set on the window reaches the child widgets that have not set those colours
    // themselves, so the boxes are repainted in the black scheme too.
    window.setPalette(black);
    QCoreApplication::processEvents();
    for (const char* name : {"Edit1", "Edit3", "Memo1", "RichEdit1"}) {
        SCOPED_TRACE(name);
        const QImage shown = Shown(name);
        // qGray runs from 0 for black to 255 for white, so a frame that vanished into the black
        // background would give 0 and one in the white text colour 255.
        EXPECT_GT(qGray(shown.pixel(0, shown.height() / 2)), 128) << "the left edge";
        EXPECT_GT(qGray(shown.pixel(shown.width() / 2, 0)), 128) << "the top edge";
    }
    window.setPalette(QPalette());
}

// On the default scheme the style's own grey frame shows, with no hard frame in the text's
// colour drawn over it.
TEST_F(QtWindowTest, EveryBoxShowsTheStylesOwnFrameOnTheDefaultScheme) {
    probe::Click(form.Find<forms::TButton>("Button12"));
    QCoreApplication::processEvents();
    // The two greys are the bounds for the frame: clearly lighter than the text, yet darker than
    // the window. With text at 0 and a window at 239, a frame from 49 to 238 passes.
    const int text = qGray(window.palette().color(QPalette::WindowText).rgb());
    const int background = qGray(window.palette().color(QPalette::Window).rgb());
    for (const char* name : {"Edit1", "Edit3", "Memo1", "RichEdit1"}) {
        SCOPED_TRACE(name);
        const QImage shown = Shown(name);
        for (const QPoint edge : {QPoint(0, shown.height() / 2), QPoint(shown.width() / 2, 0)}) {
            const int frame = qGray(shown.pixel(edge));
            EXPECT_GT(frame, text + 48) << "a hard frame at " << edge.x() << "," << edge.y();
            EXPECT_LT(frame, background) << "no frame at " << edge.x() << "," << edge.y();
        }
    }
}

// Whatever style the desktop asks for, the window keeps the one its fixed layout fits, and every
// key's letters show whole in its box.
TEST_F(QtWindowTest, EveryKeysLettersShowWholeInItsBox) {
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    probe::Click(form.Find<forms::TButton>("Button12"));
    // Edit2 to Edit11 are the ten key boxes; four wide letters are put in each of them.
    for (int key = 2; key <= 11; ++key) {
        auto& box = Find<QLineEdit>(("Edit" + std::to_string(key)).c_str());
        SCOPED_TRACE(box.objectName().toStdString());
        for (const QString& letters : {QStringLiteral("PQRS"), QStringLiteral("WXYZ")}) {
            box.setText(letters);
            // The cursor is measured at both ends of the text. In a box too narrow for the
            // letters, going to the end scrolls the text, so the two positions lie closer together
            // than the letters are wide: 30 pixels of text in 25 pixels of room would give about
            // 25 rather than 30.
            box.end(false);
            const int end = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            box.home(false);
            const int start = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            EXPECT_EQ(end - start, box.fontMetrics().horizontalAdvance(letters))
                << "the box scrolled to show its last letter";
        }
    }
}

TEST_F(QtWindowTest, APastedRunTooLongToBreakAtWordsIsBrokenAnywhere) {
    probe::Focus(form.Find<forms::TControl>("Memo1"));
    // The run is 1,048,576 digits with no space among them, so there is no word boundary at which
    // a line could break.
    probe::Paste(std::u16string(1'048'576, u'7'));
    EXPECT_EQ(Find<QPlainTextEdit>("Memo1").wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST_F(QtWindowTest, EveryErrorBoxIsTheOneBoxInTheWindowsFont) {
    // The pointers serve only to tell whether both runs showed the same object. The font is copied
    // while the box is showing, so nothing is read from the box afterwards.
    const QMessageBox* first = nullptr;
    const QMessageBox* second = nullptr;
    QFont font;
    const auto process = [this] {
        probe::TypeOver(form.Find<forms::TControl>("Edit1"), u"7777777");
        probe::Click(form.Find<forms::TButton>("Button1"));
    };
    {
        // Each watch lives in its own block, so the first has ended before the second run and
        // cannot overwrite first with the later box.
        const forms::qt::testing::TErrorBoxListener::Watch watch(
            [&first, &font](const QMessageBox& box) {
                first = &box;
                font = box.font();
            });
        process();
    }
    {
        const forms::qt::testing::TErrorBoxListener::Watch watch(
            [&second](const QMessageBox& box) { second = &box; });
        process();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first) << "its icon is drawn once";
    EXPECT_EQ(font, window.font());
}

// Where the toolkit's line edit takes a million characters in a blink, so does Process.
TEST_F(QtWindowTest, AMillionCharacterNumberEndsAtOnce) {
    auto& number = form.Find<forms::TEdit>("Edit1");
    number.SetText(std::string(1'000'000, '7'));
    // Both results matter: exactly one error box while the click is handled, and no text left in
    // Memo1.
    EXPECT_EQ(probe::WatchErrorBoxes([this] {
                  probe::Click(form.Find<forms::TButton>("Button1"));
              }).shown,
              1);
    EXPECT_EQ(probe::Shown(form.Find<forms::TControl>("Memo1")), u"");
}

// Rich text pasted into the about text goes in as its text alone, and the pictures and style
// sheets it names stay unread: the program reads no file, device or address, whatever a paste
// names. It holds the view's paste, whatever it does, to that: the toolkit's own plain-text
// paste keeps to it, and a paste that made its text from the HTML (through a document, say)
// reads the style sheet the HTML names, and fails.
TEST_F(QtWindowTest, APastedPictureIsNeverRead) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString named = work.filePath("picture.png");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(named));
    const QString style = work.filePath("style.css");
    QFile css(style);
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("b { color: red }");
    css.close();
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    for (const QString& file : {named, style}) {
        ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(file).constData(), IN_OPEN), 0);
    }

    probe::Click(form.Find<forms::TButton>("Button12"));
    auto& about = Find<QPlainTextEdit>("RichEdit1");
    auto* pasted = new QMimeData;
    pasted->setText("bold");
    pasted->setHtml("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + style +
                    "\"></head><body><b>bold</b><img src=\"" +
                    QUrl::fromLocalFile(named).toString() + "\"><img src=\"" + named +
                    "\"></body></html>");
    QApplication::clipboard()->setMimeData(pasted);
    probe::Focus(form.Find<forms::TControl>("RichEdit1"));
    QTest::keyClick(&about, Qt::Key_V, Qt::ControlModifier);
    about.grab(); // painted, as a person sees it
    QCoreApplication::processEvents();

    char events[4096];
    EXPECT_LT(read(watch, events, sizeof(events)), 1) << "a file the paste names was opened";
    close(watch);
    EXPECT_TRUE(about.toPlainText().contains("bold"));
    EXPECT_FALSE(about.toPlainText().contains("<")) << "and none of its markup";
}

// The expected picture is made independently: a label scales the full 800 by 174 banner to the
// size of Image1 as it paints. Image1 holds a pixmap already reduced to 297 by 105, and both must
// give the same pixels.
TEST_F(QtWindowTest, TheBannerShowsPixelForPixelAsItsPictureStretchedToTheFrame) {
    auto& image = Find<QLabel>("Image1");
    QLabel stretchedHere;
    stretchedHere.setScaledContents(true);
    stretchedHere.setPixmap(QPixmap::fromImage(forms::qt::BitmapImage(resources::Banner())));
    stretchedHere.resize(image.size());
    EXPECT_EQ(forms::qt::BitmapImage(resources::Banner()).size(), QSize(800, 174));
    EXPECT_EQ(image.pixmap().size(), QSize(297, 105)) << "stretched ahead of time";
    // Grabs of a child and of a window differ in format only.
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = stretchedHere.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == expected);
}

TEST_F(QtWindowTest, TheAboutTextIsCentredAndNamesItsMaker) {
    const auto& about = Find<QPlainTextEdit>("RichEdit1");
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

} // namespace
