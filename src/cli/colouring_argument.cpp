#include "cli/colouring_argument.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "cli/usage_error.h"
#include "model/text_fields.h"

namespace velmira {
namespace {

std::size_t fieldCount(std::string_view text, char separator) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

bool startsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// A decimal from 0 to 100 with "." as separator. from_chars ignores the
// locale, so "12.5" reads the same under a German one.
std::optional<double> share(std::string_view text) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A leading digit or point rules out signs, "inf" and "nan".
    const bool number = startsWithDigit(text) || (text.size() > 1 && text.front() == '.');
    if (!number || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value > 100) return std::nullopt;
    return value;
}

class ColouringParser {
  public:
    ColouringParser(std::string_view option, std::string_view value) : value_(value) {
        colouring_.argument = std::string(option) + " " + std::string(value);
        colouring_.gradient = option == "--gradient";
    }

    Colouring parse() && {
        const std::string_view form =
            colouring_.gradient ? "FROM-TO:TOOL:M,Y,C:M,Y,C" : "FROM-TO:TOOL:M,Y,C";
        if (fieldCount(value_, ':') != (colouring_.gradient ? 4u : 3u)) {
            fail("expected " + std::string(form));
        }
        range(split(value_, ':', 1));
        tool(split(value_, ':', 2));
        colouring_.first = mix(split(value_, ':', 3));
        if (colouring_.gradient) colouring_.second = mix(split(value_, ':', 4));
        return std::move(colouring_);
    }

  private:
    [[noreturn]] void fail(const std::string& why) const {
        throw UsageError(colouring_.argument + ": " + why);
    }

    // The range is kept as typed, for a recipe saved from this command line.
    void range(std::string_view text) {
        checked([this, text] { colouring_.range = readRange(text); });
    }

    void tool(std::string_view text) {
        colouring_.tool = checked([text] { return readTool(text); });
    }

    // Runs a reader of the core, whose complaint becomes this argument's.
    template <typename Read>
    auto checked(Read read) const -> decltype(read()) {
        return readOr(read, [this](const std::string& why) {
            return UsageError(colouring_.argument + ": " + why);
        });
    }

    coloreMYC mix(std::string_view text) const {
        const std::optional<double> M = share(split(text, ',', 1));
        const std::optional<double> Y = share(split(text, ',', 2));
        const std::optional<double> C = share(split(text, ',', 3));
        if (fieldCount(text, ',') != 3 || !M || !Y || !C) {
            fail(quoted(text) + " is not a mix M,Y,C of three shares from 0 to 100");
        }
        // The firmware scales the shares to their sum, so any mix prints,
        // except one with no filament at all.
        if (*M + *Y + *C == 0) fail("the mix " + std::string(text) + " has no filament in it");
        return {*M, *Y, *C};
    }

    std::string_view value_;
    Colouring colouring_;
};

}  // namespace

Colouring parseColouring(std::string_view option, std::string_view value) {
    return ColouringParser(option, value).parse();
}

}  // namespace velmira
