#pragma once
// The templates the platform tests build, by name. "NOWHERE" is in no table.

#include "platform/resources.h"

inline constexpr const char* kMainTemplate = "MAIN";      // buttons 101, 102; icons; frame
inline constexpr const char* kBothTemplate = "BOTH";      // edits 201, 202; buttons 1 and 2
inline constexpr const char* kOkOnlyTemplate = "OKONLY";  // buttons 1 and 301, no control 2
inline constexpr const char* kBrokenTemplate = "BROKEN";  // an icon that does not exist
inline constexpr const char* kTextsTemplate = "TEXTS";    // the longest texts in their boxes
inline constexpr const char* kMissingTemplate = "NOWHERE";

// Control ids of those templates; 1 and 2 are the platform's OK and Cancel.
inline constexpr int kFirstButtonId = 101;       // MAIN: "&Compatibility", the first tab stop
inline constexpr int kSecondButtonId = 102;      // MAIN: "&About"
inline constexpr int kMainTextId = 103;          // MAIN: a left-aligned text
inline constexpr int kNarrowEditId = 201;        // BOTH: takes what its width shows
inline constexpr int kScrollingEditId = 202;     // BOTH: scrolls, takes any length
inline constexpr int kCentredTextId = 104;       // BOTH: "05/21/94", centred
inline constexpr int kNoStopButtonId = 105;      // BOTH: "&Not a stop", no tab stop
inline constexpr int kOtherButtonId = 301;       // OKONLY: "&Help"
inline constexpr int kLongCaptionButtonId = 16;  // TEXTS: "&Compatibility"
// Ids the tests give the edits they add in code.
inline constexpr int kAddedEditId = 203;

inline constexpr const char* kTestIcon = "ICON_T";
inline constexpr std::uint32_t kTestIconRed = 0xff0000;
inline constexpr std::uint32_t kTestIconBlue = 0x0000ff;

const DialogTemplate& TestTemplate(const char* name);
const ResourceTable& TestResources();
