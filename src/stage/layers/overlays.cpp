/*
 * Runs the tags for the event still, the effect colour and the cut-ins, each on picture layers of
 * its own. A tag is read in full and dropped if malformed; then the layer gets its new content,
 * transparent, and fades in, or fades out what it has. Restoring a scene skips the fades and sets
 * the layers at once. A cut-in layer's object is active only while it is in use, so it has to be
 * switched on before its fade and off after it.
 */
#include "stage/layers/overlays.h"

#include "core/play/author_notes.h"
#include "core/play/read_flags.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "stage/picture_sources.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

constexpr int kDefaultFadeFrames = 30;

using LookUp = SpritePtr (*)(const std::string& file);

struct OverlayTag {
  std::string file;
  std::optional<ColourFill> fill;
  Fade fade;
  bool hide = false;
};

std::optional<OverlayTag> ReadOverlayTag(const std::string& line) {
  TagValues values(line);
  OverlayTag tag{.file = FileAttribute(line).value_or(""), .hide = AsksToHide(line)};
  tag.fill = values.Fill(tag.file);
  tag.fade = Fade::Over(values.Frames().value_or(kDefaultFadeFrames));
  // Accept comes after all the values are read, so that a bad one among them rejects the whole
  // tag.
  return values.Accept() ? std::optional(tag) : std::nullopt;
}

SpritePtr FindCutIn(const std::string& file) {
  SpritePtr picture = GetTexture2D_Sprite_Cutin(file);
  if (!picture) {
    log::Warning("There is no cut-in \"{}\"", file);
    author_notes::Add(author_notes::Note::Kind::kNoCutIn, file);
  }
  return picture;
}

// The effect layer shows colours only.
SpritePtr NoPicture(const std::string&) { return nullptr; }

// A fill goes on before KeepPrevious, so the image behind gets the transparent fill and the old
// content vanishes at once. A null from the look-up keeps the layer's content and fades it in
// again; this is how an effect tag without a colour brings back the last one.
Routine<bool> Change(Handle<PictureLayer> layer, OverlayTag tag, LookUp lookUp) {
  if (tag.fill) layer->Put(*tag.fill);
  if (tag.hide) return layer->FadeOut(tag.fade);
  layer->KeepPrevious();
  layer->Put(tag.fill ? nullptr : lookUp(tag.file));
  return layer->FadeIn(tag.fade);
}

void ShowAtOnce(PictureLayer& layer, const std::string& value, LookUp lookUp) {
  // A value that gives neither a colour nor a picture leaves the layer cleared.
  layer.Clear();
  if (const auto fill = TagValues(value).Fill(value)) {
    layer.Put(*fill);
  } else if (const SpritePtr picture = lookUp(value)) {
    layer.Put(picture);
  } else {
    return;
  }
  layer.Reveal();
}

}  // namespace

Routine<> Overlays::EVFunc(std::string tmp) {
  const auto named = StillName(tmp);
  if (!named) co_return;
  const auto tag = ReadOverlayTag(tmp);
  if (!tag) co_return;
  const std::string& file = *named;
  // Noted under the name without its extension, before the picture is looked up and for a hiding
  // tag too.
  ReadFlags::AlreadyRead_CG[FileStem(file)] = 1;

  if (tag->hide) {
    co_await NextFrame();
    co_await still->FadeOut(tag->fade);
    // Fading changes the image's colour but not its material, so the tint is reset separately,
    // once the still is gone.
    still->front->material->colors["_Color"] = kWhite;
  } else if (const SpritePtr picture = GetTexture2D_Sprite_CG(file)) {
    // Reached only with a picture in hand, so a missing still leaves the layer untouched.
    still->KeepPrevious();
    still->Put(picture);
    co_await NextFrame();
    co_await still->FadeIn(tag->fade);
  } else {
    log::Warning("There is no still \"{}\"", file);
    author_notes::Add(author_notes::Note::Kind::kNoStill, file);
  }
}

Routine<> Overlays::EFFunc(std::string tmp) {
  if (!Contains(tmp, "[ef ")) co_return;
  if (const auto tag = ReadOverlayTag(tmp)) co_await Change(effect, *tag, NoPicture);
}

Routine<> Overlays::CutInFunc(std::string tmp) {
  if (!Contains(tmp, "[cutin ")) co_return;
  const int number = NumberAttribute(tmp, " layer").value_or(0);
  if (number < 0 || number >= kCutInLayers) {
    log::Warning("The tag {} names no cut-in layer and is skipped", tmp);
    co_return;
  }
  const auto tag = ReadOverlayTag(tmp);
  if (!tag) co_return;
  const Handle<PictureLayer> layer = cutinlayer[number];
  if (!tag->hide) layer->Owner().SetActive(true);
  // FadeOut gives false when a newer tag has taken over the layer during the fade. Switching the
  // object off then would hide the newer cut-in.
  if (co_await Change(layer, *tag, FindCutIn) && tag->hide) layer->Owner().SetActive(false);
}

void Overlays::Restore(const StagePicture& picture) {
  ShowAtOnce(*still, picture.loadcg, GetTexture2D_Sprite_CG);
  ShowAtOnce(*effect, picture.loadEffect, NoPicture);
  for (int i = 0; i < kCutInLayers; ++i) {
    // Looks the picture up directly, not through FindCutIn, so a missing one brings no warning or
    // author's note.
    ShowAtOnce(*cutinlayer[i], picture.loadCutin[i], GetTexture2D_Sprite_Cutin);
    cutinlayer[i]->Owner().SetActive(!picture.loadCutin[i].empty());
  }
}

void Overlays::ClearStillAndCutIns() {
  still->Clear();
  for (const auto& layer : cutinlayer) {
    layer->Clear();
    layer->Owner().SetActive(false);
  }
}

}  // namespace orchard
