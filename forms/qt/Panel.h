#pragma once

#include <QFrame>

namespace forms {

// A raised panel that groups controls; assistive technology sees it as a named group within the
// window (see Accessibility.h).
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);
};

} // namespace forms
