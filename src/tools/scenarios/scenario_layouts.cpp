/*
 * Builds the screens of the story editor and the route-scenario editor. BuildScenarioEditor lays
 * out what they share: a side card of short fields, and a card with the texts on three tabs and
 * the record selector. Controls are bound to the record's fields through the editor's form, while
 * those the editor works with directly are also stored in its handles. The editor is added to the
 * screen first, because the callbacks refer to it. Each screen then fills the side card's last row
 * itself.
 */
#include "tools/scenarios/scenario_layouts.h"

#include <fmt/format.h>

#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/scenarios/scenario_editors.h"

namespace orchard::tools {
namespace {

// The texts of each caption stand in a fixed order: Japanese, English, German, French.
constexpr Caption kStoryTitle{"ストーリー編集", "Edit story", "Geschichte bearbeiten", "Modifier l’histoire"};
constexpr Caption kRouteTitle{"ルートシナリオ編集", "Edit route scenario", "Routenszenario bearbeiten",
                              "Modifier le scénario"};
constexpr Caption kPreview{"プレビュー", "Preview", "Vorschau", "Aperçu"};
constexpr Caption kCopyFrom{"ほかのシナリオからコピー", "Copy from…", "Kopieren von …", "Copier depuis…"};
constexpr Caption kTickets{"チケット", "Tickets", "Tickets", "Tickets"};
constexpr Caption kImageTest{"画像テスト", "Image test", "Bildtest", "Test d’image"};
constexpr Caption kFetch{"取得", "Fetch", "Holen", "Charger"};
constexpr Caption kSend{"送信", "Send", "Senden", "Envoyer"};
constexpr Caption kFirstBlock{"本文1", "Block 1", "Block 1", "Bloc 1"};
constexpr Caption kSecondBlock{"本文2", "Block 2", "Block 2", "Bloc 2"};
constexpr Caption kJoin{"合流", "Closing", "Schluss", "Conclusion"};
constexpr Caption kSynopsis{"あらすじ", "Synopsis", "Zusammenfassung", "Résumé"};
constexpr Caption kMainText{"本文", "Main text", "Haupttext", "Texte principal"};
constexpr Caption kBlockEnd{"本文のあと", "After the text", "Nach dem Text", "Après le texte"};
constexpr Caption kNoChoice{"選択肢なし", "No choice", "Keine Auswahl", "Pas de choix"};
constexpr Caption kChoice{"選択肢あり", "A choice", "Eine Auswahl", "Un choix"};
constexpr Caption kReadsOn{"そのまま次へ進みます", "The story reads straight on", "Die Geschichte geht direkt weiter",
                           "L’histoire se poursuit"};
constexpr Caption kOptionLabel{"選択肢", "Option", "Antwort", "Réponse"};
constexpr Caption kTrust{"信頼度", "Trust", "Vertrauen", "Confiance"};
// Which of the six is meant, where the foot of the page names one.
constexpr Caption kTrustOf{"本文{}・選択肢{}の信頼度", "Trust of block {}, option {}",
                           "Vertrauen von Block {}, Antwort {}", "Confiance du bloc {}, réponse {}"};
constexpr Caption kOptionBody{"選んだあとの本文", "What follows it", "Was darauf folgt", "Ce qui suit"};

constexpr float kSideWidth = 340;
constexpr float kFull = kSideWidth - 2 * kPad;
// Two halves and the gap of 12 between them fill kFull exactly; kSecondHalf is the left edge of
// the right one.
constexpr float kHalf = (kFull - 12) / 2;
constexpr float kSecondHalf = kPad + kHalf + 12;
constexpr float kTextWidth = 424;
// The choice column starts at 424 + 20 = 444 and ends at 444 + 384 = 828, which is also the width
// given to the closing text.
constexpr float kChoiceLeft = kTextWidth + 20;
constexpr float kChoiceWidth = 384;

// Close enough that the last row stays above the foot line of two lines.
constexpr float Row(int index) { return 20 + static_cast<float>(index) * 104; }

// A button in the field's corner that plays its text alone.
void AddFieldPreview(ScenarioEditor& editor, InputFieldCustom& field) {
  // Both captures are references to objects that outlast this call, so the button may use them
  // later. PreView reads the field when pressed, not its text at the time of building.
  RoundButton(
      field.Owner(), "PreViewField", "play_arrow", [&] { editor.PreView(field); }, at::BottomRight(18, 0, 48, 48),
      kit::kBlossom);
}

void BuildOption(ScenarioEditor& editor, Object& group, const std::string& name, const ScenarioFields::Option& option,
                 int block, int number) {
  // The body takes the height left under the first row and a gap of 4. The size is read from the
  // group, so the group must have been placed before this call.
  const float bodyHeight = group.ActualSize().y - kControlHeight - 4;
  // The right margin of 124 leaves room for the trust field, 118 wide, and a gap of 6.
  editor.form.Bind(kit::Field(group, name + "_SelectText", kOptionLabel, at::Top(0, 44, 0, 124), kBold.Sized(19)),
                   option.label);
  // A trust may also be taken away.
  editor.form.Bind(kit::Field(group, name + "_Trust", kTrust, at::TopRight(0, 0, 118, 44), kText.Sized(17)),
                   option.trust, fmt::format(fmt::runtime(kTrustOf.Now()), block, number));
  // The bare name goes to the body, while the label and the trust add a suffix to it, as in
  // "inputfield_honbun01Select01_Trust".
  InputFieldCustom& body = kit::Editor(group, name, kOptionBody, at::Bottom(0, bodyHeight), kText.Sized(17));
  editor.form.Bind(body, option.body);
  AddFieldPreview(editor, body);
}

// Blocks are numbered from 1, in the record as in the controls' names, while editor.choices counts
// from 0. The "0" put before the number gives two digits only for numbers below 10.
void BuildBlock(ScenarioEditor& editor, Object& page, int number) {
  const ScenarioFields::Block block = editor.Fields().BlockAt(number);
  const std::string suffix = "0" + std::to_string(number);
  const FormSheet sheet{page, editor.form};
  sheet.Lines("inputfield_arasuzi" + suffix, kSynopsis, block.synopsis, {0, 0, kTextWidth, 84});
  InputFieldCustom& text = sheet.Lines("inputfield_honbun" + suffix, kMainText, block.text, {0, 120, kTextWidth, 340});
  AddFieldPreview(editor, text);
  // Only the first block's field is kept: the editor rebuilds it after filling the form, and the
  // test picture is laid behind it.
  if (number == 1) editor.inputfield_honbun01 = text;

  ScenarioEditor::ChoiceControls& choice = editor.choices[number - 1];
  // The order of the two captions matters: HonbunSelectCheck compares the chosen index with
  // kWithChoice to decide whether the options are shown.
  choice.selector = sheet.Choice("dropdown_honbun" + suffix + "Select", kBlockEnd, Translated({kNoChoice, kChoice}),
                                 block.select, {kChoiceLeft, 0, kChoiceWidth});
  // The new index is ignored, as HonbunSelectCheck reads the selectors of all blocks itself. It
  // therefore needs every block to be built before a selector changes.
  choice.selector->onChanged.Connect([&editor](int) { editor.HonbunSelectCheck(); });
  // The mark and the options share one place, since HonbunSelectCheck shows one and hides the
  // other.
  const Placement below = at::TopLeft(kChoiceLeft, 90, kChoiceWidth, 400);
  Object& mark = kit::Shape(page, "NoChoice", below, kit::kMist.WithAlpha(0.4f), {.radius = 14}).Owner();
  kit::Icon(mark, "Icon", "auto_stories", at::Centre(0, 28, 64, 64), kit::kBlossom.WithAlpha(0.4f));
  kit::Label(mark, "Label", kReadsOn, at::Centre(0, -36, 340, 48), kSmall.Centred());
  choice.noChoiceMark = mark;
  choice.options = page.AddChild("Options", below);
  for (int index = 0; const ScenarioFields::Option& option : block.options) {
    // The place uses the index before it is raised and the name uses it after, so the first option
    // sits at 0 and is called Select01. Steps of 137 with a height of 126 leave gaps of 11, and
    // the third option ends at 2 * 137 + 126 = 400, the full height of the group.
    const Placement place = at::Top(static_cast<float>(index) * 137, 126);
    const std::string name = "honbun" + suffix + "Select0" + std::to_string(++index);
    BuildOption(editor, choice.options->AddChild(name, place), "inputfield_" + name, option, number, index);
  }
}

void BuildTexts(ScenarioEditor& editor, Object& card) {
  // Pages are added in the order of the tabs, because a tab shows the page whose sibling index
  // equals its own. Anything else added to this object would shift that match.
  Object& pages = card.AddChild("Pages", at::Fill(kPad, 80, kPad, 22));
  for (int number = 1; number <= ScenarioFields::kBlocks; ++number)
    BuildBlock(editor, pages.AddChild("BlockPage"), number);
  const FormSheet join{pages.AddChild("JoinPage"), editor.form};
  AddFieldPreview(editor, join.Lines("inputfield_gouryu", kMainText, editor.Fields().gouryu,
                                     {0, 0, kChoiceLeft + kChoiceWidth, 460}));
  const auto show = [&pages](int tab) {
    for (Object* page : pages.Children()) page->SetActive(page->SiblingIndex() == tab);
  };
  // The entries must follow the pages: the two blocks at 0 and 1, the closing text at 2. Another
  // block would need its tab here, before the last one.
  kit::Tabs(card, "Tabs", {{"Block1", kFirstBlock}, {"Block2", kSecondBlock}, {"Join", kJoin}}, show,
            at::TopLeft(kPad, 16, kTextWidth, 58));
}

void BuildSelector(ScenarioEditor& editor, Object& card) {
  const Placement place = at::TopRight(kPad, 21, kChoiceWidth, kControlHeight);
  // Starts with one empty entry, so that index 0 exists before the server's list arrives.
  DropDown& selector = kit::Choice(card, "dropdown", {""}, place, kText.Sized(17));
  Object& hint = kit::Label(selector.Owner(), "Hint", kCopyFrom, at::Fill(20, 2, 48, 2), kSmall).Owner();
  editor.dropdown = selector;
  // The hint stands in for the empty text of entry 0 and goes once a record is chosen. It is also
  // updated when the editor sets the index quietly, in which case GetScenarioData returns without
  // loading.
  selector.onChanged.Connect([&editor, &hint](int index) {
    hint.SetActive(index == 0);
    editor.GetScenarioData();
  });
}

// Returns the card at the side, whose last row is left free.
FormSheet BuildScenarioEditor(ScenarioEditor& editor, const Caption& title, std::string_view backdrop) {
  const ToolPageParts page = ToolPage(editor.Owner(), title, backdrop, [&editor] { editor.ReturnList(); });
  editor.LockWhileRegistering(page.room);
  editor.LockWhileRegistering(page.actions);
  SideButton(page.actions, "PreView", "play_arrow", kPreview, [&editor] { editor.PreView(); });
  editor.saveButton =
      MainButton(page.actions, "Save", "cloud_upload", word::save, [&editor] { editor.PushRegistration(); });
  editor.dropQuestion = BuildDropQuestion(editor.Owner());

  ScenarioFields& fields = editor.Fields();
  const FormSheet side{kit::Card(page.room, "Form", at::MiddleLeft(0, kSideWidth, kRoom.y)), editor.form};
  editor.text_id = ReadOnly(side.parent, "text_id", word::id, {kPad, Row(0), kHalf});
  // Not bound to the form: the editor's OnUpdate rewrites it from the stage and story number
  // fields, whose handles are stored below for that.
  editor.text_Managementid =
      ReadOnly(side.parent, "text_Managementid", word::managementId, {kSecondHalf, Row(0), kHalf});
  editor.nameFields = {side.Line("inputfield_title", word::title, fields.title, {kPad, Row(1), kFull})};
  editor.inputfield_stage = side.Line("inputfield_stage", word::stage, fields.stage, {kPad, Row(2), kHalf});
  editor.inputfield_storyNo =
      side.Line("inputfield_storyNo", word::storyNo, fields.storyNo, {kSecondHalf, Row(2), kHalf});
  // The entries run from 0 without a gap, so an entry's index is also the number it shows.
  side.Choice("dropdown_ticket", kTickets, {"0", "1", "2", "3", "4", "5"}, fields.ticket, {kPad, Row(3), kFull});

  Object& texts = kit::Card(page.room, "Texts", at::Fill(kSideWidth + kit::kGap, 0, 0, 0));
  BuildTexts(editor, texts);
  BuildSelector(editor, texts);
  return side;
}

}  // namespace

void BuildStoryEditor(Object& screen) {
  // Added before anything is built, since the layout binds controls to this editor's record and
  // its buttons call it.
  auto& editor = screen.Add<CreateStoryManager>();
  // The card belongs to the page, not to the returned sheet, so the reference stays good after the
  // sheet is gone.
  Object& side = BuildScenarioEditor(editor, kStoryTitle, "backdrop/library").parent;
  SideButton(
      side, "TestGetImage", "download", kFetch, [&editor] { editor.TestGetImage(); },
      Captioned(side, kImageTest, {kPad, Row(4), kHalf}));
  // Has no caption of its own, so kCaptionHeight is added to its top, 20 + 4 * 104 = 436, to bring
  // it level with the fetch button beside it.
  SideButton(
      side, "PushImageData", "upload", kSend, [&editor] { editor.PushImageData(); },
      at::TopLeft(kSecondHalf, Row(4) + kCaptionHeight, kHalf, kControlHeight));
}

void BuildRouteScenarioEditor(Object& screen) {
  auto& editor = screen.Add<CreateEventRoot_Scenario_Manager>();
  // Goes into the row left free on the side card. It is bound through editor.record, because this
  // field is the route record's own and not one the shared layout fills.
  BuildScenarioEditor(editor, kRouteTitle, "backdrop/library_evening")
      .Line("inputfield_needPoint", word::needPoint, editor.record.needPoint, {kPad, Row(4), kFull});
}

}  // namespace orchard::tools
