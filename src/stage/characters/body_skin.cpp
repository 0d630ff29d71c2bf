/*
 * Replaces the pictures of a body built from a template. A shared body is looked up by a sheet
 * name made from its type, name, dress and direction, and the sheet then fills the base picture
 * and the face layers. A designated body only has its base picture looked up by file name. Where
 * no sheet or picture is found, the template's own stays.
 */
#include "stage/characters/body_skin.h"

#include "engine/base/strings.h"
#include "stage/faces/overlay_parts.h"
#include "stage/picture_sources.h"

namespace orchard {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct SharedBody {
  std::string sheetPrefix;
  std::string pictureFolder;
  std::vector<std::string> layers;
};

// The order of the layers matters: layer i is filled from column i + 1 of the sheet.
SharedBody SharedBodyOf(CharaTemplateType type) {
  if (type == CharaTemplateType::CommonTypeA) return {"common_typeA", "base/", {"kao"}};
  return {"common_typeB", "charaimage/", {"layer01", "layer02", "layer03", "layer04", "layer05"}};
}

Image* BaseImage(const Object& body) {
  const Object* base = body.Find("base");
  return base ? base->Get<Image>() : nullptr;
}

// Says whether any row has that column.
bool FillLayer(std::vector<std::string>& names, const Rows& rows, size_t column) {
  bool used = false;
  for (size_t expression = 0; expression < names.size(); ++expression) {
    if (expression >= rows.size()) {
      // With 3 names and 2 rows, the third repeats the first, which has been filled by then. A row
      // that exists but lacks the column leaves its name untouched.
      names[expression] = names[0];
    } else if (column < rows[expression].size()) {
      names[expression] = rows[expression][column];
      used = true;
    }
  }
  return used;
}

}  // namespace

void SkinBody(Object& body, CharaTemplateType type, const std::string& name, const Look& look) {
  if (type != CharaTemplateType::Designated) {
    const std::string sheetName = Join({SharedBodyOf(type).sheetPrefix, name, look.dress, look.direction}, "_");
    if (const auto sheet = FindCharacterSheet(sheetName)) ApplyCommonSheet(body, type, *sheet);
  } else if (Image* base = BaseImage(body); base && base->sprite && !base->sprite->name.empty()) {
    base->sprite = FindCharacterPicture(FileName(base->sprite->name), [base] { return base->sprite; });
  }
}

void ApplyCommonSheet(Object& body, CharaTemplateType type, std::string_view sheet) {
  Rows rows;
  for (const std::string& line : SplitLines(sheet)) rows.push_back(Split(line, ','));
  // A sheet without a body picture changes nothing. Past this point there is a first row, which
  // `FillLayer` relies on.
  if (rows.empty() || rows[0][0].empty()) return;

  const SharedBody shared = SharedBodyOf(type);
  const std::string& picture = rows[0][0];
  if (Image* base = BaseImage(body)) {
    base->sprite = FindCharacterPicture(picture, [&] { return BuiltInPicture(shared.pictureFolder, picture); });
  }
  for (size_t i = 0; i < shared.layers.size(); ++i) {
    Object* layer = body.Find("base/face/layer/" + shared.layers[i]);
    auto* overlay = layer ? layer->Get<ChangeEXTRAParts>() : nullptr;
    if (!overlay) continue;
    const bool used = FillLayer(overlay->parts2, rows, i + 1);
    // Layers that no row mentions are switched off for this type only; the single layer of the
    // other type keeps its state.
    if (type == CharaTemplateType::CommonTypeB) layer->SetActive(used);
  }
}

}  // namespace orchard
