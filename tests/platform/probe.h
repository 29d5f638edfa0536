/*
 * Gives the platform tests a dialog that records the calls it receives and can be steered from
 * outside. Once a test binds a command or a painter, the private handlers pass control on to the
 * callable the test supplied. Counters and logs are read from the dialog while it lives; its end
 * is told through a flag the test owns, which must outlive it.
 */
#pragma once
// A dialog that writes down what the platform does to it, and the test's application object.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "tests/support/qt_print.h"

class ProbeDialog : public TDialog {
  public:
    ProbeDialog(TWindowsObject* parent, const char* templateName, bool* destroyed = nullptr)
        : TDialog(parent, templateName), destroyed_(destroyed) {}
    ~ProbeDialog() override {
        if (destroyed_) *destroyed_ = true;
    }

    void Bind(int id) { BindCommand(id, &ProbeDialog::OnCommand); }
    void BindPainter(std::function<void(HDC)> painter) {
        painter_ = std::move(painter);
        BindPaint(&ProbeDialog::OnPaint);
    }

    void SetupWindow() override {
        ++setupCalls;
        TDialog::SetupWindow();
    }
    bool CanClose() override {
        ++canCloseCalls;
        return allowClose;
    }

    std::vector<int> commands;
    std::vector<LONG> notifications;
    std::function<void(TMessage&)> onCommand;
    int setupCalls = 0;
    int canCloseCalls = 0;
    bool allowClose = true;

  private:
    void OnCommand(TMessage& message) {
        commands.push_back(message.WParam);
        notifications.push_back(message.LParam);
        // Logged before the callback runs, so a callback that blocks in a modal dialog finds its
        // own command already recorded.
        if (onCommand) onCommand(message);
    }
    void OnPaint(TMessage&) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(HWindow, &ps);
        painter_(dc);
        EndPaint(HWindow, &ps);
    }

    bool* destroyed_;
    std::function<void(HDC)> painter_;
};

// Every test has an application object, as every program has: the dialogs' default module.
class PlatformTest : public ::testing::Test {
  protected:
    TApplication application{"Calc", nullptr, nullptr, nullptr, SW_SHOWNORMAL};
};
