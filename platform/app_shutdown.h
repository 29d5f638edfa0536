#pragma once
// The main window's Close command: the window object goes at once and the message loop ends.

class TApplication;

void DestroyMainWindow(TApplication& application);
