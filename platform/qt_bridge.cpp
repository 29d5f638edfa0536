/*
 * Loads the system font before handing it out, so callers need no setup.
 */
#include "platform/qt_bridge.h"

#include "platform/system_font.h"

QFont LoadedSystemFont() {
    EnsureSystemFont();
    return SystemFont();
}
