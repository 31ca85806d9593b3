#include "forms/Geometry.h"

#include <algorithm>

namespace forms {

TPoint CentredPosition(const TRect& available, TSize outer) noexcept {
    return {available.x + std::max(0, (available.width - outer.width) / 2),
            available.y + std::max(0, (available.height - outer.height) / 2)};
}

} // namespace forms
