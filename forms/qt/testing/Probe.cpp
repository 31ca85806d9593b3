// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The test probe on the toolkit: QTest's key and mouse events, the real clipboard, the widgets'
// own state.
#include "forms/testing/Probe.h"

#include "forms/qt/Controls.h"
#include "forms/qt/NativeForm.h"
#include "forms/qt/RichEditWidget.h"
#include "forms/qt/Unicode.h"
#include "forms/qt/testing/ErrorBoxListener.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace forms::probe {

namespace {

std::u16string FromQString(const QString& text) {
    return std::u16string(qt::Utf16View(text));
}

using qt::ToQString;

TRect RectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Where input goes, as from a real keyboard. Without a focused widget it throws, so the helpers
// that send input never work on a null one.
QWidget& Focused() {
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
        throw std::logic_error("no control has the focus");
    }
    return *widget;
}

} // namespace

void ProcessEvents() {
    // What was posted goes out first, then the window system's events and whatever else is due.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Later(std::function<void()> action) {
    // Runs at the next turn of whichever event loop turns first, a modal box's or menu's included.
    // ContextMenu relies on that.
    QTimer::singleShot(0, qApp, std::move(action));
}

namespace {

// As the window system does when a window is clicked; done once the toolkit knows of it.
bool Activate(QWidget& window) {
    // This is only a request, which the window system may grant later. The wait turns the event
    // loop until the toolkit names this window active, and gives false when its time runs out.
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

} // namespace

void ShowActive(TForm& form) {
    QWidget& window = qt::WindowOf(form);
    // Shown before it is activated, since a hidden window cannot become the active one.
    form.Show();
    if (!Activate(window)) {
        ADD_FAILURE() << "the form did not become the active window";
    }
}

bool IsShowing(const TForm& form) {
    return qt::WindowOf(form).isVisible();
}

std::u16string Caption(const TForm& form) {
    return FromQString(qt::WindowOf(form).windowTitle());
}

TRect OuterFrame(const TForm& form) {
    // With the window's title bar and borders, which ClientSize leaves out.
    return RectOf(qt::WindowOf(form).frameGeometry());
}

TSize ClientSize(const TForm& form) {
    const QSize size = qt::WindowOf(form).size();
    return {size.width(), size.height()};
}

TRect AvailableArea(const TForm& form) {
    // The screen the form is on, less what the desktop keeps for panels and the like.
    return RectOf(qt::WindowOf(form).screen()->availableGeometry());
}

void MoveTo(TForm& form, TPoint at) {
    // For a top-level window the toolkit places the frame's corner here, so the point compares
    // with OuterFrame's.
    qt::WindowOf(form).move(at.x, at.y);
    ProcessEvents();
}

// The title bar is the window manager's: either way the toolkit hears only that its window is
// active again.
void SwitchAwayAndBack(TForm& form, TComingBack) {
    // Has no parent, so it counts as a window of its own. It lives until the form is active again,
    // and goes when the function returns.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.show();
    if (!Activate(other)) {
        ADD_FAILURE() << "the other window did not become active";
    }
    if (!Activate(qt::WindowOf(form))) {
        ADD_FAILURE() << "the form did not become active again";
    }
}

bool IsFixedDialog(const TForm& form) {
    const QWidget& window = qt::WindowOf(form);
    // Equal smallest and largest sizes leave nothing to resize. Beyond that, the title bar must
    // offer to close the window but neither to minimise nor to maximise it.
    return window.minimumSize() == window.maximumSize() &&
           !(window.windowFlags() &
             (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
           (window.windowFlags() & Qt::WindowCloseButtonHint);
}

namespace {

// Reads what the toolkit offers assistive technology, not the widget's own properties. A widget
// without an accessible object fails the test but lets it run on, with an empty answer.
THeard HeardOf(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr) {
        ADD_FAILURE() << "no accessible object";
        return {};
    }
    THeard heard;
    heard.name = FromQString(accessible->text(QAccessible::Name));
    switch (accessible->role()) {
    // A form is heard as a window whichever of the two roles the toolkit gives it.
    case QAccessible::Window:
    case QAccessible::Dialog:
        heard.role = TRole::Window;
        break;
    case QAccessible::StaticText:
        heard.role = TRole::Label;
        break;
    case QAccessible::EditableText:
        heard.role = TRole::Text;
        break;
    case QAccessible::Button:
        heard.role = TRole::Button;
        break;
    case QAccessible::Grouping:
        heard.role = TRole::Grouping;
        break;
    case QAccessible::Graphic:
        heard.role = TRole::Graphic;
        break;
    // Any other role leaves the one THeard starts with.
    default:
        break;
    }
    return heard;
}

} // namespace

THeard Heard(const TForm& form) {
    return HeardOf(qt::WindowOf(form));
}

THeard Heard(const TControl& control) {
    return HeardOf(qt::WidgetOf(control));
}

std::u16string HeardDescription(const TControl& control) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(&qt::WidgetOf(control));
    // Here a missing accessible object reads as an empty description and fails nothing by itself,
    // unlike in HeardOf.
    if (accessible == nullptr) {
        return {};
    }
    return FromQString(accessible->text(QAccessible::Description));
}

// A desktop's task bar: every visible top-level window that is not a transient one (a dialog
// over its window), a tool window or a pop-up, by its icon text where it has one.
std::vector<std::u16string> TaskBarEntries() {
    std::vector<std::u16string> entries;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && window->parentWidget() == nullptr && type != Qt::Tool &&
            type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
            entries.push_back(FromQString(window->windowIconText().isEmpty()
                                              ? window->windowTitle()
                                              : window->windowIconText()));
        }
    }
    return entries;
}

