// The editors of events, routes, shop entries, comments and items.
#pragma once

#include "tools/authoring/records.h"
#include "tools/editors/illustrated_editor.h"

namespace orchard::tools {

using CreateEventManager = EditorOf<EventRegistrationData, kEvents>;
using CreateEventRoot_Manager = EditorOf<EventRoot_RegistrationData, kRoutes>;
using CreateShopManager = EditorOf<ShopRegistrationData, kShopEntries, IllustratedEditor>;
// A comment has no picture, so its editor has no preview.
using CommentDataCreateManager = EditorOf<CommentData, kComments>;

class ItemManager : public EditorOf<ItemRegistrationData, kItems, IllustratedEditor> {
 public:
  // Deciphers with the key and vector of the settings, which make it AES-128, and leaves the zero padding in place.
  // Absent unless the input is whole blocks.
  static std::optional<std::string> Aes256CBCDecode(std::string_view input);
};

}  // namespace orchard::tools
