/*
 * The exception's message ends with the decimal error code.
 */
#include "data/TextFileException.h"

#include <string>

CTextFileException::CTextFileException(uint32_t errorCode)
    : std::runtime_error("text file error " + std::to_string(errorCode)), errorCode_(errorCode) {}
