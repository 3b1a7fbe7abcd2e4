#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmira {

// The text in single quotes, as a message quotes it: a damaged file can hand
// over megabytes of one line, or control characters that would garble the
// terminal or dialog, so at most 40 bytes are shown and control characters
// as \xNN.
std::string quoted(std::string_view text);

// The text with its control characters as \xNN, for a message that holds
// bytes of a file in other words than quoted's.
std::string printable(std::string_view text);

// A text that does not convert to a number. The message is the one users
// know from the original tool: "'%s' is not a valid integer value", showing
// at most 40 bytes of the text and control characters as \xNN.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Field number `s` (from 1) of `input` between separators `schar`.
// Neighbouring separators give an empty field; a field number below 1 or
// past the last field gives the empty text. The result views `input`.
std::string_view split(std::string_view input, char schar, int s);

// A signed 32-bit decimal: an optional sign, then at least one digit.
// Anything else, or a value beyond 32 bits, throws ConversionError.
std::int32_t StrToInt(std::string_view text);

// A decimal number with "," or "." as separator, read without regard to the
// locale. A text with neither separator gives 0, whatever it holds.
float strTosingle(std::string_view testo);

}  // namespace velmira
