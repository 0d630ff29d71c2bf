#include "tools/forms/tool_kit.h"

#include <fmt/format.h>

#include "engine/scene/screens.h"

namespace orchard::tools {
namespace {

constexpr float kBarHeight = 80;

constexpr Caption kFailed{
    "「{}」に失敗しました。画面はそのままです。もう一度お試しください。",
    "The request “{}” failed; nothing here has changed. Please try again.",
    "Die Anfrage „{}“ ist fehlgeschlagen; hier hat sich nichts geändert. Bitte versuche es erneut.",
    "La requête « {} » a échoué ; rien n’a changé ici. Veuillez réessayer."};

std::string failedRequest;

// Shows its strip, the first child, while a request has failed.
class FailureLine : public Component {
 public:
  void OnUpdate() override {
    Object& strip = Owner().Child(0);
    strip.SetActive(!failedRequest.empty());
    if (failedRequest.empty()) return;
    Text& line = *strip.Find("Text")->Get<Text>();
    const std::string text = fmt::format(fmt::runtime(kFailed.Now()), failedRequest);
    if (line.text != text) line.text = text;
  }
};

Button& Compact(Button& button) {
  Text& label = kit::LabelOf(button);
  label.fontSize = kBold.size;
  label.minFontSize = 15;
  label.wrap = false;
  if (Object* icon = button.Owner().Find("Icon")) {
    icon->Get<Text>()->fontSize = 26;
    label.Owner().Place(at::Fill(44, 4, 12, 4));
  }
  return button;
}

}  // namespace

void TellFailure(std::string_view request) { failedRequest = request; }
void ClearFailure() { failedRequest.clear(); }

ToolPageParts ToolPage(Object& screen, const kit::Words& title, std::string_view backdrop, kit::Action back) {
  kit::Backdrop(screen, backdrop, 0.2f);
  Object& room = screen.AddChild("Page", at::Fill(kPad, kBarHeight + kPad, kPad, kPad));
  Object& bar = screen.AddChild("TitleBar", at::Top(0, kBarHeight));
  kit::Shape(bar, "Paper", at::Fill(-kPad, -kPad, -kPad, 0), kit::kPaper, {.radius = 0, .shadow = true});
  bar.AddChild("Rule", at::Bottom(0, 2)).Add<Image>().color = kit::kGold;
  if (back) {
    RoundButton(bar, "Back", "arrow_back", std::move(back), at::MiddleLeft(kit::kGap, 68, 68));
  } else {
    kit::Icon(bar, "Emblem", "local_florist", at::MiddleLeft(32, 40, 40), kit::kBlossom);
  }
  kit::Label(bar, "Title", title, at::MiddleLeft(96, 480, 64), kit::kHeading.Sized(32));
  Object& actions = kit::Row(bar, "Actions", at::MiddleRight(kPad, 680, 56), 12);
  actions.Get<RowLayout>()->along = Align::kEnd;
  Object& failure = screen.AddChild("Failure", at::BottomCentre(4, 1040, 40));
  Object& strip = kit::Shape(failure, "Strip", at::Fill(), kit::kPaper, {.radius = 20, .shadow = true}).Owner();
  kit::Label(strip, "Text", "", at::Fill(20, 0, 20, 0), kSmall.In(kit::kBlossom).Centred());
  strip.SetActive(false);
  failure.Add<FailureLine>();
  return {room, actions};
}

kit::Action Opens(std::string screen) {
  return [screen = std::move(screen)] { screens::Load(screen); };
}

Button& MainButton(Object& parent, std::string name, std::string_view icon, const kit::Words& words, kit::Action action,
                   const Placement& place) {
  return Compact(
      kit::PrimaryButton(parent, std::move(name), words, std::move(action), place, {icon, kit::Sound::kNone}));
}

Button& SideButton(Object& parent, std::string name, std::string_view icon, const kit::Words& words, kit::Action action,
                   const Placement& place) {
  return Compact(
      kit::SecondaryButton(parent, std::move(name), words, std::move(action), place, {icon, kit::Sound::kNone}));
}

Button& RoundButton(Object& parent, std::string name, std::string_view icon, kit::Action action, const Placement& place,
                    Color color) {
  return kit::IconButton(parent, std::move(name), icon, std::move(action), place,
                         {.sound = kit::Sound::kNone, .color = color});
}

Object& HeadedCard(Object& parent, std::string name, std::string_view icon, const kit::Words& heading,
                   const Placement& place) {
  Object& card = kit::Card(parent, std::move(name), place);
  kit::Icon(card, "Emblem", icon, at::TopLeft(kPad, 19, 28, 28), kit::kBlossom);
  kit::Label(card, "Heading", heading, at::Top(12, 42, kPad + 40, kPad), kit::kHeading.Sized(24));
  card.AddChild("Rule", at::Top(60, 1.5f, kPad)).Add<Image>().color = kit::kGold.WithAlpha(0.6f);
  return card;
}

std::vector<std::string> Translated(std::initializer_list<Caption> captions) {
  std::vector<std::string> texts;
  for (const Caption& caption : captions) texts.push_back(caption.Now());
  return texts;
}

Object& Table(Object& room, const std::vector<Column>& columns) {
  Object& sheet = kit::Shape(room, "Sheet", at::Fill(), kit::kPaper.WithAlpha(0.6f)).Owner();
  Object& headings = kit::Shape(sheet, "Headings", at::Top(kit::kGap, 48, kPad), kit::kInk, {.radius = 14}).Owner();
  for (size_t i = 0; i < columns.size(); ++i) {
    kit::Label(headings, "Heading", columns[i].heading, CellPlace(columns, i), kBold.Sized(18).In(kWhite));
  }
  return *kit::List(sheet, "Rows", at::Fill(0, 66, 0, 8), {.spacing = 10, .padding = {kPad, 10, kPad, 10}}).content;
}

Object& TableRow(Object& content, std::string name) { return kit::Card(content, std::move(name), at::Top(0, 68)); }

Placement CellPlace(const std::vector<Column>& columns, size_t index) {
  float left = kPad;
  for (size_t i = 0; i < index; ++i) left += columns[i].width;
  return at::MiddleLeft(left, columns[index].width - 10, kControlHeight);
}

Placement Captioned(Object& parent, const kit::Words& caption, const Slot& slot) {
  kit::Label(parent, "Caption", caption, at::TopLeft(slot.x + 4, slot.y, slot.width - 4, kCaptionHeight), kSmall);
  return at::TopLeft(slot.x, slot.y + kCaptionHeight, slot.width, slot.height);
}

Text& ReadOnly(Object& parent, std::string name, const kit::Words& caption, const Slot& slot) {
  Image& well =
      kit::Shape(parent, "Well", Captioned(parent, caption, slot), kit::kMist.WithAlpha(0.6f), {.radius = 14});
  return kit::Label(well.Owner(), std::move(name), "", at::Fill(20, 2, 12, 2), kBold);
}

InputFieldCustom& FormSheet::Lines(std::string name, const kit::Words& caption, MaybeText& text,
                                   const Slot& slot) const {
  InputFieldCustom& field = kit::Editor(parent, std::move(name), "", Captioned(parent, caption, slot), kText.Sized(19));
  form.Bind(field, text);
  return field;
}

DropDown& FormSheet::Choice(std::string name, const kit::Words& caption, std::vector<std::string> options, int& index,
                            const Slot& slot) const {
  DropDown& choice = kit::Choice(parent, std::move(name), std::move(options), Captioned(parent, caption, slot), kText);
  form.Bind(choice, index);
  return choice;
}

}  // namespace orchard::tools
