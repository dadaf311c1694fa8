// Puts a row's values in place of each {{key}} of its source, so that one drawing serves several pictures.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baker {

// Throws BakeError "LABEL: {{key}} has no value" for a key the values lack; `label` says whose source it is.
std::string substitute(std::string_view source, const std::vector<std::pair<std::string, std::string>>& values,
                       std::string_view label);

}  // namespace baker
