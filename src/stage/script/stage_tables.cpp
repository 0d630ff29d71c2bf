#include "stage/script/stage_tables.h"

#include <cstdint>
#include <optional>

#include "engine/base/frame_time.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

const Cast& BuiltInCast() {
  static std::string root;
  static std::optional<Cast> cast;
  if (!cast || root != folders::Resources()) {
    root = folders::Resources();
    cast = Cast::Load();
  }
  return *cast;
}

}  // namespace

std::shared_ptr<const StageTables> StageTables::Shared() {
  // Reading the tables opens the places' bundle and two built-in files. Once for the stage and once for the record of
  // what it shows, that had been nearly a third of the main thread's work in a scenario's slowest first frames. Tables
  // of an earlier frame are not shared, since the back log and the quick-save slot keep records of past scenarios.
  static std::weak_ptr<const StageTables> held;
  static int64_t readInFrame = -1;
  auto tables = readInFrame == frame::Count() ? held.lock() : nullptr;
  if (!tables) {
    held = tables = std::make_shared<const StageTables>(BuiltInCast(), StageList::Load());
    readInFrame = frame::Count();
  }
  return tables;
}

}  // namespace orchard
