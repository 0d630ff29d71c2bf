// Small readings above the words of a text, written into it as [word'reading].
#pragma once

#include "engine/text/text.h"

namespace orchard {

struct ruby_data {
  // The word's first and last character in the text without markup.
  int num1 = 0;
  int num2 = 0;
  std::string txt;
};

// Reads the markup of the text on its object each time it is shown.
class ruby_text : public Component, public MeshModifier {
 public:
  Handle<Object> labelTemplate;
  std::vector<Handle<Object>> ruby_txt;
  std::vector<ruby_data> ruby_d;
  std::vector<Vec2> mojipos;

  // Records the readings and returns the text without them. Malformed markup stays as it is.
  std::string cut_ruby(std::string_view txt1);
  void ModifyMesh(Mesh& mesh) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Handle<Text> text_;
};

// Gives `text` readings in its own font and colour.
ruby_text& AddRuby(Text& text);

}  // namespace orchard
