// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

namespace forms::qt {

// Tells assistive technology what the layer's own controls are: a form is a window, named by its
// caption; a panel is a group within it. The toolkit would show a form as an unnamed filler and
// a panel, being a frame, as a window of its own. An edit box's text is one run
// (TLineEditAccessible). Safe to call more than once.
void InstallAccessibility();

} // namespace forms::qt
