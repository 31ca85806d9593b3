// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVersionNumber>
#include <QtGlobal>

#include <array>

// Faults of the toolkit that this back end works round, each with the versions it was seen on.
// A workaround applies where its fault is known to be: decided at run time from the Qt the
// program runs on, which may be newer than the one it was built against.
// - TLineEditAccessible: an edit box's text attributes come as a run of no length at every
//   offset, which sends Orca 43 round the same offset for ever;
// - TellChange, its quiet change and its own event: the object itself is sent where a changed
//   name or description belongs, which Orca 43 cannot speak and may stop answering after;
// - TSelectionWithFocus: a box's selection is told before its focus, and Orca then reads the box
//   twice and says "unselected" on the way out.
// Canaries beside them hold each fault to these ranges on the toolkit's own widgets, without the
// layer: the edit box's in forms/qt/WorkaroundsTest.cpp, the two the accessibility bus shows in
// forms/qt/canaries/. On a Qt or Orca not in the checked lists, CI fails until each fault has
// been checked there (the canaries say which) and the lists moved on; users' and distributions'
// builds only skip that check.
namespace forms::qt::workarounds {

struct TVersion {
    int Major = 0;
    int Minor = 0;

    [[nodiscard]] friend constexpr bool operator==(TVersion, TVersion) = default;
    [[nodiscard]] friend constexpr auto operator<=>(TVersion, TVersion) = default;
};

// Seen from Since on; MendedIn is the first version found without it, or none: then every later
// version is taken to have it until one is checked.
struct TFault {
    TVersion Since;
    TVersion MendedIn{99, 0};
};

inline constexpr TFault EditBoxRunOfNoLength{{6, 4}};
inline constexpr TFault ChangedTextSentAsObject{{6, 4}, {6, 8}};
inline constexpr TFault SelectionBeforeFocus{{6, 4}};

// Where the three were checked: Debian 12's Qt 6.4.2 and Orca 43.1 (2026-12-21), Debian 13's
// Qt 6.8 and Orca 48.
inline constexpr std::array CheckedQt{TVersion{6, 4}, TVersion{6, 8}};
inline constexpr std::array CheckedOrcaMajor{43, 48};

[[nodiscard]] constexpr bool Has(const TFault& fault, TVersion qt) noexcept {
    return fault.Since <= qt && qt < fault.MendedIn;
}

[[nodiscard]] inline TVersion RunningQt() {
    const QVersionNumber running = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    return {running.majorVersion(), running.minorVersion()};
}

// Whether the Qt in use has the fault.
[[nodiscard]] inline bool Has(const TFault& fault) {
    static const TVersion running = RunningQt();
    return Has(fault, running);
}

} // namespace forms::qt::workarounds
