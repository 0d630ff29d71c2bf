/*
 * Changes the lowest picture of the stage, for script lines and for restored scenes. A value
 * becomes a colour fill or a file name with the time of day worked in, and the layer then
 * cross-fades to it or shows it at once. The last name is remembered so that a repeated tag does
 * not fade again.
 */
#include "stage/layers/background.h"

#include "core/play/author_notes.h"

#include "assets/files/file_search.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "stage/picture_sources.h"
#include "stage/script/tag_line.h"

namespace orchard {

Routine<> Background::BGFunc(std::string tmp, std::vector<std::string> places) {
  for (const std::string& file : places) {
    stagetime = StageTimeIn(tmp).value_or(stagetime);
    // A place that shows already ends the routine here, before the line's own tag is read.
    if (!Change(file)) co_return;
    co_await FadeIn();
  }
  const auto value = Contains(tmp, "[bg") ? Attribute(tmp, " file") : std::nullopt;
  if (value && Change(*value)) co_await FadeIn();
}

void Background::Restore(const std::string& value, const std::string& time) {
  // Clearing forgets the last name too; otherwise Change would refuse a picture that equals the
  // one before.
  Clear();
  stagetime = time;
  if (!value.empty() && Change(value, false)) layer->Reveal();
}

void Background::Clear() {
  layer->Clear();
  // The layer's own Clear leaves a colour fill drawable, and this hides it.
  layer->front->hideWhenEmpty = true;
  prevBGFileName.clear();
}

bool Background::Change(const std::string& value, bool played) {
  TagValues values(value);
  const auto fill = values.Fill(value);
  // With the stage time "N", "room.png" becomes "roomN.png". A fill keeps its value as its name,
  // so a new time of day does not fade the same colour again.
  const std::string name = fill ? value : FileStem(value) + stagetime + FileExtension(value);
  if (!values.Accept() || name == prevBGFileName) return false;
  prevBGFileName = name;
  layer->KeepPrevious();
  if (fill) {
    layer->Put(*fill);
    return true;
  }
  const SpritePtr picture = FileSearch::IsSafeName(value) ? GetTexture2D_Sprite_BG(name, FileName(value)) : nullptr;
  if (!picture) {
    // As the author wrote it: neither the picture for this time of day nor the plain one is there.
    log::Warning("There is no background \"{}\"", value);
    if (played) author_notes::Add(author_notes::Note::Kind::kNoBackground, value);
  }
  layer->Put(picture);
  return true;
}

Routine<> Background::FadeIn() {
  co_await NextFrame();
  // 34 steps of 0.03 add up to 1.02, which the layer clamps to 1.
  co_await layer->FadeIn({.frames = kSceneFadeFrames, .step = kSceneFadeStep, .yieldsToTransition = true});
}

}  // namespace orchard
