// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The window on a screen of any density: laid out, lettered and pictured at that density, and
// laid out again when it moves to a screen of another. Run at 96, 144 and 192 dots per inch.
#include "forms/testing/FormLayout.h"
#include "forms/testing/Probe.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/Window.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

// Checks the real window handles of the form, measured through Win32, against the form description
// parsed into a layout, whose lengths count as pixels at 96 dots per inch. Each test gets a form
// of its own, shown before the test body runs. One test takes the density the window already has;
// the other sends it density changes by message. Both pass the density they expect to the same
// layout check.
extern const std::string_view Unit1Description;

namespace {

namespace probe = forms::probe;

// MulDiv rounds to the nearest whole number, so 297 at 144 gives 446 (from 445.5), where plain
// integer division would give 445.
int Scaled(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), 96);
}

class DensityTest : public testing::Test {
protected:
    void SetUp() override { probe::ShowActive(form); }

    [[nodiscard]] HWND Handle(const char* name) const {
        return forms::win32::HandleOf(form.Find<forms::TControl>(name));
    }

    [[nodiscard]] int OuterWidth() const {
        RECT outer;
        GetWindowRect(forms::win32::HandleOf(form), &outer);
        return outer.right - outer.left;
    }

    // Every control's frame and the window's font, as the layout gives them at that density.
    void ExpectLaidOutAt(UINT dpi) const {
        for (const probe::TLaidOutControl& described : layout.controls) {
            SCOPED_TRACE(described.name);
            HWND control = Handle(described.name.c_str());
            RECT frame;
            GetWindowRect(control, &frame);
            MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&frame), 2);
            EXPECT_EQ(frame.left, Scaled(described.geometry.x, dpi));
            EXPECT_EQ(frame.top, Scaled(described.geometry.y, dpi));
            if (described.kind != forms::TControlKind::Label ||
                described.text.empty()) { // labels fit their text
                EXPECT_EQ(frame.right - frame.left, Scaled(described.geometry.width, dpi));
                EXPECT_EQ(frame.bottom - frame.top, Scaled(described.geometry.height, dpi));
            }
        }
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle("Edit1"), WM_GETFONT, 0, 0)),
                   sizeof(font), &font);
        EXPECT_EQ(font.lfHeight, -Scaled(11, dpi)) << "8 points";
        RECT banner;
        GetClientRect(Handle("Image1"), &banner);
        EXPECT_EQ(banner.right, Scaled(297, dpi)) << "the banner is stretched to its frame";
        EXPECT_EQ(banner.bottom, Scaled(105, dpi));
    }

    const probe::TFormLayout layout = probe::ReadFormLayout(Unit1Description);
    TForm1 form;
};

TEST_F(DensityTest, TheWindowIsLaidOutForTheDensityOfItsScreen) {
    const UINT dpi = GetDpiForWindow(forms::win32::HandleOf(form));
    // Without the variable, whatever density the window reports is accepted.
    if (const char* expected = std::getenv("QUORLEX_EXPECTED_DPI")) {
        ASSERT_EQ(dpi, static_cast<UINT>(std::atoi(expected))) << "the screen's density";
    }
    ExpectLaidOutAt(dpi);
    // The outer widths, in the layout's pixels and in the screen's; frames differ by a pixel.
    EXPECT_NEAR(form.OuterWidth(), 321, 1);
    EXPECT_NEAR(OuterWidth(), Scaled(321, dpi), 1);
    // The click widens the form from 321 to 577 and brings up Panel1.
    probe::Click(form.Find<forms::TButton>("Button12"));
    EXPECT_NEAR(form.OuterWidth(), 577, 1);
    EXPECT_NEAR(OuterWidth(), Scaled(577, dpi), 1);
    EXPECT_TRUE(probe::IsShowing(form.Find<forms::TControl>("Panel1")));
}

TEST_F(DensityTest, MovedToAScreenOfAnotherDensityTheWindowIsLaidOutAgain) {
    HWND window = forms::win32::HandleOf(form);
    const UINT dpi = GetDpiForWindow(window);
    // Doubled, then back: from 96 to 192 to 96, so rounding left over from the first change would
    // show in the second.
    for (const UINT other : {dpi * 2, dpi}) {
        SCOPED_TRACE(other);
        RECT suggested{0, 0, 0, 0};
        GetWindowRect(window, &suggested);
        suggested.right = suggested.left + Scaled(577, other);
        suggested.bottom = suggested.top + Scaled(650, other);
        // SendMessage returns once the window has handled the change, so the checks can follow at
        // once.
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(other, other),
                     reinterpret_cast<LPARAM>(&suggested));
        ExpectLaidOutAt(other);
        EXPECT_EQ(OuterWidth(), Scaled(577, other)) << "the frame Windows suggests";
        EXPECT_TRUE(probe::IsShowing(form.Find<forms::TControl>("Panel1")));
    }
}

} // namespace
