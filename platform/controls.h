#pragma once
// The controls of a dialog template, made as child widgets of its window.

#include "platform/resources.h"

class DialogWidget;
class QWidget;

// False when a control cannot be made (an unknown kind of static, an icon that is missing).
bool BuildControls(DialogWidget& dialog, const DialogTemplate& dialogTemplate);

// The name, id property and focus policy every control widget carries.
void MarkControl(QWidget& control, int id, bool tabStop);
