// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <oleacc.h>
#include <windows.h>

// What the tests that read Active Accessibility objects ask an object about: itself, not one of
// its children.
[[nodiscard]] inline VARIANT AccessibleSelf() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}
