#pragma once

#include <stdexcept>
#include <string>

// Raised when a statement cannot be run: the file cannot be opened, the statement does not
// compile, or it fails while running. The handle stays usable for the next statement.
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
};
