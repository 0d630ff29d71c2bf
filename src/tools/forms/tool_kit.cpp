/*
 * Builds the parts of the tool pages, from the frame with its title bar to cards, tables and
 * captioned controls, by styling the general kit. The frame also carries the strip that tells how
 * requests go: a view component polls the request line and resizes, recolours or hides the strip
 * to match. Headings and cells of a table take their places from one list of columns. Form
 * controls are placed under their caption and bound to the form in the same call.
 */
#include "tools/forms/tool_kit.h"

#include <bit>
#include <cmath>

#include "core/input_pause.h"
#include "engine/base/frame_time.h"
#include "engine/base/unicode.h"
#include "engine/routine/waits.h"
#include "engine/scene/screens.h"
#include "engine/text/shaping.h"
#include "tools/forms/request_line.h"

namespace orchard::tools {
namespace {

constexpr float kBarHeight = 80;

constexpr float kWidestLine = 1120;
constexpr float kLineHeight = 40;
// The icon on the left and the margins.
constexpr float kLineFrame = 90;

// Shows its strip, the first child, while there is something to say about a request.
class RequestLineView : public Component {
 public:
  // A new page says nothing of what the last one asked.
  void OnCreate() override { request_line::Clear(); }

  void OnUpdate() override {
    request_line::Pass(frame::Delta());
    const request_line::Shown shown = request_line::Now();
    Object& strip = Owner().Child(0);
    // The strip is hidden and not its owner, since the owner carries this component, which has to
    // go on polling.
    strip.SetActive(shown.kind != request_line::Kind::kNone);
    if (shown.kind == request_line::Kind::kNone) return;
    Text& line = *strip.Find("Text")->Get<Text>();
    // The width is measured only when the words change. Icon and colours depend on the kind as
    // well, so they are set outside this branch.
    if (line.text != shown.text) {
      line.text = shown.text;
      // As small as its words, so that it hides little of the page.
      const float width = line.PreferredWidth() + kLineFrame;
      // Words of up to 1030 units fit on one line with the frame of 90. Longer ones get the full
      // 1120 and a height of 68, which leaves room for a second line.
      Owner().size = width <= kWidestLine ? Vec2{width, kLineHeight} : Vec2{kWidestLine, 2 * kLineHeight - 12};
    }
    Text& icon = *strip.Find("IconBox/Icon")->Get<Text>();
    const auto& [name, color] = Look(shown.kind);
    icon.text = IconText(name);
    icon.color = color;
    line.color = shown.kind == request_line::Kind::kFailed ? kit::kBlossom : kit::kInk;
    // The icon turns while the server is being waited for.
    float& turn = icon.Owner().rotation.z;
    // One turn takes 360 / 270, about 1.3 seconds. The remainder keeps the angle from growing
    // during a long wait, and any other state sets the icon upright.
    turn = shown.kind == request_line::Kind::kWaiting ? std::fmod(turn - 270 * frame::Delta(), 360.0f) : 0;
  }

