#include "forms/win32/TextDrop.h"

#include "forms/Application.h"

#include <utility>

namespace forms::win32 {

namespace {

FORMATETC TextFormat() {
    return {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

bool HoldsText(IDataObject* data) {
    FORMATETC format = TextFormat();
    return data != nullptr && data->QueryGetData(&format) == S_OK;
}

} // namespace

TTextDrop::TTextDrop(HWND handle, TInsert insert)
    : handle_(handle)
    , insert_(std::move(insert)) {}

HRESULT TTextDrop::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TTextDrop::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT TTextDrop::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    text_ = HoldsText(data) && IsWindowEnabled(handle_);
    *effect = text_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TTextDrop::DragOver(DWORD, POINTL, DWORD* effect) {
    *effect = text_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TTextDrop::DragLeave() {
    text_ = false;
    return S_OK;
}

HRESULT TTextDrop::Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
    *effect = DROPEFFECT_NONE;
    text_ = false;
    FORMATETC format = TextFormat();
    STGMEDIUM medium{};
    if (!IsWindowEnabled(handle_) || data == nullptr || data->GetData(&format, &medium) != S_OK) {
        return S_OK;
    }
    if (const auto* units = static_cast<const char16_t*>(GlobalLock(medium.hGlobal))) {
        // Read within the memory the data came in, whether or not it ends in a null.
        const std::size_t most = GlobalSize(medium.hGlobal) / sizeof(char16_t);
        std::size_t length = 0;
        while (length < most && units[length] != u'\0') {
            ++length;
        }
        POINT client{at.x, at.y};
        ScreenToClient(handle_, &client);
        bool dropped = false;
        Guarded([&] {
            insert_(client, std::u16string_view(units, length));
            dropped = true;
        });
        *effect = dropped ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return S_OK;
}

} // namespace forms::win32
