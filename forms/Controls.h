// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The controls of a form, as the window sees them. Every control is made, owned and released by
// the form it lies on (forms/Form.h); the window holds references. Text is the program's
// Windows-1252, one byte per character; each back end converts at its toolkit.
namespace forms {

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The name the form description gives it.
    [[nodiscard]] const std::string& Name() const noexcept { return name_; }

    virtual void SetEnabled(bool enabled) = 0;

protected:
    explicit TControl(std::string name)
        : name_(std::move(name)) {}

private:
    std::string name_;
};

// A single-line edit box. It never holds a line break: of a text with line breaks only the first
// line goes in. Its maximum length counts characters, and of an insertion that does not fit, the
// part that fits goes in; typing, pasting, dropping and SetText alike. It takes dropped text on
// every back end, as a paste at the point of the drop.
class TEdit : public TControl {
public:
    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    // In characters; 0 for no limit.
    [[nodiscard]] virtual int MaxLength() const = 0;

protected:
    using TControl::TControl;
};

class TButton : public TControl {
public:
    virtual void SetCaption(std::string_view caption) = 0;
    // Runs the handler on every click, in the order added. The handler runs as it is: wrap it in
    // Guarded (forms/Application.h) if it may throw, as OnClick does.
    virtual void AddClick(std::function<void()> handler) = 0;

protected:
    using TControl::TControl;
};

// Runs the handler on every click, inside the application's error display.
void OnClick(TButton& button, std::function<void()> handler);

// Tells a screen reader what an action on the control came to, without moving the focus or
// changing anything on screen: heard at once while the control has the focus, and read with the
// control from then on; an empty message leaves nothing to be read. Each back end says it as
// its platform's readers hear it.
void Announce(TControl& control, std::string_view message);

} // namespace forms
