// Who stands on the stage, where, and in which look.
#pragma once

#include <map>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/graphics/material.h"
#include "stage/faces/face_render.h"
#include "stage/script/cast.h"

namespace orchard {

// A body with its face. The shared bodies have no face object.
struct Figure {
  Handle<Object> body;
  Handle<Object> face;

  explicit operator bool() const { return static_cast<bool>(body); }
  float& Alpha() const { return Handle<GroupAlpha>(body->Get<GroupAlpha>())->alpha; }
  void Destroy() const;
  // Until what the body and the face show is decoded.
  Wait UntilDecoded() const;
};

// An object that was built ahead and waits, hidden, for the tag that needs it.
struct Preloaded {
  Handle<Object> object;
  std::string bodyFile;
  Expression expression;
};

// What the stage knows of one character.
struct Performer {
  // These outlast an exit.
  Look look;
  int x = 0;
  int y = 0;

  Figure figure;    // from the start of the entry to the end of the exit
  Figure incoming;  // the new look, while it fades in over `figure`
  Vec2 baseRest;    // where a shake leaves the "base" of `figure`
  int arrival = 0;  // counts up with every entry on the stage
  int moves = 0;    // a move gives way to a later one
  // Each of these tells an entry that still runs what it no longer governs.
  bool moveOverride = false;
  bool entryCutShort = false;
  bool leaving = false;

  std::vector<Preloaded> preloadedBodies;
  std::vector<Preloaded> preloadedFaces;

  // Makes `next` the one on stage, in place of any other.
  void Take(const Figure& next);
  // Ends a running change of look at once.
  void FinishSwap();
  // Marks the figure as leaving and gives it to the caller to remove. The slot keeps it until the next `Take`.
  Figure BeginExit();
};

class Characters : public Component {
 public:
  static constexpr bool kCopyable = false;

  explicit Characters(const Cast& table) : cast(table), performers(Cast::CharaList.size()) {}

  // Forgets the look, if the cast's settings or `force` say so.
  void InitCharaStateDic(int index, bool force);
  // Removes whoever came before character `charaNo` and is recorded at that x. The window's face takes no part.
  void DestroySamePositionChara(int charaNo, int checkPosX);
  bool IsWindowFace(int index) const { return windowface == Cast::ObjectName(index); }
  void DiscardPreloads();

  const Cast& cast;
  std::vector<Performer> performers;  // by index
  std::string windowface;             // the object name of the one who shows in the message window
  int arrivals = 0;

  MaterialPtr imageMaterial;
  Handle<Object> charaLayer;
  Handle<Object> windowCharaLayer;
  Handle<Object> charaRenderer;  // holds the faces that are drawn apart
  Handle<Object> preloadLayer;
};

}  // namespace orchard
