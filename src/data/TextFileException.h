#pragma once
#include <cstdint>
#include <stdexcept>

// A failed read or write of a text file, carrying the operating system's
// error code. Only the text-file classes raise it; callers that read or write
// profile data catch it so a bad file never ends the program.
class CTextFileException : public std::runtime_error {
 public:
  explicit CTextFileException(uint32_t errorCode);
  uint32_t ErrorCode() const { return errorCode_; }

 private:
  uint32_t errorCode_;
};
