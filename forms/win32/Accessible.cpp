// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/Accessible.h"

#include "forms/Cp1252.h"
#include "forms/win32/Ole.h"
#include "forms/win32/Window.h"

#include <oleacc.h>

#include <atomic>
#include <new>

namespace forms::win32 {

namespace {

// The accessibility library, loaded when a screen reader first asks: a program that nobody
// reads never loads it. From the system's own folder only.
struct TOleacc {
    // Both stay null if the library cannot be loaded; an entry it lacks is null too.
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
};

// The caller names the type with decltype of the declared function, so the pointer keeps its
// signature and calling convention. A null from GetProcAddress stays null through both casts.
template <typename Function> Function Entry(HMODULE library, const char* name) {
    // Through a pointer to a function of no arguments, the one cast between function types
    // that the compiler takes as intended.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The static is initialised once, even if threads race to it, so a failed load is remembered and
// not tried again. The library is never freed, because the pointers into it are kept for the rest
// of the run.
const TOleacc* Oleacc() {
    static const TOleacc oleacc = [] {
        TOleacc loaded;
        if (HMODULE library =
                LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            loaded.createStdAccessibleObject =
                Entry<decltype(&CreateStdAccessibleObject)>(library, "CreateStdAccessibleObject");
            loaded.lresultFromObject =
                Entry<decltype(&LresultFromObject)>(library, "LresultFromObject");
        }
        return loaded;
    }();
    // One entry is of no use without the other: the first makes the object, the second hands it
    // over.
    return oleacc.createStdAccessibleObject != nullptr && oleacc.lresultFromObject != nullptr
               ? &oleacc
               : nullptr;
}

// A call names its target by a child id, where CHILDID_SELF means the object itself. Other ids are
// left to the system's object, since the identity describes the control alone.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The text as a string of the caller's own.
HRESULT Give(const std::u16string& text, BSTR* out) {
    *out = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                             static_cast<UINT>(text.size()));
    // Empty text still yields an allocated string of length zero, so null can only mean that
    // memory ran out.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Every call but the name, role and description goes to the system's object for the window.
class TAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to the system's object without adding one; the destructor
    // gives it back. The identity is copied, so the caller's may go away while a reader still
    // holds this object.
    TAccessible(IAccessible* system, HWND handle, const TAccessibleIdentity& identity)
        : system_(system)
        , handle_(handle)
        , identity_(identity) {}
    // A copy would release the same system reference a second time.
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // These three must lead to this object, or the reader would get past it to the system's
        // name and role. The interfaces derive from one another in a single line, so one pointer
        // serves for them all.
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            // Each pointer handed out carries a reference that its receiver releases.
            AddRef();
            return S_OK;
        }
        return system_->QueryInterface(id, object); // IEnumVARIANT, IOleWindow
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone after the delete. The decrement
        // is atomic, so just one caller sees zero.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible: the control's own
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // A null result pointer goes to the system's object as well, which then decides the error.
        if (!IsSelf(child) || name == nullptr) {
            return system_->get_accName(child, name);
        }
        // The window's text is read at each call and not stored, so a button whose caption has
        // changed is heard under the new one.
        return Give(identity_.name.empty() ? WindowText(handle_) : identity_.name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || role == nullptr) {
            return system_->get_accRole(child, role);
        }
        // The caller's variant may be uninitialised, so it is set up without reading or clearing
        // what it held.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = identity_.role;
        return S_OK;
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        // Children come back as the system made them, without a wrapper of this kind.
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        // Unlike the name, an empty description has no substitute here, so the system's object
        // answers for it.
        if (IsSelf(child) && description != nullptr && !identity_.description.empty()) {
            return Give(identity_.description, description);
        }
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return system_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so that the object can't live on the stack or be deleted from outside: Release is
    // the one way to end it.
    ~TAccessible() { system_->Release(); }

    // Starts at one for the creator, which AccessibleObject gives up once the result is made.
    std::atomic<ULONG> references_{1};
    IAccessible* system_;
    // Used to read the caption; the window is not owned and is not destroyed here.
    HWND handle_;
    TAccessibleIdentity identity_;
};

} // namespace

// The description is left empty, for the caller to fill in when there is something to tell.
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
        // The switch has no default, so a compiler that checks enum switches can point out a kind
        // without a role; such a value gets the general client role.
        return ROLE_SYSTEM_CLIENT;
    };
    return {ToUtf16(control.accessibleName), role(), {}};
}

LRESULT AccessibleObject(HWND handle, WPARAM flags, const TAccessibleIdentity& identity) {
    const TOleacc* oleacc = Oleacc();
    if (oleacc == nullptr) {
        return 0;
    }
    StartOle(); // the object reaches the reader through COM
    IAccessible* system = nullptr;
    // The identity is not involved yet: this makes the plain object for the client area, and on
    // success its one reference belongs to this function.
    if (FAILED(oleacc->createStdAccessibleObject(handle, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&system))) ||
        system == nullptr) {
        return 0;
    }
    // With nothrow, a lack of memory shows as null and is answered with 0 like the other failures,
    // not with an exception thrown out of message handling.
    auto* accessible = new (std::nothrow) TAccessible(system, handle, identity);
    if (accessible == nullptr) {
        // No wrapper exists to take over the reference, so it has to be released here.
        system->Release();
        return 0;
    }
    // The flags go through as they came with the message, since they tell the library how to pack
    // the object for the reader.
    const LRESULT result = oleacc->lresultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release(); // the result holds its own reference
    // A failure comes back as a negative error code, which must not reach the reader as if it were
    // an object: E_OUTOFMEMORY, for one, becomes 0.
    return result > 0 ? result : 0;
}

} // namespace forms::win32
