#pragma once
// The pieces the resource table is put together from, one file each.

#include "platform/resources.h"

extern const DialogTemplate kMainWindowTemplate;    // DIALOG_1
extern const DialogTemplate kEntryTemplate;         // DIALOG_2
extern const DialogTemplate kResultTemplate;        // DIALOG_3
extern const DialogTemplate kEntryWithOwnTemplate;  // DIALOG_4
extern const DialogTemplate kAboutTemplate;         // DIALOG_5

extern const IconImage kEmblemIcon;  // ICON_1
extern const IconImage kHeartIcon;   // ICON_2
extern const IconImage kStarIcon;    // ICON_3