TRect Geometry(const TControl& control) {
    // Relative to the parent widget, not to the screen. A control from AddStandard therefore
    // stands at 0, 0 of its host.
    return RectOf(qt::WidgetOf(control).geometry());
}

bool IsShowing(const TControl& control) {
    // False too when the control itself was not hidden but a parent is, its window for one.
    return qt::WidgetOf(control).isVisible();
}

void HideNatively(TControl& control) {
    qt::WidgetOf(control).hide();
}

bool IsEnabled(const TControl& control) {
    // A widget inside a disabled parent counts as disabled.
    return qt::WidgetOf(control).isEnabled();
}

std::u16string Caption(const TControl& control) {
    QWidget& widget = qt::WidgetOf(control);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return FromQString(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return FromQString(label->text());
    }
    throw std::logic_error(control.Name() + " has no caption");
}

std::u16string Shown(const TControl& control) {
    // A box's rule puts in the part that fits by a queued call, so the text is read only after
    // pending events are handled.
    ProcessEvents();
    QWidget& widget = qt::WidgetOf(control);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return FromQString(edit->text());
    }
    if (auto* view = qobject_cast<qt::TRichEditWidget*>(&widget)) {
        return FromQString(view->Text());
    }
    if (auto* view = qobject_cast<QPlainTextEdit*>(&widget)) {
        return FromQString(view->toPlainText());
    }
    throw std::logic_error(control.Name() + " shows no text");
}

std::string FocusedName(const TForm& form) {
    const QWidget* focused = QApplication::focusWidget();
    for (const auto& control : form.Controls()) {
        // Compared by address: a focused widget that is none of the form's controls gives the
        // empty name, as does no focus at all.
        if (&qt::WidgetOf(*control) == focused) {
            return control->Name();
        }
    }
    return {};
}

void Focus(TControl& control) {
    QWidget& widget = qt::WidgetOf(control);
    // As a click into it would, this brings its window back to the front first.
    if (!Activate(*widget.window())) {
        ADD_FAILURE() << control.Name() << "'s window did not become active";
    }
    // The reason matters: a line edit selects its whole text when the focus comes by Tab, but not
    // when it comes by the mouse.
    widget.setFocus(Qt::MouseFocusReason);
    // A disabled control, for example, does not take the focus. The failure shows here rather than
    // in some later key press.
    if (QApplication::focusWidget() != &widget) {
        ADD_FAILURE() << control.Name() << " did not take the focus";
    }
}

