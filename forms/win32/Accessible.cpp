#include "forms/win32/Accessible.h"

#include "forms/Cp1252.h"
#include "forms/win32/Window.h"

#include <oleacc.h>

#include <atomic>
#include <new>

namespace forms::win32 {

namespace {

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The text as a string of the caller's own.
HRESULT Give(const std::u16string& text, BSTR* out) {
    *out = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                             static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

template <typename Count> HRESULT NoneCounted(Count* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

// Every call but the name and role goes to the system's object. Where the system has none for
// the window (Wine's 64-bit build), the object answers the common questions itself: value,
// state, place and default action.
class TAccessible final : public IAccessible {
public:
    TAccessible(IAccessible* system, HWND handle, const TAccessibleIdentity& identity)
        : system_(system)
        , handle_(handle)
        , identity_(identity) {}
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        if (system_ == nullptr) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return system_->QueryInterface(id, object); // IEnumVARIANT, IOleWindow
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_ != nullptr ? system_->GetTypeInfoCount(count) : NoneCounted(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_ != nullptr ? system_->GetTypeInfo(index, locale, info) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_ != nullptr ? system_->GetIDsOfNames(id, names, count, locale, ids)
                                  : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return system_ != nullptr ? system_->Invoke(member, id, locale, flags, parameters, result,
                                                    exception, wrong)
                                  : E_NOTIMPL;
    }

    // IAccessible: the control's own
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child) || name == nullptr) {
            return system_ != nullptr ? system_->get_accName(child, name) : E_INVALIDARG;
        }
        return Give(identity_.name.empty() ? WindowText(handle_) : identity_.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || role == nullptr) {
            return system_ != nullptr ? system_->get_accRole(child, role) : E_INVALIDARG;
        }
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = identity_.role;
        return S_OK;
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_ != nullptr ? system_->get_accParent(parent) : OwnParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return system_ != nullptr ? system_->get_accChildCount(count) : NoneCounted(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return system_ != nullptr ? system_->get_accChild(child, object) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_ != nullptr ? system_->get_accValue(child, value) : OwnValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (IsSelf(child) && description != nullptr && !identity_.description.empty()) {
            return Give(identity_.description, description);
        }
        return system_ != nullptr ? system_->get_accDescription(child, description) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system_ != nullptr ? system_->get_accState(child, state) : OwnState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_ != nullptr ? system_->get_accHelp(child, help) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return system_ != nullptr ? system_->get_accHelpTopic(file, child, topic) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return system_ != nullptr ? system_->get_accKeyboardShortcut(child, shortcut) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_ != nullptr ? system_->get_accFocus(child) : OwnFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_ != nullptr ? system_->get_accSelection(children) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_ != nullptr ? system_->get_accDefaultAction(child, action)
                                  : OwnDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return system_ != nullptr ? system_->accSelect(flags, child) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return system_ != nullptr ? system_->accLocation(left, top, width, height, child)
                                  : OwnLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return system_ != nullptr ? system_->accNavigate(direction, start, end) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return system_ != nullptr ? system_->accHitTest(left, top, child)
                                  : OwnHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_ != nullptr ? system_->accDoDefaultAction(child) : OwnDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_ != nullptr ? system_->put_accName(child, name) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_ != nullptr ? system_->put_accValue(child, value) : E_NOTIMPL;
    }

private:
    ~TAccessible() {
        if (system_ != nullptr) {
            system_->Release();
        }
    }

    HRESULT OwnParent(IDispatch** parent) const {
        if (parent == nullptr) {
            return E_POINTER;
        }
        *parent = nullptr;
        return AccessibleObjectFromWindow(GetParent(handle_), static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IDispatch), reinterpret_cast<void**>(parent));
    }
    HRESULT OwnValue(const VARIANT& child, BSTR* value) const {
        if (!IsSelf(child) || value == nullptr) {
            return E_INVALIDARG;
        }
        *value = nullptr;
        if (identity_.role != ROLE_SYSTEM_TEXT) {
            return DISP_E_MEMBERNOTFOUND;
        }
        return Give(WindowText(handle_), value);
    }
    HRESULT OwnState(const VARIANT& child, VARIANT* state) const {
        if (!IsSelf(child) || state == nullptr) {
            return E_INVALIDARG;
        }
        LONG flags = 0;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
        if ((style & WS_TABSTOP) != 0) {
            flags |= STATE_SYSTEM_FOCUSABLE;
        }
        if (GetFocus() == handle_) {
            flags |= STATE_SYSTEM_FOCUSED;
        }
        if (!IsWindowEnabled(handle_)) {
            flags |= STATE_SYSTEM_UNAVAILABLE;
        }
        if (!IsWindowVisible(handle_)) {
            flags |= STATE_SYSTEM_INVISIBLE;
        }
        VariantInit(state);
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT OwnFocus(VARIANT* child) const {
        if (child == nullptr) {
            return E_POINTER;
        }
        VariantInit(child);
        if (GetFocus() == handle_) {
            child->vt = VT_I4;
            child->lVal = CHILDID_SELF;
        }
        return S_OK;
    }
    HRESULT OwnDefaultAction(const VARIANT& child, BSTR* action) const {
        if (!IsSelf(child) || action == nullptr) {
            return E_INVALIDARG;
        }
        *action = identity_.role == ROLE_SYSTEM_PUSHBUTTON ? SysAllocString(L"Press") : nullptr;
        return *action != nullptr ? S_OK : S_FALSE;
    }
    HRESULT OwnDoDefaultAction(const VARIANT& child) const {
        if (!IsSelf(child) || identity_.role != ROLE_SYSTEM_PUSHBUTTON) {
            return DISP_E_MEMBERNOTFOUND;
        }
        PostMessageW(handle_, BM_CLICK, 0, 0);
        return S_OK;
    }
    HRESULT OwnLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                        const VARIANT& child) const {
        if (!IsSelf(child) || left == nullptr || top == nullptr || width == nullptr ||
            height == nullptr) {
            return E_INVALIDARG;
        }
        RECT frame{};
        GetWindowRect(handle_, &frame);
        *left = frame.left;
        *top = frame.top;
        *width = frame.right - frame.left;
        *height = frame.bottom - frame.top;
        return S_OK;
    }
    HRESULT OwnHitTest(LONG left, LONG top, VARIANT* child) const {
        if (child == nullptr) {
            return E_POINTER;
        }
        VariantInit(child);
        RECT frame{};
        GetWindowRect(handle_, &frame);
        if (PtInRect(&frame, POINT{left, top})) {
            child->vt = VT_I4;
            child->lVal = CHILDID_SELF;
        }
        return S_OK;
    }

