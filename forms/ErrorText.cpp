#include "forms/ErrorText.h"

namespace forms {

std::string ErrorText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text.push_back('.');
    }
    return text;
}

} // namespace forms
