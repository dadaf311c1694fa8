// The one kind of failure the baker reports: a single line that names the picture or font and the file at fault.
#pragma once

#include <stdexcept>
#include <string>

namespace baker {

class BakeError : public std::runtime_error {
public:
    explicit BakeError(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace baker
