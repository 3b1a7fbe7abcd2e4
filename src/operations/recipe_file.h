#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gcode/gcode_error.h"
#include "operations/given_operation.h"

namespace velmira {

// The version this program writes; it reads no other.
inline constexpr int kRecipeVersion = 1;

// A recipe that cannot be read or does not fit the file it is applied to.
// The message names the recipe file and, where there is one, the operation
// by its position from 1: "colours.json: operation 2: ...". A file that
// cannot be read, of whatever kind, ends the same way as a G-code file.
class RecipeError : public GcodeError {
  public:
    using GcodeError::GcodeError;
};

// The recipe as JSON text, two blanks of indent, keys in a fixed order:
//   {"version": 1, "operations": [{"type": "solid", "tool": "T0",
//    "range": "10-20", "mix": {"M": 60.0, "Y": 40.0, "C": 0.0}}, ...]}
// A gradient has "from" and "to" mixes in place of "mix". A mix matched to a
// colour has the colour beside it, "target": "#ff8000" ("from_target" and
// "to_target" in a gradient); reading keeps it and never matches again.
std::string recipeJson(const Recipe& recipe);

// Reads recipeJson's text strictly: any other version, a missing or unknown
// key, a value of the wrong kind, a number too large for a double, a share
// outside 0..100, a mix with no filament, a range that is not FROM-TO or is
// reversed, or a tool other than T0/T1 throws RecipeError naming `fileName`
// and the operation.
Recipe recipeFromJson(std::string_view text, const std::string& fileName);

// The file read and checked as a whole, so a bad operation anywhere leaves
// nothing to apply. Throws RecipeError, or FileError when the file cannot
// be read at all.
Recipe readRecipe(const std::filesystem::path& file);

// Writes the file complete or not at all, like the G-code copy. Throws FileError.
void saveRecipe(const Recipe& recipe, const std::filesystem::path& file);

}  // namespace velmira
