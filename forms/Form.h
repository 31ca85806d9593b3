// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/Geometry.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// How a form's controls are made, as the build's back end reads a form description (.ui): each
// back end defines it, and the build makes one from each description.
struct TFormDescription;

// A fixed-size top-level window with the frame of a dialog. Its width is set and read as the
// outer width, the client area plus the frame: the frame Windows draws, or on Qt a fixed width
// for the frame a window manager draws (which cannot be measured before the window shows). It
// is centred in the available area when it first shows, never left of or above it
// (forms/Geometry.h). It makes and owns every control its description holds.
class TForm {
public:
    explicit TForm(const TFormDescription& description);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The control of that name and kind; a description without it is a fault of the program.
    template <typename Control> [[nodiscard]] Control& Find(std::string_view name) const {
        if (auto* found = dynamic_cast<Control*>(FindControl(name))) {
            return *found;
        }
        throw std::logic_error("the form has no control named " + std::string(name) +
                               " of that kind");
    }
    // Every control, in the order the form made them.
    [[nodiscard]] const std::vector<std::unique_ptr<TControl>>& Controls() const noexcept {
        return controls_;
    }

    [[nodiscard]] int OuterWidth() const;
    // Grows or shrinks on the right; the left edge stays where it is, unless the wider frame
    // would pass the available area's right edge: then the window moves left just enough to fit
    // (never past the area's left edge), and keeps that place when it narrows. A control that the
    // new width leaves wholly outside the window is hidden, so that nobody reaches it with Tab or
    // hears it from a screen reader, and shown again once the window reaches it.
    void SetOuterWidth(int outerWidth);

    void Show();
    // Closes the window; closing the main form ends the message loop.
    void Close();

    // The back end's window, for the back end and its test probes.
    struct TNative;
    [[nodiscard]] TNative& Native() const noexcept { return *native_; }

private:
    [[nodiscard]] TControl* FindControl(std::string_view name) const noexcept;

    // Written once (forms/Form.cpp), over the steps each back end takes below: hides each control
    // on the form that lies beyond its right edge, and shows again those it hid that fit now; a
    // control hidden by anyone else stays hidden.
    void ShowWhatFits();

    // Each back end's steps, in its own pixels.
    struct TScreenPlace {
        bool placed = false; // on screen, since it first showed
        TRect frame;         // the window with its frame
        TRect area;          // the part of its screen that windows may take
    };
    [[nodiscard]] TScreenPlace ScreenPlace() const;
    // The frame's width on screen for an outer width in the layout's pixels.
    [[nodiscard]] int ScreenWidthOf(int outerWidth) const;
    // Moves the frame's left edge to `left` and gives it that width, keeping its top.
    void PlaceFrame(int left, int width);
    // The outer width the window takes when it first shows.
    void KeepOuterWidth(int outerWidth);
    [[nodiscard]] int ClientWidth() const;
    // Where a control on the form itself starts in the client area; nothing for one on a panel.
    [[nodiscard]] std::optional<int> LeftOnTheForm(const TControl& control) const;
    [[nodiscard]] bool IsShown(const TControl& control) const;
    void SetShown(TControl& control, bool shown);

    std::unique_ptr<TNative> native_;
    std::vector<const TControl*> hiddenHere_; // the controls ShowWhatFits hid
    // Declared after the window, so that the controls go before the window they wrap.
    std::vector<std::unique_ptr<TControl>> controls_;
};

} // namespace forms
