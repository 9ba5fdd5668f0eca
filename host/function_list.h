// The registered functions as a function wizard lists them: by category,
// each function with its argument names and its help line, then each
// argument with its help. Texts appear byte for byte as registered,
// trailing blanks included.
#pragma once

#include <string>
#include <vector>

#include "registrations.h"

// addInName is what the add-in manager would show ("" for none).
std::string FunctionList(const std::string& addInName, const std::vector<Registration>& functions);

// The argument names of an argument text: split at the commas, blanks
// around each name dropped.
std::vector<std::string> ArgumentNames(const std::string& argumentText);
