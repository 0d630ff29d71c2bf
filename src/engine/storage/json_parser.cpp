/*
 * Parses text with the SAX parser of nlohmann::json, whose events build a `Json` directly.
 * `Builder` keeps a stack of the containers still open: `Open` pushes one, `Put` adds a value to
 * the innermost, and `Close` moves the finished one into its parent. An event that returns false
 * ends the parsing, and `Parse` then gives nothing.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/storage/json.h"

namespace orchard {

// Grows a value from the parser's events.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Only valid after a successful parse, when the outermost array holds the one value.
  Json TakeResult() { return std::move(open_.front().items_.front()); }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // 9223372036854775808, one more than an int64_t holds, becomes a real.
    return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The value follows in a later event, and `Put` adds it to the same object, which keeps keys
    // and items in step.
    open_.back().keys_.push_back(std::move(name));
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  static constexpr size_t kMaxDepth = 200;

  bool Put(Json value) {
    open_.back().items_.push_back(std::move(value));
    return true;
  }

  bool Open(Json container) {
    open_.push_back(std::move(container));
    // The outermost array counts too, so 199 nested containers pass and the 200th is refused.
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Json finished = std::move(open_.back());
    open_.pop_back();
    return Put(std::move(finished));
  }

  // Starts with an array that is not part of the text, so that `Put` has a parent for the top
  // value as well.
  std::vector<Json> open_{Array()};
};

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return builder.TakeResult();
}

}  // namespace orchard
