// Everything around the stories: the cast, collections, notices and questions.
#pragma once

#include <string>
#include <vector>

#include "server/catalogue/text.h"

namespace orchard::server {

struct Character {
  std::string id;
  Text firstName;
  Text lastName;
};

// Met once every scenario of the stage has been read; without a story, always.
struct Unlock {
  std::string story;
  int stage = 0;
};

struct Still {
  std::string id;
  Text title;
  std::string picture;
  std::vector<std::string> characters;
  Unlock unlock;
};

struct Tip {
  std::string id;
  Text title;
  Text content;
  std::vector<std::string> characters;
  Unlock unlock;
};

// A line that is said at home and collected in the voice album.
struct Voice {
  std::string id;
  std::string character;
  Text description;
  Text comment;
  std::string picture;
  std::string file;
  int fromHour = 0;  // of the player's day
  int untilHour = 24;
  Unlock unlock;
  Text condition;
  // Said at home on the player's birthday in place of his other lines, and on no other day.
  bool birthday = false;
};

struct Notice {
  int id = 0;
  std::string category;
  Text title;
  Text body;
  std::string picture;
  int daysAgo = 0;
  int lastsHours = 0;  // from the account's creation; 0: not time-limited
  bool forced = false;
  Unlock unlock;
};

struct Banner {
  std::string id;
  std::string key;
  std::string picture;
  Text description;
  std::vector<std::string> characters;
  std::string url;
};

struct QuizAnswer {
  Text text;
  int points = 0;
};

struct Quiz {
  std::string id;
  std::string character;  // whom it is about: it is asked on his story only
  Text question;
  std::vector<QuizAnswer> answers;
  Text tip;
};

// One category of the stress check; "all" has only comments.
struct CheckCategory {
  std::string id;
  Text question;
  std::vector<Text> selections;  // from the least to the most strained
  std::vector<Text> items;
  std::vector<Text> comments;  // for low, middle and high strain
  int hearts = 0;
};

}  // namespace orchard::server
