#pragma once
// Names for the cases of a parameterised test, from their labels, so that a case keeps its
// name from build to build.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The label's letters and digits, every other run of characters made one '_':
// "alt+a from the first" gives "alt_a_from_the_first".
std::string CaseName(std::string_view label);

// For INSTANTIATE_TEST_SUITE_P, with a case type that has a `label`.
template <class Case>
std::string LabelName(const testing::TestParamInfo<Case>& info) {
    return CaseName(info.param.label);
}

// For cases that are names themselves, such as template names.
inline std::string TextName(const testing::TestParamInfo<const char*>& info) {
    return CaseName(info.param);
}
