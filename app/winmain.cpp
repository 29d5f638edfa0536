#include "platform/winmain.h"

#include "app/tcalc_app.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    TCalcApp app("Calc", instance, prevInstance, cmdLine, cmdShow);
    app.Run();
    return app.Status;
}