void Press(TKey key) {
    // Looked up at each press, so a key after Tab reaches the control that Tab moved to.
    QWidget& widget = Focused();
    switch (key) {
    case TKey::Tab:
        QTest::keyClick(&widget, Qt::Key_Tab);
        break;
    case TKey::Enter:
        // Key_Return is the main keyboard's key; the toolkit's Key_Enter is the one on the number
        // pad.
        QTest::keyClick(&widget, Qt::Key_Return);
        break;
    case TKey::Space:
        QTest::keyClick(&widget, Qt::Key_Space);
        break;
    case TKey::Escape:
        QTest::keyClick(&widget, Qt::Key_Escape);
        break;
    case TKey::Backspace:
        QTest::keyClick(&widget, Qt::Key_Backspace);
        break;
    case TKey::Delete:
        QTest::keyClick(&widget, Qt::Key_Delete);
        break;
    case TKey::End:
        QTest::keyClick(&widget, Qt::Key_End);
        break;
    case TKey::ShiftHome:
        QTest::keyClick(&widget, Qt::Key_Home, Qt::ShiftModifier);
        break;
    case TKey::SelectAll:
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        break;
    case TKey::Undo:
        QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
        break;
    case TKey::Redo:
        QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case TKey::Cut:
        QTest::keyClick(&widget, Qt::Key_X, Qt::ControlModifier);
        break;
    }
}

void Click(TButton& button) {
    // With no position given, QTest clicks the middle of the widget.
    QTest::mouseClick(&qt::WidgetOf(button), Qt::LeftButton);
}

void Type(std::u16string_view text) {
    const QString all = ToQString(text);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // A character beyond the Basic Multilingual Plane comes as one key with two units.
        const qsizetype units = all[i].isHighSurrogate() && i + 1 < all.size() ? 2 : 1;
        const QString typed = all.mid(i, units);
        // The key's text alone says what was typed, as the key itself is unknown. The focus is
        // asked for again with each character, since handling one may move it.
        QTest::sendKeyEvent(QTest::Click, &Focused(), Qt::Key_unknown, typed, Qt::NoModifier);
        // Steps over the low surrogate. For "a", a character of two units and "b", i takes the
        // values 0, 1 and 3, which makes three keys.
        i += units - 1;
    }
}

void Compose(std::u16string_view text) {
    // An input method's result arrives as one commit with no key events, so the whole text reaches
    // the widget in one go.
    QInputMethodEvent commit;
    commit.setCommitString(ToQString(text));
    QApplication::sendEvent(&Focused(), &commit);
}

void Select(TControl& control, std::size_t from, std::size_t to) {
    QWidget& widget = qt::WidgetOf(control);
    // Brings both positions, counted in UTF-16 units, within the text before applying them. In a
    // text of 4 units, 2 to 100 becomes 2 to 4.
    const auto select = [from, to](qsizetype end, auto&& apply) {
        const auto at = [end](std::size_t position) {
            return static_cast<int>(std::min(position, static_cast<std::size_t>(end)));
        };
        apply(at(from), at(to));
    };
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        select(edit->text().size(), [edit](int start, int end) {
            edit->setCursorPosition(start);
            // Takes a start and a length, and a negative length selects backwards: from 4 to 1
            // gives a length of -3 and leaves the cursor at 1.
            edit->setSelection(start, end - start);
        });
        return;
    }
    if (auto* view = qobject_cast<QPlainTextEdit*>(&widget)) {
        // The count includes the paragraph end that closes every document, so the last cursor
        // position is one less: "abc" counts 4 and has the positions 0 to 3.
        select(view->document()->characterCount() - 1, [view](int start, int end) {
            QTextCursor cursor = view->textCursor();
            cursor.setPosition(start);
            // KeepAnchor leaves the other end at start, which makes the selection. The cursor is a
            // copy, so the view changes only with setTextCursor.
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
        });
        return;
    }
    throw std::logic_error(control.Name() + " has no text to select");
}

void PutOnClipboard(std::u16string_view text) {
    QApplication::clipboard()->setText(ToQString(text));
}

