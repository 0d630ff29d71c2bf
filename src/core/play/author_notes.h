// What a play that a tool started met and could not show, for the tool to tell its author once the play is over: the
// log is not where an author looks.
#pragma once

#include <string>
#include <vector>

namespace orchard::author_notes {

struct Note {
  enum class Kind { kNoBackground, kNoStill, kNoCutIn, kUnknownTag };
  Kind kind;
  // The picture or the tag.
  std::string name;

  friend bool operator==(const Note&, const Note&) = default;
};

// Whether notes are being kept: while a tool's play is under way.
bool Listening();
// Kept once, and only while listening.
void Add(Note::Kind kind, std::string name);
// What was noted since the last call.
std::vector<Note> Take();

}  // namespace orchard::author_notes
