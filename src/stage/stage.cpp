/*
 * Hands each kind of tag line to the layer that plays it, and can replace the whole picture at
 * once. `CacheClear` and `CharaPreLoad` share `cachewait`: the first sets it, and the next
 * look-ahead clears it and turns file preloading back on. `Restore` stops what is running, then
 * lets each layer take its part of a `StagePicture`.
 */
#include "stage/stage.h"

#include "assets/files/file_manager.h"
#include "core/play/play_controls.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"
#include "stage/characters/builder.h"
#include "stage/characters/character_tag.h"
#include "stage/characters/motions.h"
#include "stage/characters/preloader.h"
#include "stage/characters/template_cache.h"
#include "stage/layers/background.h"
#include "stage/layers/icon_layer.h"
#include "stage/layers/overlays.h"
#include "stage/layers/screen_motions.h"
#include "stage/script/tag_line.h"
#include "stage/timing.h"

namespace orchard {
namespace {

// Empties the character layers, then makes two passes: the first gives looks and positions to
// everybody on record, on stage or not, and the second builds figures only for the names in
// `layerlist`. Names that the cast lacks are skipped.
void RestoreCharacters(Characters& characters, const StagePicture& picture) {
  characters.DiscardPreloads();
  for (const auto& layer : {characters.charaLayer, characters.windowCharaLayer, characters.charaRenderer}) {
    layer->DestroyChildren();
  }
  // This also forgets the look and position of characters whom the picture does not record.
  for (Performer& performer : characters.performers) performer = {};
  characters.windowface = picture.windowface;

  for (const auto& [name, record] : picture.characters) {
    const auto index = characters.cast.IndexOf(name);
    if (!index) continue;
    Performer& performer = characters.performers[*index];
    performer.look = record.look;
    performer.x = record.x;
    performer.y = record.y;
  }
  for (const std::string& name : picture.layerlist) {
    const auto index = characters.cast.IndexOf(name);
    // A listed name without a record is skipped, since `at` would throw for it.
    if (!index || !picture.characters.contains(name)) continue;
    const CharaRecord& record = picture.characters.at(name);
    Performer& performer = characters.performers[*index];
    // The build call is passed the face and cheek but no look; the pass above has already stored
    // that in the performer.
    performer.Take(BustUpShowCreateObjectFunc(characters, *index, {record.face, record.cheek}));
    if (!performer.figure) continue;
    performer.figure.body->position = ToPoint(record.x, record.y);
    performer.figure.Alpha() = 1;
  }
}

}  // namespace

// `tmp` is not moved, unlike in the routines below: the same call also reads it for the file
// names, and the order in which arguments are evaluated is not fixed.
Routine<> Stage::BGFunc(std::string tmp) { return background->BGFunc(tmp, tables->stages.FilesNamedIn(tmp)); }
Routine<> Stage::EVFunc(std::string tmp) { return overlays->EVFunc(std::move(tmp)); }
Routine<> Stage::EFFunc(std::string tmp) { return overlays->EFFunc(std::move(tmp)); }
Routine<> Stage::CutInFunc(std::string tmp) { return overlays->CutInFunc(std::move(tmp)); }
Routine<> Stage::IconFunc(std::string tmp) { return iconLayer->IconFunc(std::move(tmp)); }

Routine<> Stage::EnvAction(std::string tmp, std::string action) {
  return motions->EnvAction(std::move(tmp), std::move(action));
}

// Awaiting here, instead of returning the inner routine, keeps `tmp` alive until the tag has been
// played.
Routine<> Stage::CharaFunc(std::string tmp) { co_await PlayCharacterTag(characters, tmp, beginEndTransTime != 0); }

Routine<> Stage::CharaPreLoad(std::vector<std::string> tagLinesAhead) {
  if (std::exchange(cachewait, false)) FileManager::Instance().preload = true;
  co_await PreloadCharacters(characters, std::move(tagLinesAhead));
  // Cleared after the wait, so that a key pressed during the building is dropped too.
  PlayControls::enterkey = false;
}

Routine<> Stage::CacheClear() {
  cachewait = true;
  // Goes before the release, so that assets held only by dropped templates can be freed with the
  // rest.
  TemplateCache::Trim();
  co_await NextFrame();
  resources::ReleaseUnused();
  co_await NextFrame();
}

void Stage::Restore(const StagePicture& picture) {
  // Both stops come first, since a routine still running could change the picture after it is
  // restored.
  StopRoutines();
  characters->StopRoutines();
  antenImageCanvasGroup->Owner().SetActive(false);
  // White is the neutral tint, so nothing of an earlier colour stays on the pictures.
  imageMaterial->colors["_Color"] = kWhite;
  effectLayer->DestroyChildren();

  background->Restore(picture.loadbg, picture.stagetime);
  RestoreCharacters(*characters, picture);
  overlays->Restore(picture);
  iconLayer->Restore(picture.loadIcon, picture.loadIconPos);
  motions->Restore(picture.camera);
}

}  // namespace orchard
