// Marks the body of an operation that is called but not written yet.
#pragma once

#include <set>
#include <string>

// Logs the function the first time it is reached, and does nothing else.
#define NOT_BUILT(...) ::noteNotBuilt(__PRETTY_FUNCTION__)

void noteNotBuilt(const char* function);
const std::set<std::string>& notBuiltReached();
