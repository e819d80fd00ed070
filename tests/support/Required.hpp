#pragma once

#include <stdexcept>

// An object a test's set-up made, reached through a pointer that may be null.
// A missing one fails the test that asked for it (gtest reports the
// exception) instead of crashing the whole test run.
template <class T>
T& Required(T* found)
{
    if (found == nullptr) {
        throw std::logic_error("an object the test needs is missing");
    }
    return *found;
}