void Paste(std::u16string_view text) {
    // This replaces what the clipboard held, and nothing puts that back afterwards.
    PutOnClipboard(text);
    QTest::keyClick(&Focused(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // a box's rule puts in what fits once the key is handled
}

bool Drop(TControl& control, std::u16string_view text) {
    QWidget* target = &qt::WidgetOf(control);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        target = area->viewport(); // where a scroll area takes its drops
    }
    // The events only point at this data. Each is handled before sendEvent returns, so a local
    // object lives long enough.
    QMimeData data;
    data.setText(ToQString(text));
    // In the target's own coordinates, just inside its top left corner.
    const QPoint at(4, 4);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A target that refuses the drag on entry gets no move and no drop, as in a real drag.
    if (!enter.isAccepted()) {
        return false;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // A box's rule may have refused the drop as too long and queued the part that fits, which goes
    // in here.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

void Copy() {
    QTest::keyClick(&Focused(), Qt::Key_C, Qt::ControlModifier);
}

std::u16string ClipboardText() {
    return FromQString(QApplication::clipboard()->text());
}

// An action that shows a modal box returns only once the box is closed, so everything is noted
// from within the action. This needs a living TErrorBoxListener, which calls the watch and then
// dismisses the box.
TSeenErrorBox WatchErrorBoxes(const std::function<void()>& action,
                              const std::function<void()>& whenShown) {
    TSeenErrorBox seen;
    qt::testing::TErrorBoxListener::Watch watch([&seen, &whenShown](const QMessageBox& box) {
        // Of several boxes all are counted, but the other fields tell of the last one.
        ++seen.shown;
        seen.caption = FromQString(box.windowTitle());
        seen.text = FromQString(box.text());
        seen.errorIcon = box.icon() == QMessageBox::Critical;
        seen.buttons = static_cast<int>(box.buttons().size());
        if (whenShown) {
            // Called after seen is filled in and before the box is dismissed, so it can look at
            // the form behind an open box.
            whenShown();
        }
    });
    // The watch is in force until this function returns. A box that shows only later is no longer
    // expected by it.
    action();
    return seen;
}

namespace {

// A widget of the toolkit's own, as a test holds it.
class TStandard final : public TControl, public qt::TWidgetControl {
public:
    explicit TStandard(QWidget& widget)
        : TControl("Standard")
        , TWidgetControl(widget) {}
    void SetEnabled(bool enabled) override { Widget().setEnabled(enabled); }
};

class TStandardButton final : public TButton, public qt::TWidgetControl {
public:
    explicit TStandardButton(QPushButton& button)
        : TButton("Standard")
        , TWidgetControl(button)
        , button_(button) {}
    void SetEnabled(bool enabled) override { button_.setEnabled(enabled); }
    void SetCaption(std::string_view caption) override { button_.setText(qt::ToUnicode(caption)); }
    void AddClick(std::function<void()> handler) override {
        // Each call adds a handler beside those already there. With the button as context, the
        // connection ends when the button is destroyed.
        QObject::connect(&button_, &QPushButton::clicked, &button_, std::move(handler));
    }

private:
    // Not owned: the button belongs to the host it was made on and must outlive its use here.
    QPushButton& button_;
};

} // namespace

namespace {

// What the standard control lies on: a plain widget in the application's colours, as a bare
// program's window is, whatever the form makes of its own. A test's scheme recolours it.
class TStandardHost final : public QWidget {
public:
    explicit TStandardHost(QWidget& form)
        : QWidget(&form) {
        FollowScheme();
        // A child widget does not fill its background by itself, and the form's own would show
        // through.
        setAutoFillBackground(true);
    }
    // The application's palette is read at the time of the call, so RecolourHosts calls this again
    // after a scheme has changed it.
    void FollowScheme() { setPalette(QApplication::palette()); }
};

// Every standard control's host in the application's colours of now.
void RecolourHosts() {
    for (QWidget* widget : QApplication::allWidgets()) {
        // The host has no Q_OBJECT, which qobject_cast would need.
        if (auto* host = dynamic_cast<TStandardHost*>(widget)) {
            host->FollowScheme();
        }
    }
}

} // namespace

std::unique_ptr<TControl> AddStandard(TForm& form, TStandardKind kind, TRect where) {
    // The form must have at least one control. The host becomes a sibling of the first, so where
    // is in the same coordinates as that control's Geometry. The toolkit's parents own host and
    // widget, and the caller owns only the control, which must not be used once they are gone.
    auto* parent = new TStandardHost(*qt::WidgetOf(*form.Controls().front()).parentWidget());
    parent->setGeometry(where.x, where.y, where.width, where.height);
    // A child added to a window already on screen stays hidden until it is shown.
    parent->show();
    QWidget* widget = nullptr;
    std::unique_ptr<TControl> control;
    switch (kind) {
    case TStandardKind::Box:
        widget = new QLineEdit(parent);
        break;
    case TStandardKind::View:
        widget = new QPlainTextEdit(parent);
        break;
    case TStandardKind::Label:
        widget = new QLabel(parent);
        break;
    case TStandardKind::Button: {
        auto* button = new QPushButton(parent);
        control = std::make_unique<TStandardButton>(*button);
        widget = button;
        break;
    }
    }
    // Only the button has a control of its own type, made above, so that it can be clicked and
    // given handlers.
    if (!control) {
        control = std::make_unique<TStandard>(*widget);
    }
    widget->setGeometry(0, 0, where.width, where.height);
    widget->show();
    ProcessEvents();
    return control;
}

void Put(TControl& control, std::u16string_view text) {
    QWidget& widget = qt::WidgetOf(control);
    const QString put = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Straight through the toolkit, as a program's own setting of the text. This also clears
        // the box's undo history.
        edit->setText(put);
    } else if (auto* view = qobject_cast<QPlainTextEdit*>(&widget)) {
        view->setPlainText(put);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(put);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(put);
    } else {
        throw std::logic_error(control.Name() + " holds no text");
    }
    ProcessEvents();
}

bool HasFocus(const TControl& control) {
    return QApplication::focusWidget() == &qt::WidgetOf(control);
}

namespace {

// An entry's caption as a person reads it: no accelerator's mark, no shortcut.
std::u16string MenuCaption(QString text) {
    // An entry may carry its shortcut after a tab: of "Cu&t", a tab and "Ctrl+X", only "Cu&t" is
    // kept, and the loop then reads "Cut".
    text = text.section(QLatin1Char('\t'), 0, 0);
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark is skipped and the character after it taken as it is, so "&&" reads as "&". A
        // lone mark at the very end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        read += text[i];
    }
    return FromQString(read);
}

} // namespace

// The keyboard's request for a menu (the Menu key; Shift+F10 where the desktop maps it), as the
// toolkit passes it on: a context menu event for the focused widget.
std::vector<TMenuEntry> ContextMenu(std::u16string_view choose) {
    QWidget& widget = Focused();
    // Shared with the queued copy of the reader, which may run after this function has left its
    // own variables behind.
    auto seen = std::make_shared<std::vector<TMenuEntry>>();
    auto read = std::make_shared<bool>(false);
    const std::u16string chosen(choose);
    // In the menu's own loop where the widget runs one, else once the widget has shown it.
    const auto readTheMenu = [seen, read, chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The reader gets two chances, one queued and one direct. The first to find an open menu
        // does the work, and the other returns here.
        if (*read || menu == nullptr) {
            return;
        }
        *read = true;
        QAction* choice = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            seen->push_back({MenuCaption(action->text()), action->isEnabled()});
            // An empty choice only lists the entries. If several have the same caption, the last
            // of them is chosen.
            if (!chosen.empty() && seen->back().caption == chosen) {
                choice = action;
            }
        }
        if (choice != nullptr && choice->isEnabled()) {
            // Chosen as with the keyboard: the entry is made the current one, then Return triggers
            // it and closes the menu.
            menu->setActiveAction(choice);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            // With no such entry, or a disabled one, the menu is closed without choosing. Left
            // open, its own loop would keep the request from returning.
            menu->close();
        }
    };
    // Must be queued before the request is sent: where the widget runs the menu's loop, sendEvent
    // returns only once the menu is closed, and this reader is what closes it.
    Later(readTheMenu);
    const QPoint centre = widget.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, widget.mapToGlobal(centre));
    QCoreApplication::sendEvent(&widget, &request);
    // For a widget that shows its menu and returns at once, the menu is still open here. With no
    // menu at all, this does nothing and the list stays empty.
    readTheMenu();
    *read = true;
    // Lets a reader still in the queue run now. It finds the menu marked as read and leaves any
    // later one alone.
    ProcessEvents();
    return *seen;
}

