#pragma once

// The component layer's controls, from whichever back end this build stands on: the
// Win32 API for Windows, Qt Widgets elsewhere. Both give the same names with the same meaning.
#if defined(QUORLEX_FORMS_WIN32)
#include "forms/win32/Controls.h"
#else
#include "forms/qt/Controls.h"
#endif
