#include "operations/json_stop.h"

#include <nlohmann/json.hpp>

namespace velmira {
namespace {

using Json = nlohmann::ordered_json;

// Follows the parser's events with one frame per open object or list and
// keeps the path when the parser gives up.
class StopFinder : public nlohmann::json_sax<Json> {
  public:
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }

    bool start_object(std::size_t) override {
        frames_.push_back(std::string());
        return true;
    }
    bool key(string_t& key) override {
        frames_.back() = key;
        return true;
    }
    bool end_object() override { return closed(); }

    bool start_array(std::size_t) override {
        frames_.push_back(std::size_t{0});
        return true;
    }
    bool end_array() override { return closed(); }

    bool parse_error(std::size_t, const std::string& token, const Json::exception&) override {
        stop_ = {frames_, token};
        return false;
    }

    JsonStop stop() && { return std::move(stop_); }

  private:
    // A value is complete: a list moves on to its next element.
    bool value() {
        if (!frames_.empty()) {
            if (auto* index = std::get_if<std::size_t>(&frames_.back())) ++*index;
        }
        return true;
    }

    bool closed() {
        frames_.pop_back();
        return value();
    }

    std::vector<JsonStep> frames_;
    JsonStop stop_;
};

}  // namespace

JsonStop whereJsonStops(std::string_view text) {
    StopFinder finder;
    Json::sax_parse(text, &finder);
    return std::move(finder).stop();
}

}  // namespace velmira
