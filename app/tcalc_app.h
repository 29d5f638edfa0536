#pragma once
// The application object: its main window is the TCalc dialog.

#include "platform/application.h"

class TCalcApp : public TApplication {
  public:
    TCalcApp(const char* name, HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
             int cmdShow);
    ~TCalcApp() override;

    void InitMainWindow() override;
};