struct TSchemeInUse::TNative {
    // Copied as native_ is made, before the constructor's body sets the scheme's palette.
    QPalette before = QApplication::palette();
};

TSchemeInUse::TSchemeInUse(TScheme scheme)
    : native_(std::make_unique<TNative>()) {
    const QColor text = QColor::fromRgb(TextColour(scheme));
    // HighContrastBlack gets pure black grounds, and every other scheme the dark greys.
    const bool black = scheme == TScheme::HighContrastBlack;
    const QColor ground = black ? QColor(Qt::black) : QColor(0x20, 0x20, 0x20);
    const QColor base = black ? QColor(Qt::black) : QColor(0x2B, 0x2B, 0x2B);
    // The order is window text, button, light, dark, mid, text, bright text, base and window. The
    // shades multiply the ground's brightness: 0x20, which is 32, gives about 48, 21 and 38, while
    // black stays black in all three.
    QPalette palette(text, ground, ground.lighter(150), ground.darker(150), ground.lighter(120),
                     text, text, base, ground);
    palette.setColor(QPalette::Highlight,
                     black ? QColor(0x00, 0xFF, 0xFF) : QColor(0x3D, 0x6F, 0xA5));
    palette.setColor(QPalette::HighlightedText, black ? QColor(Qt::black) : text);
    palette.setColor(QPalette::ButtonText, text);
    QApplication::setPalette(palette);
    // Only after the application has its new palette, since the hosts copy theirs from it.
    RecolourHosts();
    ProcessEvents();
}

