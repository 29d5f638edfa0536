#pragma once
// A failed expectation in a fuzz target: report it and abort, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFailure(const char* expectation, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, expectation);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : FuzzFailure(#condition, __FILE__, __LINE__))
