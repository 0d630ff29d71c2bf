#include "tools/editors/editor_layouts.h"

#include "tools/editors/editors.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"

namespace orchard::tools {
namespace {

constexpr Caption kEventTitle{"イベント編集", "Edit event", "Event bearbeiten", "Modifier l’événement"};
constexpr Caption kRouteTitle{"ルート編集", "Edit route", "Route bearbeiten", "Modifier la route"};
constexpr Caption kShopTitle{"商品編集", "Edit shop entry", "Angebot bearbeiten", "Modifier l’article"};
constexpr Caption kCommentTitle{"コメント編集", "Edit comment", "Kommentar bearbeiten", "Modifier le commentaire"};
constexpr Caption kItemTitle{"アイテム編集", "Edit item", "Gegenstand bearbeiten", "Modifier l’objet"};
constexpr Caption kNextNumber{"次の番号", "Next number", "Nächste Nummer", "Numéro suivant"};
constexpr Caption kDescription{"説明", "Description", "Beschreibung", "Description"};
constexpr Caption kImageName{"画像名", "Image name", "Bildname", "Nom de l’image"};
constexpr Caption kShowImage{"画像を表示", "Show image", "Bild zeigen", "Voir l’image"};
constexpr Caption kItemId{"アイテムの管理ID", "Item’s ID", "ID des Gegenstands", "ID de l’objet"};
constexpr Caption kCount{"個数", "Count", "Anzahl", "Quantité"};
constexpr Caption kFreePrice{"無償価格", "Free price", "Gratispreis", "Prix gratuit"};
constexpr Caption kClearResult{"クリア結果", "Clear result", "Ergebnis beim Abschluss", "Résultat final"};
constexpr Caption kBranches{"分岐", "Branches", "Abzweigungen", "Embranchements"};
constexpr Caption kRouteId{"ルートID", "Route ID", "Routen-ID", "ID de route"};

std::vector<std::string> GoodsTypes() { return Translated(word::goodsTypes); }

constexpr float Row(int index) { return 12 + static_cast<float>(index) * kRowStep; }

// The page, with the two ids as the first row of its form.
template <typename Editor>
FormSheet BuildFrame(Editor& editor, const Caption& title, std::string_view backdrop, const Placement& place) {
  const ToolPageParts page = ToolPage(editor.Owner(), title, backdrop, [&editor] { editor.ReturnList(); });
  editor.LockWhileRegistering(page.room);
  editor.LockWhileRegistering(page.actions);
  if (editor.kind.owner == RecordKind::Owner::kNone) {
    SideButton(
        page.actions, "NextNumber", "tag", kNextNumber, [&editor] { editor.TakeNextNumber(); }, at::Size(250, 52));
  }
  editor.saveButton =
      MainButton(page.actions, "Save", "cloud_upload", word::save, [&editor] { editor.PushRegistration(); });
  editor.dropQuestion = BuildDropQuestion(editor.Owner());
  const FormSheet sheet{kit::Card(page.room, "Form", place), editor.form};
  editor.text_id = ReadOnly(sheet.parent, "text_id", word::id, {kPad, Row(0), 120});
  sheet.Line("inputfield_Managementid", word::managementId, editor.record.management_id, {160, Row(0), 240});
  return sheet;
}

constexpr Placement kWideForm = at::TopLeft(0, 0, kRoom.x, 222);
constexpr Slot kDescriptionSlot{832, Row(0), 376, 150};

// The card below a wide form. Returns the field that names the image.
InputField& BuildImageCard(IllustratedEditor& editor, const FormSheet& above) {
  Object& card = kit::Card(*above.parent.Parent(), "Image", at::Bottom(0, 354));
  InputField& name =
      kit::Field(card, "inputfield_itemImageURL", "", Captioned(card, kImageName, {kPad, 96, 244}), kText);
  SideButton(card, "GetImage", "image", kShowImage, [&editor] { editor.GetImage(); }, at::TopLeft(kPad, 192, 244, 52));
  Object& easel = kit::Shape(card, "Easel", at::MiddleRight(kPad, 920, 316), kit::kMist.WithAlpha(0.6f)).Owner();
  Text& blank = kit::Icon(easel, "Blank", "image", at::Size(96, 96), kit::kFadedInk.WithAlpha(0.3f));
  editor.itemImage = kit::Picture(easel, "itemImage", SpritePtr(), at::Size(300, 300), Image::Fit::kStretch);
  editor.noImageMark = blank.Owner();
  editor.inputfield_itemImageURL = name;
  return name;
}

}  // namespace

void BuildEventEditor(Object& screen) {
  auto& editor = screen.Add<CreateEventManager>();
  const FormSheet sheet = BuildFrame(editor, kEventTitle, "backdrop/lake_night", at::Size(640, 212));
  editor.nameFields = {sheet.Line("inputfield_eventName", word::name, editor.record.eventName, {kPad, Row(1), 592})};
}

void BuildRouteEditor(Object& screen) {
  auto& editor = screen.Add<CreateEventRoot_Manager>();
  EventRoot_RegistrationData& route = editor.record;
  const FormSheet sheet = BuildFrame(editor, kRouteTitle, "backdrop/lake_evening", at::MiddleLeft(0, 680, 376));
  sheet.Choice("dropdown_type", word::type, Translated(word::routeTypes), route.type, {416, Row(0), 240});
  editor.nameFields = {sheet.Line("inputfield_titleName", word::title, route.titleName, {kPad, Row(1), 632})};
  sheet.Lines("inputfield_clear_Result", kClearResult, route.clear_Result, {kPad, Row(2), 632, 130});

  const FormSheet branches{
      HeadedCard(*sheet.parent.Parent(), "Branches", "call_split", kBranches, at::MiddleRight(0, 528, 376)),
      editor.form};
  const auto addBranch = [&](int number, MaybeText& routeId, int& needPoint) {
    const std::string name = "inputfield_root0" + std::to_string(number);
    const float top = kHeadingHeight + Row(number - 1) - 6;
    kit::Tag(branches.parent, "Number", std::to_string(number), at::TopLeft(kPad, top + 34, 40, 40));
    branches.Line(name + "_rootid", kRouteId, routeId, {80, top, 240});
    branches.Line(name + "_needPoint", word::needPoint, needPoint, {336, top, 168});
  };
  addBranch(1, route.root01_rootid, route.root01_needPoint);
  addBranch(2, route.root02_rootid, route.root02_needPoint);
  addBranch(3, route.root03_rootid, route.root03_needPoint);
}

void BuildShopEditor(Object& screen) {
  auto& editor = screen.Add<CreateShopManager>();
  ShopRegistrationData& entry = editor.record;
  const FormSheet sheet = BuildFrame(editor, kShopTitle, "backdrop/station", kWideForm);
  editor.nameFields = {sheet.Line("inputfield_itemName", word::name, entry.itemName, {416, Row(0), 400})};
  const float top = Row(1) + 12;
  sheet.Choice("dropdown_type", word::type, GoodsTypes(), entry.type, {kPad, top, 180});
  sheet.Line("inputfield_item_Managementid", kItemId, entry.item_management_id, {220, top, 180});
  sheet.Line("inputfield_item_Num", kCount, entry.item_num, {416, top, 120});
  sheet.Line("inputfield_item_price", word::price, entry.price, {552, top, 124});
  sheet.Line("inputfield_item_price_free", kFreePrice, entry.price_free, {692, top, 124});
  sheet.Lines("inputfield_setsumei", kDescription, entry.setsumei, kDescriptionSlot);
  editor.form.Bind(BuildImageCard(editor, sheet), entry.ImageURL);
}

void BuildCommentEditor(Object& screen) {
  auto& editor = screen.Add<CommentDataCreateManager>();
  CommentData& comment = editor.record;
  const FormSheet sheet = BuildFrame(editor, kCommentTitle, "backdrop/room", at::Top(0, Row(5) + 12));
  int row = 1;
  for (const auto& [name, language, text] : {std::tuple{"inputfield_text_ja", word::japanese, &comment.text_ja},
                                             {"inputfield_text_en", word::english, &comment.text_en},
                                             {"inputfield_text_fr", word::french, &comment.text_fr},
                                             {"inputfield_text_de", word::german, &comment.text_de}}) {
    editor.nameFields.emplace_back(sheet.Line(name, language, *text, {kPad, Row(row++), kRoom.x - 2 * kPad}));
  }
}

void BuildItemEditor(Object& screen) {
  auto& editor = screen.Add<ItemManager>();
  ItemRegistrationData& item = editor.record;
  const FormSheet sheet = BuildFrame(editor, kItemTitle, "backdrop/workshop", kWideForm);
  editor.nameFields = {sheet.Line("inputfield_itemName", word::name, item.itemName, {416, Row(0), 400})};
  sheet.Choice("dropdown_type", word::type, GoodsTypes(), item.type, {kPad, Row(1) + 12, 376});
  sheet.Line("inputfield_item_effect", word::effect, item.effect, {416, Row(1) + 12, 400});
  sheet.Lines("inputfield_setsumei", kDescription, item.setsumei, kDescriptionSlot);
  editor.form.Bind(BuildImageCard(editor, sheet), item.ImageURL);
}

}  // namespace orchard::tools
