#pragma once
// The application's message loop and the modal loops nested in it, kept so that ending the
// program can end them all.

class QEventLoop;

// Runs a loop, kept in `slot` while it runs so that its owner can exit it. False when the
// loop ended because the program is ending (then it does not start at all).
bool RunEventLoop(QEventLoop*& slot);

// Ends every running loop; none starts again until ResetProgramEnd.
void EndProgram();
bool ProgramEnding();
void ResetProgramEnd();
