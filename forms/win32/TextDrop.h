// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <ole2.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

namespace forms::win32 {

// A control's own drop target for text dragged onto it: the text goes to the control's insert,
// which holds it to the control's rules, at the point it was dropped. A drop is always a copy,
// so that nothing is taken from where it came from.
class TTextDrop final : public IDropTarget {
public:
    using TInsert = std::function<void(POINT client, std::u16string_view text)>;
    TTextDrop(HWND handle, TInsert insert);
    TTextDrop(const TTextDrop&) = delete;
    TTextDrop& operator=(const TTextDrop&) = delete;

    // The window now behind the control.
    void Rebind(HWND handle) noexcept { handle_ = handle; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at,
                                   DWORD* effect) override;

private:
    ~TTextDrop() = default;

    HWND handle_;
    TInsert insert_;
    std::atomic<ULONG> references_{1};
    bool text_ = false; // what is dragged over the control now holds text
};

// A control's hold on its drop target, let go of as COM objects are.
struct TReleaseDrop {
    void operator()(TTextDrop* target) const noexcept { target->Release(); }
};
using TTextDropHold = std::unique_ptr<TTextDrop, TReleaseDrop>;

} // namespace forms::win32
