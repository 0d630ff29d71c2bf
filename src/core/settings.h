// The product's settings. settings.ini explains each; they are filled in before the launch.
#pragma once

#include <string>

namespace orchard {

struct Settings {
  std::string apiURL;
  std::string AuthoringServerURL;
  std::string prototypeServerURL;
  std::string firstLanguage = "ja";
  std::string store = "android";
  std::string storePageURL;
  std::string supportAddress;
  std::string ContactPageURL;
  // The catch phrase in Japanese; the other languages' phrases are whole exclamations.
  std::string sharePhrase;
  std::string sharePhraseEn;
  std::string sharePhraseDe;
  std::string sharePhraseFr;
  std::string shareLink;
  std::string shareHashtag;
  std::string advertAppKey;
  std::string nameInputToken;
  std::string purchaseToken;
  std::string tutorialEndToken;
  std::string cipherPhrase;
  std::string cipherSalt;
  std::string itemCipherKey;
  std::string itemCipherIV;
  std::string prototypeCipherKey;
  // Seconds.
  int connectTimeLimit = 10;
  int silenceTimeLimit = 20;
  std::string caFile;
  // Start on the index of the authoring tools instead of in the game.
  bool tools = false;
};

inline Settings settings;

}  // namespace orchard
