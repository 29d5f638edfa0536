#pragma once
// How the platform's windows appear to assistive technology such as screen readers: a window as
// a dialog, an edit named by the label beside it, and the decoration (icons, frames, lines of
// dashes, empty texts) left out, so that nothing unnamed or meaningless is read out.

class DialogWidget;
class QWidget;

// Names the window's edits by their labels; the window's controls must all be made. The first
// call puts the platform's description of its windows in use.
void DescribeForAssistiveTechnology(DialogWidget& window);

// A control that only decorates the window.
bool IsDecoration(const QWidget& control);