    std::atomic<ULONG> references_{1};
    IAccessible* system_;
    HWND handle_;
    TAccessibleIdentity identity_;
};

} // namespace

TAccessibleIdentity IdentityOf(const TControlDescription& control) {
    const auto role = [&control]() -> LONG {
        switch (control.kind) {
        case TControlKind::Label:
            return ROLE_SYSTEM_STATICTEXT;
        case TControlKind::Edit:
        case TControlKind::RichEdit:
            return ROLE_SYSTEM_TEXT;
        case TControlKind::Button:
            return ROLE_SYSTEM_PUSHBUTTON;
        case TControlKind::Panel:
            return ROLE_SYSTEM_GROUPING;
        case TControlKind::Image:
            return ROLE_SYSTEM_GRAPHIC;
        }
        return ROLE_SYSTEM_CLIENT;
    };
    return {ToUtf16(control.accessibleName), role(), {}};
}

LRESULT AccessibleObject(HWND handle, WPARAM flags, const TAccessibleIdentity& identity) {
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(handle, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&system)))) {
        system = nullptr;
    }
    auto* accessible = new (std::nothrow) TAccessible(system, handle, identity);
    if (accessible == nullptr) {
        if (system != nullptr) {
            system->Release();
        }
        return 0;
    }
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release(); // the result holds its own reference
    return result > 0 ? result : 0;
}

} // namespace forms::win32
