#pragma once
// The templates, the menu and the keys that the menu, key and accessibility tests build: a
// table of their own, put in use for the test and given back afterwards.

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "probe.h"

inline constexpr const char* kCommandsTemplate = "COMMANDS";  // a menu and keys; OK only
inline constexpr const char* kNoMenuTemplate = "NOMENU";      // the same controls, no menu
inline constexpr const char* kLabelsTemplate = "LABELS";      // fields with labels; decoration
inline constexpr const char* kUnlabelledTemplate = "UNLABELLED";

inline constexpr int kAlphaCommand = 501;  // the menu's first item; Ctrl+K
inline constexpr int kBetaCommand = 502;   // the menu's second item; Ctrl+Shift+B
inline constexpr int kGammaCommand = 503;  // Alt+G, in no menu
inline constexpr int kDeltaCommand = 504;  // the menu's third item, a checkable one

// Field ids of LABELS, and the name each must get.
struct FieldName {
    int id;
    const char* name;
};
inline constexpr FieldName kLabelledFields[] = {
    {601, "First:"},   // the label beside it, though both labels come before both fields
    {602, "Second:"},  // the same, one line down
    {603, "Below:"},   // no label beside it: the text made just before it
};

const ResourceTable& CommandResources();

class CommandResourcesTest : public PlatformTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    const ResourceTable* previous_ = nullptr;
};
