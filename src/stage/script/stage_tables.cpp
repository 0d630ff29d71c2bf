#include "stage/script/stage_tables.h"

#include <optional>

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
  // what it shows, that had been nearly a third of the main thread's work in a scenario's slowest first frames.
  static std::weak_ptr<const StageTables> held;
  auto tables = held.lock();
  if (!tables) held = tables = std::make_shared<const StageTables>(BuiltInCast(), StageList::Load());
  return tables;
}

}  // namespace orchard
