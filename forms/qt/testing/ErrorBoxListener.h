// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>

#include <functional>

namespace forms::qt::testing {

// Sees every message box the moment it shows, before its own event loop turns, hands it to the
// watch in force and dismisses it with OK. A box that no watch expects fails the running test
// with its text: a test that meets one ends at once instead of waiting for a person.
class TErrorBoxListener : public QObject {
public:
    TErrorBoxListener();
    ~TErrorBoxListener() override;

    // Expects boxes while it lives.
    class Watch {
    public:
        explicit Watch(std::function<void(const QMessageBox&)> seen);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        std::function<void(const QMessageBox&)> seen_;
        Watch* outer_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms::qt::testing
