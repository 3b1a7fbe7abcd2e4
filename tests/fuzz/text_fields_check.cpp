#include "fuzz/text_fields_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "fuzz/fuzz_finding.h"
#include "gcode/move_words.h"
#include "model/text_fields.h"

namespace velmira {
namespace {

void require(bool kept, const std::string& promise, std::string_view text) {
    if (!kept) throw FuzzFinding(promise + ": '" + std::string(text) + "'");
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkSplit(std::string_view text, char separator, int field) {
    const std::string_view picked = split(text, separator, field);
    require(picked.empty() || (picked.data() >= text.data() &&
                               picked.data() + picked.size() <= text.data() + text.size()),
            "split gave a text outside its input", text);
    require(picked.find(separator) == std::string_view::npos, "a field holds its separator", text);

    // The fields, put back together with their separators, give the text.
    const auto fields = static_cast<int>(std::count(text.begin(), text.end(), separator)) + 1;
    std::string joined;
    for (int s = 1; s <= fields; ++s) {
        if (s > 1) joined += separator;
        joined += split(text, separator, s);
    }
    require(joined == text, "the fields do not make up the text", text);
    require(split(text, separator, fields + 1).empty(), "a field past the last is not empty", text);
}

// What converts is an optional sign and digits, and the result is their value.
void checkStrToInt(std::string_view text) {
    std::int32_t value = 0;
    try {
        value = StrToInt(text);
    } catch (const ConversionError& error) {
        require(error.text() == text, "the error names another text", text);
        return;
    }
    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    require(!digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit),
            "StrToInt accepted a text that is no integer", text);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::string expected = digits.empty() ? "0" : (negative ? "-" : "") + std::string(digits);
    require(std::to_string(value) == expected, "StrToInt gave another value", text);
}

void checkStrTosingle(std::string_view text) {
    try {
        require(std::isfinite(strTosingle(text)), "strTosingle gave no finite number", text);
    } catch (const ConversionError&) {
    }
}

void checkReadMove(std::string_view line) {
    std::optional<MoveLine> move;
    try {
        move = readMove(line);
    } catch (const ConversionError&) {
        return;
    }
    if (!move) return;
    for (const std::optional<float>& coordinate :
         {move->X, move->Y, move->Z, move->I, move->J, move->R}) {
        require(!coordinate || std::isfinite(*coordinate), "a coordinate beyond single precision",
                line);
    }
}

}  // namespace

void checkTextFields(std::string_view bytes) {
    if (bytes.size() < 2) return;
    const char separator = bytes[0];
    const int field = static_cast<signed char>(bytes[1]);
    const std::string_view text = bytes.substr(2);
    checkSplit(text, separator, field);
    checkStrToInt(text);
    checkStrTosingle(text);
    checkReadMove(text);
}

}  // namespace velmira
