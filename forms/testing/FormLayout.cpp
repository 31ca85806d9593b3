#include "forms/testing/FormLayout.h"

#include <regex>
#include <stdexcept>

namespace forms::probe {

namespace {

std::string Unescaped(const std::string& text) {
    static const std::regex entity("&(amp|lt|gt|quot|apos|#[0-9]+);");
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), entity), end; it != end; ++it) {
        out.append(from, (*it)[0].first);
        const std::string name = (*it)[1];
        if (name[0] == '#') {
            out.push_back(static_cast<char>(std::stoi(name.substr(1))));
        } else {
            out.push_back(name == "amp"    ? '&'
                          : name == "lt"   ? '<'
                          : name == "gt"   ? '>'
                          : name == "quot" ? '"'
                                           : '\'');
        }
        from = (*it)[0].second;
    }
    out.append(from, text.cend());
    return out;
}

} // namespace

const TLaidOutControl& TFormLayout::Of(std::string_view name) const {
    for (const TLaidOutControl& control : controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::out_of_range("the description has no control named " + std::string(name));
}

TFormLayout ReadFormLayout(std::string_view ui) {
    static const std::regex token(
        R"re(<widget class="([^"]+)" name="([^"]+)">|</widget>|<property name="([^"]+)")re"
        R"re(|<rect><x>(-?\d+)</x><y>(-?\d+)</y><width>(\d+)</width><height>(\d+)</height></rect>)re"
        R"re(|<number>(-?\d+)</number>|<string>([^<]*)</string>|<tabstop>([^<]+)</tabstop>)re");
    TFormLayout layout;
    const std::string text(ui);
    std::vector<int> open; // the widgets we are inside: -1 the form, else an index
    std::string property;  // of the widget on top
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            if (open.empty()) {
                open.push_back(-1);
            } else {
                const int parent = open.back();
                layout.controls.push_back(
                    {match[2],
                     match[1],
                     parent < 0 ? std::string() : layout.controls[parent].name,
                     {},
                     -1,
                     {}});
                open.push_back(static_cast<int>(layout.controls.size()) - 1);
            }
            property.clear();
        } else if (match[0] == "</widget>") {
            if (!open.empty()) {
                open.pop_back();
            }
            property.clear();
        } else if (match[3].matched) {
            property = match[3];
        } else if (!open.empty() && property == "geometry" && match[4].matched) {
            const TRect rect{std::stoi(match[4]), std::stoi(match[5]), std::stoi(match[6]),
                             std::stoi(match[7])};
            if (open.back() < 0) {
                layout.client = {rect.width, rect.height};
            } else {
                layout.controls[open.back()].geometry = rect;
            }
        } else if (!open.empty() && open.back() >= 0 && property == "maxLength" &&
                   match[8].matched) {
            layout.controls[open.back()].maxLength = std::stoi(match[8]);
        } else if (!open.empty() && open.back() >= 0 &&
                   (property == "text" || property == "plainText") && match[9].matched) {
            layout.controls[open.back()].text = Unescaped(match[9]);
        } else if (match[10].matched) {
            layout.tabOrder.push_back(match[10]);
        }
    }
    return layout;
}

} // namespace forms::probe
