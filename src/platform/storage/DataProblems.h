#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text that cannot be used. Its message has a line for each problem.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DataProblems {
public:
    void Add(std::string_view file, std::string_view field, std::string_view message);
    std::size_t Count() const { return lines.size(); }
    void ThrowIfAny() const;

private:
    std::vector<std::string> lines;
};
