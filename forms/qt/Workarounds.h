#pragma once

// The versions of the toolkit and of the screen reader whose faults this back end works round,
// checked on 2026-12-21 with Debian 12's Qt 6.4.2 and Orca 43.1:
// - TLineEditAccessible: Qt 6.4 reports an edit box's text attributes as a run of no length at
//   every offset, which sends Orca 43 round the same offset for ever;
// - SendPropertyChange and TQuietAccessibility: Qt 6.4 sends the object itself where a changed
//   name or description belongs, which Orca 43 cannot speak and may stop answering after;
// - TSelectionWithFocus: Qt 6.4 tells the reader of a box's selection before its focus, and
//   Orca 43 then reads the box twice and says "unselected" on the way out.
// Canaries beside them show each fault on the toolkit's own widgets, without the layer: the edit
// box's in forms/qt/WorkaroundsTest.cpp, the two the accessibility bus shows in
// forms/qt/canaries/. On other versions, try the window without each (the screen-reader tests
// and OrcaTest.sh hear the difference), drop what is no longer needed, and move these numbers
// on: the tests that compare them with the versions in use fail until then.
namespace forms::qt::workarounds {

inline constexpr int QtMajor = 6;
inline constexpr int QtMinor = 4;
inline constexpr int OrcaMajor = 43;

} // namespace forms::qt::workarounds
