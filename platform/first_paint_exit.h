#pragma once
// For start-up measurements only: with PAIRLORE_EXIT_AFTER_FIRST_PAINT set in the environment
// the process ends as soon as its first window has been painted and put on the screen.

class QApplication;

void ExitAfterFirstPaintIfAsked(QApplication& application);
