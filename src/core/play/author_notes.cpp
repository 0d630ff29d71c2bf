#include "core/play/author_notes.h"

#include <algorithm>
#include <utility>

#include "core/play/play_request.h"

namespace orchard::author_notes {
namespace {

// A script that names one missing picture on every line needs no more to be told.
constexpr size_t kMostNotes = 12;

std::vector<Note> notes;

}  // namespace

bool Listening() { return !PlayRequest::Flag(PlayRequest::kNormalPlayFlag); }

void Add(Note::Kind kind, std::string name) {
  Note note{kind, std::move(name)};
  if (!Listening() || notes.size() >= kMostNotes || std::ranges::find(notes, note) != notes.end()) return;
  notes.push_back(std::move(note));
}

std::vector<Note> Take() { return std::exchange(notes, {}); }

}  // namespace orchard::author_notes
