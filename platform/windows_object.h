#pragma once
// The base of every window object: parent, module, handle, children and message bindings.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/message.h"

class TModule;

class TWindowsObject {
  public:
    explicit TWindowsObject(TWindowsObject* parent, TModule* module = nullptr);
    virtual ~TWindowsObject();
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;

    // Runs once the window is built, before it shows. The base builds the child windows
    // of the child objects, in the order they were added.
    virtual void SetupWindow();
    // Asked when control 1 is pressed; true ends a modal dialog with 1.
    virtual bool CanClose();

    TWindowsObject* Parent() const { return parent_; }
    TModule* GetModule() const;

    // Delivers a control's notification (WM_COMMAND, id in WParam) or the paint message to
    // the bound handler; false when none is bound.
    bool Dispatch(TMessage& msg);
    bool HasPaintHandler() const { return static_cast<bool>(paintHandler_); }

    // Every object made with this one as parent, while it exists: child windows such as
    // edits, and also dialogs until their modal run has destroyed them.
    const std::vector<TWindowsObject*>& Children() const { return childList_; }

    // Builds this object's window as a child of `parentWindow` (child objects such as edits);
    // false when it cannot be built. Dialogs build from their template instead.
    virtual bool CreateChild(HWND parentWindow);

    HWND HWindow = nullptr;
    int Status = 0;  // non-zero when construction failed

    // How many window objects exist right now, for leak checks.
    static int LiveCount();

  protected:
    template <class T>
    void BindCommand(int id, void (T::*handler)(TMessage&)) {
        commandHandlers_[id] = [this, handler](TMessage& m) {
            (static_cast<T*>(this)->*handler)(m);
        };
    }
    template <class T>
    void BindPaint(void (T::*handler)(TMessage&)) {
        paintHandler_ = [this, handler](TMessage& m) { (static_cast<T*>(this)->*handler)(m); };
    }

  private:
    void AddChild(TWindowsObject* child);
    void RemoveChild(TWindowsObject* child);

    TWindowsObject* parent_;
    TModule* module_;
    std::vector<TWindowsObject*> childList_;  // owned: deleted with this object
    std::map<int, std::function<void(TMessage&)>> commandHandlers_;
    std::function<void(TMessage&)> paintHandler_;
};
