// How the player likes to read. The settings screens write these; the scenario engine follows them at once.
#pragma once

namespace orchard {

struct ReaderSettings {
  // All from 0 to 1.
  static inline float messageSpeed = 0.8f;
  static inline float autoSpeed = 0.8f;
  static inline float skipSpeed = 1;
  static inline float messageTransparent = 1;      // the message window's opacity
  static inline float messageTextTransparent = 1;  // its text's

  // Skipping also passes unread text.
  static inline bool forceskip = false;
  static inline bool isAlreadyReadTextColorChange = false;
  // The message window shows the face of a character who speaks from off stage.
  static inline bool faceON = true;
};

}  // namespace orchard
