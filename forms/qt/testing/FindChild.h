#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace forms {

// The child of that name and type. A wrong name fails the test with a message; the test body
// then ends with an exception, which the test runner reports, rather than crashing the run.
template <typename Widget> Widget& FindChild(const QObject& parent, const char* name) {
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (child == nullptr) {
        ADD_FAILURE() << "no child \"" << name << "\" of the expected type";
        throw std::logic_error(std::string("no child named ") + name);
    }
    return *child;
}

} // namespace forms
