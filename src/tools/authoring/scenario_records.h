// The records of story scenarios and route scenarios.
#pragma once

#include <array>

#include "engine/storage/record_fields.h"

namespace orchard::tools {

// The wrapper in which records stand together.
template <typename Record>
struct DataList {
  std::vector<Record> data;
  ORCHARD_RECORD(data)
};

struct SelectData {
  MaybeText selectText;
  int trust = 0;
  MaybeText text;
  ORCHARD_RECORD(selectText, trust, text)
};

// Two blocks of text, each of which may end in a choice, and the text in which all ways join again.
struct ScenarioFields {
  static constexpr int kBlocks = 2;
  // The value of a block's `select` when it ends in a choice.
  static constexpr int kWithChoice = 1;

  struct Option {
    MaybeText& body;
    MaybeText& label;
    std::optional<int>& trust;
  };
  struct Block {
    MaybeText& synopsis;
    MaybeText& text;
    int& select;
    std::array<Option, 3> options;
  };

  // The fields of block 1 or 2.
  Block BlockAt(int number);
  // Every text that the scenario plays, in the order of play.
  std::vector<std::string> Scripts() const;

  MaybeText id, management_id, title, targetChara;
  int ticket = 0, stage = 0, storyNo = 0;
  MaybeText arasuzi01, honbun01, arasuzi02, honbun02, gouryu;
  int honbun01Select = 0, honbun02Select = 0;
  MaybeText honbun01Select01, honbun01Select02, honbun01Select03;
  MaybeText honbun02Select01, honbun02Select02, honbun02Select03;
  MaybeText honbun01Select01_SelectText, honbun01Select02_SelectText, honbun01Select03_SelectText;
  MaybeText honbun02Select01_SelectText, honbun02Select02_SelectText, honbun02Select03_SelectText;
  // Absent while nothing was typed, so that a field left empty stays empty.
  std::optional<int> honbun01Select01_Trust, honbun01Select02_Trust, honbun01Select03_Trust;
  std::optional<int> honbun02Select01_Trust, honbun02Select02_Trust, honbun02Select03_Trust;
  MaybeList<SelectData> selectData01, selectData02;
};

// The keys that both records begin with, and then the given ones.
#define ORCHARD_SCENARIO_RECORD(...)                                                                                 \
  ORCHARD_RECORD(id, management_id, title, targetChara, ticket, stage, storyNo, arasuzi01, honbun01, arasuzi02,      \
                 honbun02, honbun01Select, honbun01Select01, honbun01Select01_SelectText, honbun01Select01_Trust,    \
                 honbun01Select02, honbun01Select02_SelectText, honbun01Select02_Trust, honbun01Select03,            \
                 honbun01Select03_SelectText, honbun01Select03_Trust, honbun02Select, honbun02Select01,              \
                 honbun02Select01_SelectText, honbun02Select01_Trust, honbun02Select02, honbun02Select02_SelectText, \
                 honbun02Select02_Trust, honbun02Select03, honbun02Select03_SelectText, honbun02Select03_Trust,      \
                 gouryu, __VA_ARGS__)

struct StoryData : ScenarioFields {
  ORCHARD_SCENARIO_RECORD(selectData01, selectData02)
};

struct EventRoot_ScenarioData : ScenarioFields {
  int needPoint = 0;
  ORCHARD_SCENARIO_RECORD(needPoint, selectData01, selectData02)
};

using EventRoot_ScenarioList = DataList<EventRoot_ScenarioData>;

}  // namespace orchard::tools
