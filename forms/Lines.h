#pragma once

// The component layer's results-view lines, from whichever back end this build stands on: the
// Win32 API for Windows, Qt Widgets elsewhere. Both give the same names with the same meaning.
#if defined(QUORLEX_FORMS_WIN32)
#include "forms/win32/Lines.h"
#else
#include "forms/qt/Lines.h"
#endif
