#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

enum class TControlKind { Label, Edit, Button, RichEdit, Panel, Image };

// One control of a form description: made in the order the table lists them, which is also the
// order Tab visits them in. Texts are Windows-1252.
struct TControlDescription {
    TControlKind kind;
    const char* name;
    int parent; // the index of the panel it lies on, or -1 for the form itself
    int x, y, width, height;
    const char* text; // a caption, or the text a view starts with
    int maxLength;    // edit boxes: characters, 0 for no limit
    const char* accessibleName;
    bool scrollBar; // text views: a vertical scroll bar while the text is taller than the view
    bool centred;   // text views: centred paragraphs
};

// A form as form_table.py makes it from its .ui file.
struct TFormDescription {
    const char* caption;
    int width, height; // the client area
    const TControlDescription* controls;
    std::size_t count;
};

// Every control: a child window with a name.
class TControl {
public:
    TControl(const TControlDescription& description, HWND handle);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] HWND Handle() const noexcept { return handle_; }
    [[nodiscard]] int Left() const noexcept { return left_; }

    // A control's own messages, forwarded by the form or panel it lies on.
    virtual void Command(WORD /*code*/) {}

protected:
    // The control now stands in another window, which has taken the old one's place.
    void Rebind(HWND handle);

private:
    std::string name_;
    HWND handle_;
    int left_;
};

// A fixed-size window with a dialog frame, measured as its outer width, the frame included. It is
// centred in the work area when it first shows, but never left of or above it.
class TForm {
public:
    explicit TForm(const TFormDescription& description);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    [[nodiscard]] HWND Handle() const noexcept { return handle_; }

    [[nodiscard]] int OuterWidth() const;
    // Grows or shrinks on the right. A control the new width leaves wholly outside the window is
    // hidden, so that Tab never reaches it, and shown again once the window reaches it.
    void SetOuterWidth(int outerWidth);

    void Show();
    void Close();

    // The control of that name and kind; a description without it is a fault of the program.
    template <typename Control> [[nodiscard]] Control& Find(const char* name) const {
        for (const auto& control : controls_) {
            if (control->Name() == name) {
                if (auto* found = dynamic_cast<Control*>(control.get())) {
                    return *found;
                }
            }
        }
        throw std::logic_error(std::string("the form has no control named ") + name);
    }

    // What the window procedure hands on.
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    std::vector<std::unique_ptr<TControl>> controls_;
    bool placed_ = false;
};

// The top-left corner that centres a window of the given outer size in the work area, but never
// left of or above the area's edge.
[[nodiscard]] POINT CentredPosition(const RECT& workArea, SIZE outer);

} // namespace forms
