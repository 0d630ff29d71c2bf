// The picture of a story: background, characters, stills, cut-ins and effects, changed by the script's tag lines.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "stage/script/stage_tables.h"
#include "stage/stage_picture.h"
#include "ui/transitions/transition.h"

namespace orchard {

class Background;
class Characters;
class IconLayer;
class Overlays;
class ScreenMotions;

// Each routine takes the whole tag line, and ends at once for a line that is not its own. Start those that nobody waits
// for with `stage.Start`, so that `Restore` can stop them.
class Stage : public Component {
 public:
  static constexpr bool kCopyable = false;

  Routine<> BGFunc(std::string tmp);
  Routine<> EVFunc(std::string tmp);
  Routine<> EFFunc(std::string tmp);
  Routine<> CutInFunc(std::string tmp);
  Routine<> IconFunc(std::string tmp);
  Routine<> EnvAction(std::string tmp, std::string action);
  Routine<> CharaFunc(std::string tmp);
  Routine<> CharaImageDelete(std::string tmp);
  Routine<> AllImageDelete(std::string tmp);
  Routine<> AiCatch();

  // Builds ahead the characters that these tag lines will need, and drops a pending advance.
  Routine<> CharaPreLoad(std::vector<std::string> tagLinesAhead);
  // Forgets the character templates once many have piled up, and frees the assets that nobody holds.
  Routine<> CacheClear();

  // Stops every routine of the stage and shows `picture` at once.
  void Restore(const StagePicture& picture);

  // Shared with the record of what it shows, which the scenario's screen builds in the same frame.
  std::shared_ptr<const StageTables> tables = StageTables::Shared();
  Cast cast = tables->cast;
  // The time of the last transition block; at 0 a change of look does not fade.
  int beginEndTransTime = -1;

  // The curtain begins to fall, so the message window should go.
  Signal<> curtainFalls;
  // The stage is cleared behind the curtain, so the centre text should go.
  Signal<> curtainCleared;

  // Both are hidden until a transition shows them.
  Handle<Object> alphaTransition;
  Handle<Transition> transition;

  // Its colour tints every picture of the stage.
  MaterialPtr imageMaterial = std::make_shared<Material>();
  Handle<Background> background;
  Handle<Characters> characters;
  Handle<Overlays> overlays;
  Handle<IconLayer> iconLayer;
  Handle<ScreenMotions> motions;
  Handle<GroupAlpha> antenImageCanvasGroup;  // the curtain
  Handle<Object> aiCatchObj;
  Handle<Object> effectLayer;

 private:
  Routine<> LowerCurtain();

  bool cachewait = false;  // the next look-ahead lets the file service preload again
};

// Adds the stage to `screen`, behind its other children. `windowFaceLayer` is the square in the message window that
// shows the head of a character who speaks from off stage.
Stage& BuildStage(Object& screen, Object& windowFaceLayer);

}  // namespace orchard
