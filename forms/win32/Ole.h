// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <ole2.h>
#include <windows.h>

namespace forms::win32 {

// OLE, which drops arrive through and screen readers are answered through, is started once the
// window is on screen (the application posts it), or earlier where it is needed first: starting
// it costs more than making the whole form. Drop targets registered before then wait for it.
void StartOle();
// Ends OLE, if it was started; drop targets still waiting are let go.
void StopOle();
// The window takes drops through the target from the time OLE runs.
void RegisterDrop(HWND window, IDropTarget* target);
// The window takes no more drops.
void RevokeDrop(HWND window);

} // namespace forms::win32
