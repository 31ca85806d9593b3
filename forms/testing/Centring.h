// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Form.h"

#include <gtest/gtest.h>

namespace forms::probe {

// Whether the shown form sits where CentredPosition puts it in its screen's available area. A
// back end that places the window before the window system has framed it centres by the
// client area instead, so the frame may lie off centre by its own thickness and no more.
[[nodiscard]] ::testing::AssertionResult IsCentredOnItsScreen(const TForm& form);

} // namespace forms::probe
