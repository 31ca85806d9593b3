// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/TextDrop.h"

#include "forms/Application.h"
#include "forms/win32/Window.h"

#include <utility>

namespace forms::win32 {

namespace {

// Takes Unicode text dragged onto a window and hands it to a callback with the drop point in
// client coordinates. DragEnter decides once whether the drag is welcome, and DragOver repeats
// that answer from text_ until DragLeave or Drop clears it. Drop does not rely on the answer but
// checks the window and fetches the data itself. The object deletes itself when its reference
// count, which starts at one for its creator, reaches zero.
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
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDropTarget))) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TTextDrop::Release() {
    // Kept in a local, as the member is gone once the object is deleted.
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
    // The window may have been disabled since the drag entered it. The effect is already set to
    // none, so leaving here reports that nothing was taken.
    if (!IsWindowEnabled(handle_) || data == nullptr || data->GetData(&format, &medium) != S_OK) {
        return S_OK;
    }
    if (const std::u16string text = GlobalText(medium.hGlobal); !text.empty()) {
        POINT client{at.x, at.y};
        ScreenToClient(handle_, &client);
        bool dropped = false;
        // An insert that throws never reaches the assignment, so the source is not told of a copy.
        Guarded([&] {
            insert_(client, text);
            dropped = true;
        });
        *effect = dropped ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    // GetData leaves the medium to its receiver to free; the text was copied out of it above.
    ReleaseStgMedium(&medium);
    return S_OK;
}

} // namespace forms::win32