 private:
  static std::pair<std::string_view, Color> Look(request_line::Kind kind) {
    switch (kind) {
      case request_line::Kind::kWaiting: return {"sync", kit::kInk};
      case request_line::Kind::kAnswered: return {"check_circle", kit::kLeaf};
      default: return {"cloud_off", kit::kBlossom};
    }
  }
};

constexpr Caption kBusy{"送信中…", "Waiting…", "Warte …", "En attente…"};

// What a busy button showed before.
struct IdleLook : Component {
  IdleLook(std::string words, std::string icon) : text(std::move(words)), iconText(std::move(icon)) {}
  std::string text;
  std::string iconText;
  bool busy = false;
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

ToolPageParts ToolPage(Object& screen, const kit::Words& title, std::string_view backdrop, kit::Action back) {
  kit::Backdrop(screen, backdrop, 0.2f);
  Object& room = screen.AddChild("Page", at::Fill(kPad, kBarHeight + kPad, kPad, kPad));
  Object& bar = screen.AddChild("TitleBar", at::Top(0, kBarHeight));
  kit::Shape(bar, "Paper", at::Fill(-kPad, -kPad, -kPad, 0), kit::kPaper, {.radius = 0, .shadow = true});
  bar.AddChild("Rule", at::Bottom(0, 2)).Add<Image>().color = kit::kGold;
  // A page without a way back shows an emblem where the button would be, so the title starts at 96
  // either way.
  if (back) {
    RoundButton(bar, "Back", "arrow_back", std::move(back), at::MiddleLeft(kit::kGap, 68, 68));
  } else {
    kit::Icon(bar, "Emblem", "local_florist", at::MiddleLeft(32, 40, 40), kit::kBlossom);
  }
  kit::Label(bar, "Title", title, at::MiddleLeft(96, 480, 64), kit::kHeading.Sized(32));
  Object& actions = kit::Row(bar, "Actions", at::MiddleRight(kPad, 680, 56), 12);
  actions.Get<RowLayout>()->along = Align::kEnd;
  Object& footer = screen.AddChild("Failure", at::BottomCentre(4, kWidestLine, kLineHeight));
  // The view reaches the strip as the footer's first child and its parts as "Text" and
  // "IconBox/Icon", so order and names must stay in step with it.
  Object& strip = kit::Shape(footer, "Strip", at::Fill(), kit::kPaper, {.radius = 20, .shadow = true}).Owner();
  // Turns about its middle.
  kit::Icon(strip.AddChild("IconBox", at::MiddleLeft(18, 28, 28)), "Icon", "sync", at::Size(28, 28));
  kit::Label(strip, "Text", "", at::Fill(58, 2, 28, 2), kSmall.Centred());
  strip.SetActive(false);
  footer.Add<RequestLineView>();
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

void ShowBusy(Button& button, bool busy) {
  Text& label = kit::LabelOf(button);
  Object* iconObject = button.Owner().Find("Icon");
  Text* icon = iconObject ? iconObject->Get<Text>() : nullptr;
  IdleLook* idle = button.Owner().Get<IdleLook>();
  // The first call records the present words and icon as the idle look, and the end of a busy
  // spell puts those back. Words that are given to the label in between do not last beyond it.
  if (!idle) idle = &button.Owner().Add<IdleLook>(label.text, icon ? icon->text : "");
  // This makes the call cheap to repeat in each frame: nothing is written while the state stays
  // the same. `busy` starts as false, so a first call with false ends here.
  if (std::exchange(idle->busy, busy) == busy) return;
  label.text = busy ? kBusy.Now() : idle->text;
  if (icon) icon->text = busy ? IconText("hourglass_empty") : idle->iconText;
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
  return Translated(std::span(captions.begin(), captions.size()));
}

std::vector<std::string> Translated(std::span<const Caption> captions) {
  std::vector<std::string> texts;
  for (const Caption& caption : captions) texts.push_back(caption.Now());
  return texts;
}

std::string TypeName(std::span<const Caption> types, int type) {
  // A type without a caption is shown as its number: with 3 captions, 2 gives the last of them and
  // 3 gives "3".
  return type >= 0 && type < std::ssize(types) ? types[type].Now() : std::to_string(type);
}

Object& Table(Object& room, const std::vector<Column>& columns, const std::optional<Caption>& empty) {
  Object& sheet = kit::Shape(room, "Sheet", at::Fill(), kit::kPaper.WithAlpha(0.6f)).Owner();
  // Headings and rows are both set in by `kPad`, so that `CellPlace` yields matching columns in
  // either.
  Object& headings = kit::Shape(sheet, "Headings", at::Top(kit::kGap, 48, kPad), kit::kInk, {.radius = 14}).Owner();
  for (size_t i = 0; i < columns.size(); ++i) {
    kit::Label(headings, "Heading", columns[i].heading, CellPlace(columns, i), kBold.Sized(18).In(kWhite));
  }
  return *kit::List(sheet, "Rows", at::Fill(0, 66, 0, 8),
                    {.spacing = 10, .padding = {kPad, 10, kPad, 10}, .empty = empty})
              .content;
}

Object& TableRow(Object& content, std::string name) { return kit::Card(content, std::move(name), at::Top(0, 68)); }

Text& TableCell(Object& row, const std::vector<Column>& columns, size_t index, const std::string& text) {
  Text& cell = kit::Label(row, columns[index].name, text, CellPlace(columns, index), kText);
  cell.wrap = false;
  cell.minFontSize = 0;
  const float room = CellPlace(columns, index).size.x;
  if (cell.PreferredWidth() <= room) return cell;
  // The longest beginning that fits with the ellipsis.
  const std::u32string characters = ToUtf32(text);
  size_t fits = 0;
  // A binary search in halving steps, where a step is kept if the text still fits with it. For 10
  // characters of which 6 fit, 16 is passed over, 8 fails, 4 and 2 are kept and 1 fails. Counting
  // code points and not bytes keeps each cut valid UTF-8.
  for (size_t step = std::bit_ceil(characters.size()); step > 0; step /= 2) {
    if (fits + step > characters.size()) continue;
    cell.text = ToUtf8(std::u32string_view(characters).substr(0, fits + step)) + "…";
    if (cell.PreferredWidth() <= room) fits += step;
  }
  // The last length tried may have been too long, so the text is set once more from `fits`; at 0
  // only the ellipsis remains.
  cell.text = ToUtf8(std::u32string_view(characters).substr(0, fits)) + "…";
  return cell;
}

// A cell starts where the widths before it end and gives up 10 units of its own as a gap. With
// widths of 100 and 200, the second cell starts at `kPad` + 100 and is 190 wide.
Placement CellPlace(const std::vector<Column>& columns, size_t index) {
  float left = kPad;
  for (size_t i = 0; i < index; ++i) left += columns[i].width;
  return at::MiddleLeft(left, columns[index].width - 10, kControlHeight);
}

// Adds the caption and returns the place below it, so `slot.height` is that of the control alone
// and the pair takes `kCaptionHeight` more.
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

Routine<> LetADoubleClickPass() {
  // A local of the routine lives across the wait, so the pause lasts for the half second and ends
  // with the routine.
  const InputPause pause;
  co_await Seconds(0.5f);
}

}  // namespace orchard::tools
