#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

#include <functional>

namespace forms {

// What a test saw of the modal error boxes that an action showed, if any. Each box is dismissed
// with its OK button from inside its own event loop, after whileShown has looked behind it.
struct SeenErrorBox {
    int shown = 0;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QFont font;
    const QMessageBox* box = nullptr; // the last one shown
};

[[nodiscard]] SeenErrorBox WatchErrorBoxes(const std::function<void()>& action,
                                           const std::function<void()>& whileShown = {});

} // namespace forms
