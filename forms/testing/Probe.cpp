// What the probe does the same way on every back end, out of the back end's own steps.
#include "forms/testing/Probe.h"

namespace forms::probe {

void TypeOver(TControl& box, std::u16string_view text) {
    Focus(box);
    Press(TKey::SelectAll);
    if (text.empty()) {
        Press(TKey::Delete);
    } else {
        Type(text);
    }
}

} // namespace forms::probe
