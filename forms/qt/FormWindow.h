// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace forms::qt {

// The top-level window of a form: fixed in size, framed as a dialog, in the dialog font the
// layout was drawn for, and placed the first time it shows.
class TFormWindow : public QWidget {
    Q_OBJECT

public:
    // What the dialog frame adds to the client area's width.
    static constexpr int FrameWidth = 11;

    TFormWindow();

    [[nodiscard]] int OuterWidth() const { return width() + FrameWidth; }
    // Placed on its screen, the first time it showed.
    [[nodiscard]] bool Placed() const noexcept { return placed_; }

    // Places the window the first time it shows: before the window system has it, so that the
    // position is the frame's, title bar included.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    // The window's face in the buttons' colour, as a dialog's is, from the desktop's scheme of
    // now: set once, it would stay light on a dark or high-contrast scheme chosen later, under
    // text that follows the scheme.
    void FollowScheme();

    bool placed_ = false;
};

} // namespace forms::qt
