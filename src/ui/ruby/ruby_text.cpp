/*
 * Enabling the component cuts the readings out of the text and makes one label for each;
 * `ModifyMesh` then places the labels from the character quads of the text's mesh. `ruby_txt` and
 * `ruby_d` run in parallel, entry by entry, so they must be filled and emptied together.
 */
#include "ui/ruby/ruby_text.h"

#include <algorithm>

#include "engine/base/unicode.h"
#include "engine/text/markup.h"

namespace orchard {
namespace {

// In font sizes.
constexpr float kLift = 0.8f;
constexpr float kReadingSize = 0.5f;
// Readings stand between the lines, so the lines move apart to keep them off the line above.
constexpr float kRoomyLineSpacing = 1.25f;

int ShownLength(std::string_view text, bool colorTags) {
  std::u32string characters = ToUtf32(text);
  if (colorTags) typography::StripMarkup(characters);
  return static_cast<int>(characters.size());
}

}  // namespace

std::string ruby_text::cut_ruby(std::string_view txt1) {
  const bool colorTags = text_ && text_->markup;
  std::string plain;
  for (size_t close; (close = txt1.find(']')) != txt1.npos; txt1.remove_prefix(close + 1)) {
    const size_t open = txt1.rfind('[', close);
    const size_t mark = txt1.find('\'', open);
    // A missing bracket or quote makes `mark` npos or puts it past `close`; an empty word puts it
    // right after `open`. Either way the piece is kept up to its closing bracket and the search
    // goes on behind it.
    if (mark > close || mark == open + 1) {
      plain += txt1.substr(0, close + 1);
      continue;
    }
    plain += txt1.substr(0, open);
    // The whole text so far is measured again without its tags, because the positions must count
    // shown characters only.
    const int first = ShownLength(plain, colorTags);
    plain += txt1.substr(open + 1, mark - open - 1);
    ruby_d.push_back({first, ShownLength(plain, colorTags) - 1, std::string(txt1.substr(mark + 1, close - mark - 1))});
  }
  return plain += txt1;
}

void ruby_text::ModifyMesh(Mesh& mesh) {
  if (!IsRunning()) return;
  mojipos.clear();
  // A character takes six vertices, and the midpoint of its first and third serves as its centre.
  for (size_t i = 0; i + 2 < mesh.size(); i += 6) mojipos.push_back(Lerp(mesh[i].position, mesh[i + 2].position, 0.5f));
  for (size_t i = 0; i < ruby_txt.size(); ++i) {
    const ruby_data& word = ruby_d[i];
    // A word made of tags alone ends one before it starts, and a mesh may hold fewer characters
    // than the text; such labels are hidden instead of reading outside `mojipos`.
    const bool wordShown = word.num1 <= word.num2 && word.num2 < std::ssize(mojipos);
    ruby_txt[i]->SetActive(wordShown);
    if (!wordShown) continue;
    const Vec2 centre = Lerp(mojipos[word.num1], mojipos[word.num2], 0.5f);
    ruby_txt[i]->SetLocalPosition(centre + Vec2{0, kLift * text_->fontSize});
  }
}

void ruby_text::OnEnable() {
  text_ = Owner().Get<Text>();
  ruby_d.clear();
  text_->text = cut_ruby(text_->text);
  // Taking the larger value keeps a wider spacing that was already set, and enabling again does
  // not widen it further.
  if (!ruby_d.empty()) text_->lineSpacing = std::max(text_->lineSpacing, kRoomyLineSpacing);
  for (const ruby_data& word : ruby_d) {
    Object& label = Instantiate(*labelTemplate, Owner());
    label.Get<Text>()->text = word.txt;
    label.scale = {1, 1};
    ruby_txt.emplace_back(label);
  }
}

// Waiting for the mesh that is drawn would place the labels a frame late.
void ruby_text::OnLateUpdate() {
  if (!ruby_txt.empty()) text_->CurrentMesh();
}

void ruby_text::OnDisable() {
  for (const auto& label : std::exchange(ruby_txt, {})) Destroy(label);
  ruby_d.clear();
}

ruby_text& AddRuby(Text& text) {
  const BuildScope scope;
  Object& label = text.Owner().AddChild("Reading", at::Size(text.Owner().ActualSize().x, text.fontSize));
  label.SetActive(false);
  auto& reading = label.Add<Text>();
  reading.font = text.font;
  reading.fontSize = text.fontSize * kReadingSize;
  reading.color = text.color;
  reading.align = Align::kCentre;
  reading.wrap = false;
  auto& ruby = text.Owner().Add<ruby_text>();
  ruby.labelTemplate = label;
  return ruby;
}

}  // namespace orchard
