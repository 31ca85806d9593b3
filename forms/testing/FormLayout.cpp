// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/testing/FormLayout.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace forms::probe {

namespace {

void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

// XML's character references (decimal and hexadecimal, as UTF-8, the file's own encoding) and
// its five named entities; anything else that starts with '&' stays as it stands.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = i + 1;
        while (end < text.size() && end - i <= 10 &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '#')) {
            ++end;
        }
        if (text[i] != '&' || end >= text.size() || text[end] != ';') {
            out.push_back(text[i]);
            continue;
        }
        const std::string name(text.substr(i + 1, end - i - 1));
        static const std::pair<const char*, char> named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        bool known = false;
        for (const auto& [entity, character] : named) {
            if (name == entity) {
                out.push_back(character);
                known = true;
            }
        }
        if (!known && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits = name.substr(hex ? 2 : 1);
            char* rest = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &rest, hex ? 16 : 10);
            known = !digits.empty() && *rest == '\0' && code > 0 && code <= 0x10FFFF;
            if (known) {
                AppendUtf8(out, code);
            }
        }
        if (!known) {
            out.append(text.substr(i, end - i + 1));
        }
        i = end;
    }
    return out;
}

namespace {

// The value of an attribute of a tag's text, or empty.
std::string Attribute(std::string_view tag, std::string_view name) {
    // The leading space and the trailing =" make the key match a whole attribute name, so "name"
    // is not found inside a longer one that ends in it.
    std::string key(" ");
    key.append(name).append("=\"");
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t from = at + key.size();
    return std::string(tag.substr(from, tag.find('"', from) - from));
}

} // namespace

// The reference points into controls, so it holds only while the layout lives and that vector is
// unchanged.
const TLaidOutControl& TFormLayout::Of(std::string_view name) const {
    for (const TLaidOutControl& control : controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::out_of_range("the description has no control named " + std::string(name));
}

TFormLayout ReadFormLayout(std::string_view ui) {
    TFormLayout layout;
    std::vector<int> open; // the widgets we are inside: -1 the form, else an index
    std::string property;  // of the widget on top
    TRect rect;
    for (std::size_t at = ui.find('<'); at != std::string_view::npos; at = ui.find('<', at + 1)) {
        const std::size_t close = ui.find('>', at);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view tag = ui.substr(at + 1, close - at - 1);
        const std::string_view name = tag.substr(0, tag.find_first_of(" /"));
        // The text up to the next tag: the value of <number>, <string>, <x> and the like.
        const std::string_view value = ui.substr(close + 1, ui.find('<', close) - close - 1);
        const int top = open.empty() ? -2 : open.back();
        if (name == "widget") {
            if (open.empty()) {
                open.push_back(-1);
            } else {
                const std::string formClass = Attribute(tag, "class");
                const std::optional<TControlKind> kind = KindOfClass(formClass);
                if (!kind) {
                    throw std::logic_error(Attribute(tag, "name") + " is a " + formClass +
                                           ", which the form layer does not make");
                }
                layout.controls.push_back({Attribute(tag, "name"),
                                           *kind,
                                           top < 0 ? std::string() : layout.controls[top].name,
                                           {},
                                           -1,
                                           {}});
                open.push_back(static_cast<int>(layout.controls.size()) - 1);
            }
            property.clear();
        } else if (tag == "/widget") {
            if (!open.empty()) {
                open.pop_back();
            }
            property.clear();
        } else if (name == "property") {
            property = Attribute(tag, "name");
        } else if (property == "geometry" && top >= -1) {
            if (name == "x") {
                rect.x = std::stoi(std::string(value));
            } else if (name == "y") {
                rect.y = std::stoi(std::string(value));
            } else if (name == "width") {
                rect.width = std::stoi(std::string(value));
            } else if (name == "height") {
                rect.height = std::stoi(std::string(value));
                if (top < 0) {
                    layout.client = {rect.width, rect.height};
                } else {
                    layout.controls[top].geometry = rect;
                }
            }
        } else if (name == "bool" && property == "scaledContents" && value == "true" && top >= 0 &&
                   layout.controls[top].kind == TControlKind::Label) {
            layout.controls[top].kind = TControlKind::Image; // a picture
        } else if (name == "number" && property == "maxLength" && top >= 0) {
            layout.controls[top].maxLength = std::stoi(std::string(value));
        } else if (name == "string" && (property == "text" || property == "plainText") &&
                   top >= 0) {
            layout.controls[top].text = Unescaped(value);
        }
    }
    return layout;
}

} // namespace forms::probe
