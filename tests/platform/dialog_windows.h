#pragma once
// The dialog windows the test has not yet seen go, hidden ones included.
int DialogWindowsLeft();
