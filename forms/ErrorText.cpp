// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/ErrorText.h"

namespace forms {

// Turns errors into display text: MessageOf draws the message from a caught exception, and
// ErrorText punctuates it.
std::string ErrorText(std::string_view message) {
    std::string text(message);
    // Compared unsigned, so that bytes from 0x80 up count as above the stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text.push_back('.');
    }
    return text;
}

std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace forms
