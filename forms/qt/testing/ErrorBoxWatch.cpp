/*
 * Polls every 5 ms while the action runs: a modal box's own event loop lets the timer fire, which
 * records the box, calls whileShown and clicks OK, so that the action can go on.
 */
#include "forms/qt/testing/ErrorBoxWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace forms {

SeenErrorBox WatchErrorBoxes(const std::function<void()>& action,
                             const std::function<void()>& whileShown) {
    SeenErrorBox seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&seen, &whileShown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // A later box overwrites what the earlier one left; only the count adds up.
        seen = {seen.shown + 1,
                box->windowTitle(),
                box->text(),
                box->icon(),
                static_cast<int>(box->buttons().size()),
                box->font(),
                box};
        if (whileShown) {
            whileShown();
        }
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(5);
    action();
    return seen;
}

} // namespace forms
