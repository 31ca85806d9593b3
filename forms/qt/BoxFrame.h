// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace forms::qt {

// The frames this back end draws around a control, over the control's own, in one widget that
// takes no input and is not part of the control's content:
// - the focus: a frame in the style's highlight colour while the control has the keyboard
//   focus, for controls whose style shows no focus of its own (text views) or too faint a one
//   (buttons);
// - the contrast: a 1-pixel frame in the text colour around a box, while the colours leave the
//   style's own frame too faint to see (the style draws it a shade darker than the window,
//   which on a black or high-contrast scheme is no different from the window).
// Not a style: a text view's viewport covers all but the outer pixel of the frame a style draws.
class TBoxFrame : public QWidget {
public:
    static constexpr int FocusThickness = 2;
    enum TShows { Focus = 1, Contrast = 2 };

    TBoxFrame(QWidget& target, int shows);

    // Whether the style's own frame around a box can be told from the window and the box.
    [[nodiscard]] static bool StyleFrameShows(const QPalette& colours);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool ShowsFocus() const;
    [[nodiscard]] bool ShowsContrast() const;
    void Follow();

    QWidget& target_;
    int shows_;
};

} // namespace forms::qt
