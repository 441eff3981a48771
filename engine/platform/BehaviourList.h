#pragma once
#include <string>

namespace hex {

/// --list-behaviours: every registered class, sorted, with its fields (name: kind, inherited ones
/// included) and operations (with the argument kind they take).
std::string describeRegisteredTypes();

}  // namespace hex
