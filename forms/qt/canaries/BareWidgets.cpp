// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The toolkit's own widgets, without the layer and its workarounds, for the canaries that listen
// to them on the accessibility bus (Canaries.py): two edit boxes, and a button whose click
// changes its description. It prints which of those faults forms/qt/Workarounds.h expects of
// the Qt in use, one "fault: yes|no" a line, for the canaries to hold the toolkit to.
#include "forms/qt/Workarounds.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    namespace workarounds = forms::qt::workarounds;
    std::printf("selection-before-focus: %s\nchanged-text-sent-as-object: %s\n",
                workarounds::Has(workarounds::SelectionBeforeFocus) ? "yes" : "no",
                workarounds::Has(workarounds::ChangedTextSentAsObject) ? "yes" : "no");
    std::fflush(stdout);
    QApplication::setApplicationName(QStringLiteral("BareWidgets"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare widgets"));
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("1"));
    first->setAccessibleName(QStringLiteral("First"));
    auto* box = new QLineEdit(QStringLiteral("2345"));
    box->setAccessibleName(QStringLiteral("Box"));
    auto* button = new QPushButton(QStringLiteral("Describe"));
    QObject::connect(button, &QPushButton::clicked, button,
                     [button] { button->setAccessibleDescription(QStringLiteral("3 lines")); });
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    first->setFocus();
    return QApplication::exec();
}
