// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/Controls.h"

#include "forms/qt/EnterPresses.h"
#include "forms/qt/PropertyChange.h"
#include "forms/qt/SelectionWithFocus.h"
#include "forms/qt/TextRule.h"
#include "forms/qt/Unicode.h"
#include "forms/qt/Workarounds.h"

#include <climits>
#include <stdexcept>

namespace forms::qt {

QWidget& WidgetOf(const TControl& control) {
    // A cast across to the sibling base: it succeeds for a control that derives from both TControl
    // and TWidgetControl, as the classes here do.
    if (const auto* widget = dynamic_cast<const TWidgetControl*>(&control)) {
        return widget->Widget();
    }
    // Reaching this is a programming error, so it throws rather than returning something the
    // caller must test.
    throw std::logic_error("not a control of the Qt back end: " + control.Name());
}

namespace {

std::string NameOf(const QWidget& widget) {
    return widget.objectName().toStdString();
}

} // namespace

TPlainControl::TPlainControl(QWidget& widget)
    : TControl(NameOf(widget))
    , TWidgetControl(widget) {}

void TPlainControl::SetEnabled(bool enabled) {
    Widget().setEnabled(enabled);
}

TEditControl::TEditControl(QLineEdit& edit)
    : TEdit(NameOf(edit))
    , TWidgetControl(edit)
    , edit_(edit) {
    if (workarounds::Has(workarounds::SelectionBeforeFocus)) {
        new TSelectionWithFocus(edit); // the box's own, and its first filter
    }
    ApplyTextRule(edit_);
}

void TEditControl::SetEnabled(bool enabled) {
    edit_.setEnabled(enabled);
}

std::string TEditControl::Text() const {
    return FromUnicode(edit_.text());
}

void TEditControl::SetText(std::string_view text) {
    SetFittedText(edit_, ToUnicode(text));
}

int TEditControl::MaxLength() const {
    // The qt:: prefix is needed, since the member of the same name hides the free function.
    const int characters = qt::MaxLength(edit_);
    // INT_MAX becomes 0 for the form layer, and other limits pass through: 32 stays 32.
    return characters == INT_MAX ? 0 : characters;
}

TButtonControl::TButtonControl(QAbstractButton& button)
    : TButton(NameOf(button))
    , TWidgetControl(button)
    , button_(button) {
    // The filter makes the button its QObject parent and is deleted with it, so no pointer is
    // kept. It presses through click(), so handlers added by AddClick run for Enter as well.
    new TEnterPresses(button); // the button's own
}

void TButtonControl::SetEnabled(bool enabled) {
    button_.setEnabled(enabled);
}

void TButtonControl::SetCaption(std::string_view caption) {
    // Heard if it has the focus.
    TellChange(button_, "accessible-name", ToUnicode(caption),
               [this](const QString& text) { button_.setText(text); });
}

// Handlers add up: a second call does not replace the first, and they run in the order they were
// added. Pass a callable one, as an empty std::function throws when the button is clicked.
void TButtonControl::AddClick(std::function<void()> handler) {
    // With the button as context object, the connection and the handler it holds go when the
    // button does.
    QObject::connect(&button_, &QAbstractButton::clicked, &button_,
                     [handler = std::move(handler)] { handler(); });
}

} // namespace forms::qt

namespace forms {

void Announce(TControl& control, std::string_view message) {
    // Throws std::logic_error for a control that has no widget of this back end.
    QWidget& widget = qt::WidgetOf(control);
    // Said afresh even when it is what was said last time: readers skip a description that
    // did not change.
    const auto describe = [&widget](const QString& description) {
        qt::TellChange(widget, "accessible-description", description,
                       [&widget](const QString& text) { widget.setAccessibleDescription(text); });
    };
    // The order matters: emptying the description first makes the next call a real change.
    // Announcing "Done" twice takes it from "Done" to empty and back to "Done", and the last
    // message stays in place afterwards.
    describe({});
    describe(qt::ToUnicode(message));
}

} // namespace forms
