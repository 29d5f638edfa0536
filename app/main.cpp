#include "app/usage_text.h"
#include "app/winmain.h"
#include "platform/program_start.h"

int main(int argc, char** argv) {
    return StartWindowsProgram(argc, argv, WinMain, kStandardAnswers);
}
