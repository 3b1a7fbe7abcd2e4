#include "operations/recipe_file.h"

#include <nlohmann/json.hpp>
#include <span>

#include "colour/colour_text.h"
#include "io/path_text.h"
#include "io/replacing_file.h"
#include "io/whole_file.h"
#include "model/text_fields.h"
#include "operations/json_stop.h"

namespace velmira {
namespace {

// Keys stay in the order written, so that a saved file reads top down.
using Json = nlohmann::ordered_json;

// A key or text of the file as a message shows it: in double quotes as in
// JSON, cut and with control characters as \xNN as every quoted text is.
std::string jsonQuoted(std::string_view text) {
    std::string shown = quoted(text);
    shown.front() = shown.back() = '"';
    return shown;
}

Json mixJson(const coloreMYC& mix) { return {{"M", mix.M}, {"Y", mix.Y}, {"C", mix.C}}; }

// A mix, and beside it the colour it was matched to, if any.
void putMix(Json& json, const std::string& key, const coloreMYC& mix,
            const std::optional<coloreRGB>& target, const std::string& targetKey) {
    json[key] = mixJson(mix);
    if (target) json[targetKey] = hexText(*target);
}

Json operationJson(const GivenOperation& operation) {
    Json json = {{"type", operation.gradient ? "gradient" : "solid"},
                 {"tool", toolText(operation.tool)},
                 {"range", operation.range.text}};
    if (operation.gradient) {
        putMix(json, "from", operation.first, operation.firstTarget, "from_target");
        putMix(json, "to", operation.second, operation.secondTarget, "to_target");
    } else {
        putMix(json, "mix", operation.first, operation.firstTarget, "target");
    }
    return json;
}

// Reads one object of the file; what it finds wrong is thrown with `where`
// in front, the file and the operation.
class ObjectReader {
  public:
    ObjectReader(const Json& object, std::string where)
        : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) fail("expected an object { ... }");
    }

    [[noreturn]] void fail(const std::string& why) const { throw RecipeError(where_ + ": " + why); }

    // Every key must be one the reader asked for, so a misspelt one is not
    // quietly ignored.
    void refuseOtherKeys(std::initializer_list<std::string_view> known) const {
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail("unknown key " + jsonQuoted(key));
        }
    }

    const Json& field(const std::string& key) const {
        const auto found = object_.find(key);
        if (found == object_.end()) fail("the key \"" + key + "\" is missing");
        return *found;
    }

    std::string text(const std::string& key) const {
        const Json& value = field(key);
        if (!value.is_string()) fail("\"" + key + "\" must be a text in quotes");
        return value.get<std::string>();
    }

    double number(const std::string& key) const {
        const Json& value = field(key);
        if (!value.is_number()) fail("\"" + key + "\" must be a number");
        return value.get<double>();
    }

    coloreMYC mix(const std::string& key) const {
        const ObjectReader shares(field(key), where_ + ": \"" + key + "\"");
        shares.refuseOtherKeys({"M", "Y", "C"});
        const coloreMYC mix{shares.number("M"), shares.number("Y"), shares.number("C")};
        const std::string problem = mixProblem(mix);
        if (!problem.empty()) fail("\"" + key + "\": " + problem);
        return mix;
    }

    // A colour "#rrggbb" kept beside a mix; none when the key is absent.
    std::optional<coloreRGB> target(const std::string& key) const {
        if (!object_.contains(key)) return std::nullopt;
        const std::string colour = text(key);
        return checked([&] { return readHexColour(colour); });
    }

    // Runs a reader of operations, whose complaint becomes this object's.
    template <typename Read>
    auto checked(Read read) const -> decltype(read()) {
        return readOr(read,
                      [this](const std::string& why) { return RecipeError(where_ + ": " + why); });
    }

  private:
    const Json& object_;
    std::string where_;
};