TSchemeInUse::~TSchemeInUse() {
    // Gives back the palette found at the start, so schemes in use within one another must end in
    // reverse order.
    QApplication::setPalette(native_->before);
    RecolourHosts();
    ProcessEvents();
}

TDrawn Drawn(TControl& control, TScheme scheme) {
    ProcessEvents();
    // grab() renders the widget into an image of its own, so other windows lying over it do not
    // show in the pixels.
    const QImage image =
        qt::WidgetOf(control).grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the control's edge, where frames and focus marks are drawn.
    const int inset = std::min(4, std::min(image.width(), image.height()) / 4);
    std::vector<std::uint32_t> pixels;
    // The inset is at most a quarter of the shorter side, so a small control keeps its middle: 100
    // by 8 pixels gives an inset of 2, and rows 2 to 5 are read.
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            // A pixel comes with its alpha in the top byte; the mask leaves red, green and blue.
            pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return DrawnOf(pixels, scheme);
}

struct TPaintCount::TNative : QObject {
    TNative(QWidget& painted, int& count)
        : count_(count) {
        painted.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Counted as the event arrives, before the widget paints. The filter returns false, so
            // the painting goes ahead as usual.
            ++count_;
        }
        return false;
    }
    // The owner's counter, which must outlive this filter.
    int& count_;
};

TPaintCount::TPaintCount(TControl& control) {
    QWidget& widget = qt::WidgetOf(control);
    // A scroll area paints its text in its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    // A filter on the area itself would miss the paint events that go to its viewport.
    native_ = std::make_unique<TNative>(area != nullptr ? *area->viewport() : widget, count_);
}

// Defined here, where TNative is a complete type that unique_ptr can delete. The toolkit drops an
// event filter when its object is destroyed, so counting ends with it.
TPaintCount::~TPaintCount() = default;

} // namespace forms::probe
