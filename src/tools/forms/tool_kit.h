// The pieces of the landscape screens: smaller than the game's, since they are for a mouse, and silent.
#pragma once

#include <span>

#include "tools/forms/record_form.h"
#include "ui/kit/kit.h"

namespace orchard::tools {

constexpr const char* kIndexScreen = "Tools";

constexpr float kPad = 24;
constexpr float kControlHeight = 48;
constexpr float kCaptionHeight = 30;
// From one captioned control to the one below it.
constexpr float kRowStep = 90;
// The room of a page.
constexpr Vec2 kRoom{1232, 592};

constexpr kit::Style kText = kit::kBody.Sized(21);
constexpr kit::Style kBold = kit::kStrong.Sized(21);
constexpr kit::Style kSmall = kit::kNote.Sized(18);

struct ToolPageParts {
  Object& room;
  // The right end of the title bar, a row for buttons.
  Object& actions;
};

// Without `back` there is no "Back" button. The page's foot tells of its requests to the authoring server.
ToolPageParts ToolPage(Object& screen, const kit::Words& title, std::string_view backdrop, kit::Action back);
kit::Action Opens(std::string screen);

Button& MainButton(Object& parent, std::string name, std::string_view icon, const kit::Words& words, kit::Action action,
                   const Placement& place = at::Size(190, 52));
Button& SideButton(Object& parent, std::string name, std::string_view icon, const kit::Words& words, kit::Action action,
                   const Placement& place = at::Size(190, 52));
// While `busy`, the button says that it waits for the server.
void ShowBusy(Button& button, bool busy);
// Takes no input for as long as the second click of a double click may follow the first, which has been answered:
// what now lies under the pointer, or the same button again, must not take it.
Routine<> LetADoubleClickPass();
Button& RoundButton(Object& parent, std::string name, std::string_view icon, kit::Action action, const Placement& place,
                    Color color = kit::kInk);
// A card that opens with an icon and a heading, which take the first `kHeadingHeight` units.
constexpr float kHeadingHeight = 72;
Object& HeadedCard(Object& parent, std::string name, std::string_view icon, const kit::Words& heading,
                   const Placement& place);
std::vector<std::string> Translated(std::initializer_list<Caption> captions);
std::vector<std::string> Translated(std::span<const Caption> captions);
// The word for a type's number, or the number itself where there is none.
std::string TypeName(std::span<const Caption> types, int type);

struct Column {
  const char* name;
  kit::Words heading;
  float width;
};

// Fills `room` with the columns' headings over a scrolling list. Returns the object that takes the rows.
Object& Table(Object& room, const std::vector<Column>& columns,
              const std::optional<Caption>& empty = caption::nothingYet);
Object& TableRow(Object& content, std::string name);
// A cell's text on one line; what does not fit is cut and ends in an ellipsis.
Text& TableCell(Object& row, const std::vector<Column>& columns, size_t index, const std::string& text);
// Where the cell of that column stands in a row.
Placement CellPlace(const std::vector<Column>& columns, size_t index);

// Where a control stands, with its caption above it; from the top left corner.
struct Slot {
  float x;
  float y;
  float width;
  float height = kControlHeight;
};

// Writes the caption and gives the control's place.
Placement Captioned(Object& parent, const kit::Words& caption, const Slot& slot);
// A value that is shown and not edited.
Text& ReadOnly(Object& parent, std::string name, const kit::Words& caption, const Slot& slot);

// Adds captioned controls to an object and binds each to a field of a record.
struct FormSheet {
  Object& parent;
  RecordForm& form;

  InputField& Line(std::string name, const kit::Words& caption, auto& value, const Slot& slot) const {
    InputField& field = kit::Field(parent, std::move(name), "", Captioned(parent, caption, slot), kText);
    const std::string label = caption.caption ? caption.caption->Now() : caption.text;
    // The one-line numbers of the forms are places, counts, points and prices, none of which a story has below 0.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int>) {
      form.Bind(field, value, label, kNoNegative);
    } else {
      form.Bind(field, value, label);
    }
    return field;
  }
  InputFieldCustom& Lines(std::string name, const kit::Words& caption, MaybeText& text, const Slot& slot) const;
  DropDown& Choice(std::string name, const kit::Words& caption, std::vector<std::string> options, int& index,
                   const Slot& slot) const;
};

}  // namespace orchard::tools
