#include "platform/windows_object.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/window_handle.h"

namespace {

int liveObjects = 0;

}  // namespace

TWindowsObject::TWindowsObject(TWindowsObject* parent, TModule* module)
    : parent_(parent), module_(module) {
    ++liveObjects;
    if (parent_) parent_->AddChild(this);
}

TWindowsObject::~TWindowsObject() {
    // Children go first: their windows live inside this one's.
    while (!childList_.empty())
        delete childList_.back();
    DestroyWindow(*this);
    if (parent_) parent_->RemoveChild(this);
    --liveObjects;
}

void TWindowsObject::SetupWindow() {
    for (TWindowsObject* child : childList_) {
        // A dialog made with this window as parent builds its own window when it runs.
        if (child->HWindow || dynamic_cast<TDialog*>(child)) continue;
        child->CreateChild(HWindow);
    }
}

bool TWindowsObject::CanClose() {
    return true;
}

TModule* TWindowsObject::GetModule() const {
    return module_ ? module_ : GetApplicationObject();
}

bool TWindowsObject::Dispatch(TMessage& msg) {
    if (msg.Message == WM_PAINT) {
        if (!paintHandler_) return false;
        paintHandler_(msg);
        return true;
    }
    if (msg.Message != WM_COMMAND) return false;
    const auto handler = commandHandlers_.find(msg.WParam);
    if (handler == commandHandlers_.end()) return false;
    handler->second(msg);
    return true;
}

bool TWindowsObject::CreateChild(HWND) {
    return false;
}

int TWindowsObject::LiveCount() {
    return liveObjects;
}

void TWindowsObject::AddChild(TWindowsObject* child) {
    childList_.push_back(child);
}

void TWindowsObject::RemoveChild(TWindowsObject* child) {
    std::erase(childList_, child);
}
