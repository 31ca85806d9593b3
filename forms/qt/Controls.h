// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The layer's controls over the toolkit's widgets. The form's widget tree owns the widgets; a
// control lives as long as its form, and so no longer than its widget.
namespace forms::qt {

// What every control of this back end is: the widget it stands for.
class TWidgetControl {
public:
    explicit TWidgetControl(QWidget& widget)
        : widget_(widget) {}
    virtual ~TWidgetControl() = default;
    [[nodiscard]] QWidget& Widget() const noexcept { return widget_; }

private:
    QWidget& widget_;
};

// The widget behind a control of this back end.
[[nodiscard]] QWidget& WidgetOf(const TControl& control);

// A label, a panel or a picture: nothing the window asks of it but its place.
class TPlainControl final : public TControl, public TWidgetControl {
public:
    explicit TPlainControl(QWidget& widget);
    void SetEnabled(bool enabled) override;
};

class TEditControl final : public TEdit, public TWidgetControl {
public:
    // The box under its text rule (TextRule.h), with the maximum length it was given read as
    // characters.
    explicit TEditControl(QLineEdit& edit);
    void SetEnabled(bool enabled) override;
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    [[nodiscard]] int MaxLength() const override;

private:
    QLineEdit& edit_;
};

class TButtonControl final : public TButton, public TWidgetControl {
public:
    explicit TButtonControl(QAbstractButton& button);
    void SetEnabled(bool enabled) override;
    void SetCaption(std::string_view caption) override;
    void AddClick(std::function<void()> handler) override;

private:
    QAbstractButton& button_;
};

} // namespace forms::qt
