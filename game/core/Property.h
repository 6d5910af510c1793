// Declares a plain property in one line: `PROPERTY(int, Level, 1);` gives getLevel() and setLevel().
#pragma once

#include <utility>

// Belongs in a public section, and leaves the section public.
#define PROPERTY(Type, Name, initial)                             \
    Type get##Name() const { return prop##Name; }                 \
    void set##Name(Type value) { prop##Name = std::move(value); } \
                                                                  \
private:                                                          \
    Type prop##Name = initial;                                    \
                                                                  \
public:                                                           \
    static_assert(true)
