// The cast and the places of a scenario, read once for the stage and the records of what it shows.
#pragma once

#include <memory>

#include "stage/script/cast.h"
#include "stage/script/stage_table.h"

namespace orchard {

struct StageTables {
  Cast cast;
  StageList stages;

  // The tables read in this frame that something still holds, else the places read afresh: the stage and the record of
  // what it shows, built together, agree, and a table downloaded meanwhile shows in the next scenario. The cast comes
  // from built-in files, which stay as they are, and is read once for each folder of them.
  static std::shared_ptr<const StageTables> Shared();
};

}  // namespace orchard
