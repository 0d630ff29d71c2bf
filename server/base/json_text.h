// Every JSON text that comes from outside is read here, no deeper than any request needs. Copying, comparing or
// printing a value recurses once for each level, so a body nested a hundred thousand deep would end the server; the
// parser itself does not recurse, and stops at the first level too many.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace orchard::server {

// As deep as the game reads.
constexpr int kDeepestJson = 200;

template <class Json>
struct JsonText {
  std::optional<Json> value;  // absent when the text is no JSON, or nests too deeply
  bool tooDeep = false;       // it nests arrays and objects deeper than `kDeepestJson`
};

namespace json_reading {

// Builds the value as the library's own parser does, counting the arrays and objects that are open.
template <class Json>
class DepthCounting : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  explicit DepthCounting(Json& root) : Builder(root, false) {}

  bool start_object(std::size_t size) { return Enter() && Builder::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && Builder::start_array(size); }
  bool end_object() { return Leave() && Builder::end_object(); }
  bool end_array() { return Leave() && Builder::end_array(); }

  bool tooDeep = false;

 private:
  bool Enter() {
    tooDeep = ++depth_ > kDeepestJson;
    return !tooDeep;
  }
  bool Leave() { return depth_-- > 0; }

  int depth_ = 0;
};

}  // namespace json_reading

// The whole of `text` as one value, blanks around it aside. A closing bracket with nothing open is malformed, as is
// anything after the value.
template <class Json = nlohmann::json>
JsonText<Json> ReadJson(std::string_view text) {
  Json root;
  json_reading::DepthCounting<Json> builder(root);
  const bool whole =
      Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true) && !builder.is_errored();
  if (!whole) return {.tooDeep = builder.tooDeep};
  return {.value = std::move(root)};
}

}  // namespace orchard::server
