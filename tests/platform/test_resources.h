#pragma once
// The templates the platform tests build, by name. "NOWHERE" is in no table.

#include "platform/resources.h"

inline constexpr const char* kMainTemplate = "MAIN";      // buttons 101, 102; icons; frame
inline constexpr const char* kBothTemplate = "BOTH";      // edits 201, 202; buttons 1 and 2
inline constexpr const char* kOkOnlyTemplate = "OKONLY";  // buttons 1 and 301, no control 2
inline constexpr const char* kBrokenTemplate = "BROKEN";  // an icon that does not exist
inline constexpr const char* kTextsTemplate = "TEXTS";    // the longest texts in their boxes
inline constexpr const char* kMissingTemplate = "NOWHERE";

inline constexpr const char* kTestIcon = "ICON_T";
inline constexpr std::uint32_t kTestIconRed = 0xff0000;
inline constexpr std::uint32_t kTestIconBlue = 0x0000ff;

const DialogTemplate& TestTemplate(const char* name);
const ResourceTable& TestResources();
