#pragma once
// A fixture's probe window on screen: made from a template, with handlers on chosen ids.

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt_bridge.h"
#include "probe.h"

template <class Fixture>
class ShownProbeTest : public Fixture {
  protected:
    QWidget& Shown(const char* name, const std::vector<int>& bound) {
        dialog_ = std::make_unique<ProbeDialog>(nullptr, name);
        for (int id : bound)
            dialog_->Bind(id);
        EXPECT_TRUE(dialog_->Create());
        QWidget* window = WindowWidget(dialog_->HWindow);
        window->show();
        return *window;
    }
    std::unique_ptr<ProbeDialog> dialog_;
};
