#include "app/tcalc_app.h"

#include "app/tcalc.h"

TCalcApp::TCalcApp(const char* name, HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                   int cmdShow)
    : TApplication(name, instance, prevInstance, cmdLine, cmdShow) {}

TCalcApp::~TCalcApp() = default;

void TCalcApp::InitMainWindow() {
    MainWindow = new TCalc;
}
