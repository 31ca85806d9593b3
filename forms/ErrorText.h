// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace forms {

// An error's message as the error display shows it: with a full stop appended, unless the
// message is empty or already ends in a character whose code is at most that of the full stop.
[[nodiscard]] std::string ErrorText(std::string_view message);

// What an exception that left an event handler says: its message, or "Unknown error" for one that
// carries none.
[[nodiscard]] std::string MessageOf(std::exception_ptr error);

} // namespace forms
