#include "app/tabtdia.h"

Tabtdia::Tabtdia(TWindowsObject* parent, const char* templateName)
    : TDialog(parent, templateName) {}
