#include "resources/Resources.h"

#include <QtCore/qglobal.h>

// A static library's resources register only when something refers to them.
void InitQuorlexResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quorlex);
        return true;
    }();
    (void)registered;
}