GivenOperation operationFrom(const Json& json, const std::string& where) {
    const ObjectReader reader(json, where);
    GivenOperation operation;
    const std::string type = reader.text("type");
    if (type != "solid" && type != "gradient")
        reader.fail("the type must be \"solid\" or \"gradient\", not " + jsonQuoted(type));
    operation.gradient = type == "gradient";
    if (operation.gradient)
        reader.refuseOtherKeys({"type", "tool", "range", "from", "from_target", "to", "to_target"});
    else
        reader.refuseOtherKeys({"type", "tool", "range", "mix", "target"});

    operation.tool = reader.checked([&] { return readTool(reader.text("tool")); });
    const std::string range = reader.text("range");
    operation.range = reader.checked([&] { return readRange(range); });
    operation.first = reader.mix(operation.gradient ? "from" : "mix");
    operation.firstTarget = reader.target(operation.gradient ? "from_target" : "target");
    if (operation.gradient) {
        operation.second = reader.mix("to");
        operation.secondTarget = reader.target("to_target");
    }
    return operation;
}

// Where a value stands, in the words of the other messages, ending in ": ":
// "operation 2: \"mix\": \"M\": ", or "\"version\": " outside the operations.
std::string placeOf(std::span<const JsonStep> path) {
    std::string place;
    const auto* operation = path.size() >= 2 ? std::get_if<std::size_t>(&path[1]) : nullptr;
    if (operation && path[0] == JsonStep("operations")) {
        place = "operation " + std::to_string(*operation + 1) + ": ";
        path = path.subspan(2);
    }
    for (const JsonStep& step : path) {
        if (const auto* key = std::get_if<std::string>(&step)) place += jsonQuoted(*key) + ": ";
    }
    return place;
}

// The version as the file gives it, kept short: any JSON value may stand there.
std::string versionText(const Json& version) {
    if (version.is_string()) return jsonQuoted(version.get_ref<const std::string&>());
    if (version.is_array()) return "[...]";
    if (version.is_object()) return "{...}";
    return version.dump();
}

// A recipe nests four deep. The library copies and prints nested values by
// recursion, so a file of a million "[" would overflow the stack.
constexpr int kDeepestNesting = 16;

Json parsed(std::string_view text, const std::string& fileName) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw RecipeError(fileName + ": the file is empty");
    const auto refuseDeepNesting = [&fileName](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kDeepestNesting) {
            throw RecipeError(fileName + ": lists and objects nest deeper than " +
                              std::to_string(kDeepestNesting) + " levels");
        }
        return true;
    };
    try {
        return Json::parse(text, refuseDeepNesting);
    } catch (const Json::parse_error& error) {
        // Its message starts with the library's own error number, which says
        // nothing to a user, and quotes the bytes it last read as they are.
        const std::string_view what = error.what();
        const std::size_t tag = what.find("] ");
        throw RecipeError(fileName + ": not a JSON file: " +
                          printable(tag == std::string_view::npos ? what : what.substr(tag + 2)));
    } catch (const Json::out_of_range&) {
        // A number beyond a double, in a text that is JSON otherwise, so the
        // operation it stands in can be named.
        const JsonStop stop = whereJsonStops(text);
        throw RecipeError(fileName + ": " + placeOf(stop.path) + "the number " +
                          velmira::quoted(stop.token) + " is too large");
    }
}

}  // namespace

std::string recipeJson(const Recipe& recipe) {
    Json operations = Json::array();
    for (const GivenOperation& operation : recipe) operations.push_back(operationJson(operation));
    const Json json = {{"version", kRecipeVersion}, {"operations", std::move(operations)}};
    return json.dump(2) + "\n";
}

Recipe recipeFromJson(std::string_view text, const std::string& fileName) {
    const Json json = parsed(text, fileName);
    const ObjectReader file(json, fileName);
    file.refuseOtherKeys({"version", "operations"});
    const Json& version = file.field("version");
    if (version != kRecipeVersion) {
        file.fail("version " + versionText(version) + " is not one this program reads (it reads " +
                  std::to_string(kRecipeVersion) + ")");
    }
    const Json& operations = file.field("operations");
    if (!operations.is_array()) file.fail("\"operations\" must be a list [ ... ]");

    Recipe recipe;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        recipe.push_back(
            operationFrom(operations[i], fileName + ": operation " + std::to_string(i + 1)));
    }
    return recipe;
}

Recipe readRecipe(const std::filesystem::path& file) {
    const ByteBuffer bytes = readWholeFile(file);
    return recipeFromJson(std::string_view(bytes.data(), bytes.size()), utf8Name(file));
}

void saveRecipe(const Recipe& recipe, const std::filesystem::path& file) {
    const std::string text = recipeJson(recipe);
    replaceFile(file, [&text](std::ostream& out) { out << text; });
}

}  // namespace velmira
