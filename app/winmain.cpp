#include "app/winmain.h"

#include "app/tcalc_app.h"
#include "platform/resources.h"
#include "resources/program_resources.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    UseResources(ProgramResources());
    TCalcApp app("Calc", instance, prevInstance, cmdLine, cmdShow);
    app.Run();
    return app.Status;
}
