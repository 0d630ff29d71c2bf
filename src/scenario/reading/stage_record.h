// What the tags read so far have put on the stage and into the speakers, worked out without showing anything.
#pragma once

#include <memory>

#include "stage/script/stage_tables.h"
#include "stage/stage_picture.h"

namespace orchard {

constexpr const char* kCurtainLine = "[allimage delete]";

// Each `Note` takes a whole tag line, and records what normal play shows once the line's motions have ended.
class StageRecord {
 public:
  StagePicture picture;
  std::string loadbgm;
  std::array<std::string, 8> loadlsearray;  // by channel

  const Cast& GetCast() const { return tables_->cast; }

  void NoteCamera(const std::string& line);
  void NoteCurtain(const std::string& line);
  void NoteAllCharacters(const std::string& line);
  void NoteStill(const std::string& line);
  void NoteEffectLayer(const std::string& line);
  void NoteCutIn(const std::string& line);
  void NoteBackground(const std::string& line);
  void NoteIcon(const std::string& line);
  void NoteCharacters(const std::string& line);

 private:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  void NoteCharacter(int index, const std::string& line);
  void Enter(int index, const std::string& line, Spot spot);
  void Leave(int index);
  void Reorder(const std::string& name, const std::string& line);
  bool IsOnStage(const std::string& name) const;

  std::shared_ptr<const StageTables> tables_ = StageTables::Shared();
  // The position last given, where that is not where the character stands: an entry without one is at the centre.
  std::map<std::string, Spot> given_;
};

// A character tag without a word for coming or going brings the character on.
std::string WithShowWord(const std::string& line, int index);

}  // namespace orchard
