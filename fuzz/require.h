#pragma once
// What a fuzz target asserts: a broken rule names itself on stderr and aborts, so that
// libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzzing
