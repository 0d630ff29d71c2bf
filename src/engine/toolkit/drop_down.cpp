/*
 * Opens a scrolling list of options and keeps the chosen index and the caption in step. Submitting
 * builds the list, late updates create and destroy its rows as it scrolls, and a click on a row
 * closes it and then sets the index. Whether the list is open is told by `list_` alone.
 */
#include "engine/toolkit/drop_down.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kListPadding = 8;
constexpr float kRowMargin = 20;
constexpr float kBarWidth = 16;
// Larger than any frame.
constexpr float kEverywhere = 100000;

std::string RowName(int index) { return "Option" + std::to_string(index); }

// Below the button, or above it when only that fits; failing both, as low as the frame allows.
Placement ListPlace(const Object& button, float height) {
  // The frame is brought into the button's own space, so that the two rectangles can be compared.
  const Rect frame = button.ToWorld().Inverse().Bounds(WorldRoot().WorldRect());
  const Rect own = button.LocalRect();
  const float roomBelow = own.min.y - frame.min.y;
  if (roomBelow < height && frame.max.y - own.max.y >= height) return at::Top(-height, height);
  // With a button 72 high, 300 of room below and a list of 520, this gives 72 - 220 = -148: the
  // list starts 148 above the button's top and ends at the frame's lower edge.
  return at::Top(own.Size().y - std::max(0.0f, height - roomBelow), height);
}

ScrollBar& AddBar(Object& list, Color color) {
  const Placement edge{{1, 0}, {1, 1}, {1, 0.5f}, {-kListPadding / 2, 0}, {kBarWidth, -4 * kListPadding}};
  auto& bar = list.AddChild("Scrollbar", edge).Add<ScrollBar>();
  bar.navigation = Control::Navigation::kNone;
  bar.handle = bar.Owner().AddChild("Handle", at::Fill(kBarWidth / 4, 0, kBarWidth / 4, 0));
  auto& picture = bar.handle->Add<Image>();
  picture.color = color.WithAlpha(0.35f);
  picture.cornerRadius = kBarWidth / 4;
  return bar;
}

}  // namespace

void DropDown::SetIndex(int index) {
  // Without options the upper limit is -1, and the outer max still gives 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  const bool changed = std::exchange(index_, index) != index;
  // Set before listeners run, and even when the index is the same, since the option's text may
  // have changed.
  if (caption) caption->text = Chosen();
  if (changed) onChanged.Emit(index);
}

std::string DropDown::Chosen() const { return index_ < std::ssize(options) ? options[index_] : ""; }

void DropDown::OnSubmit() {
  if (IsInteractable() && !list_ && !options.empty()) Open();
}

void DropDown::Open() {
  const auto count = static_cast<float>(options.size());
  const float viewHeight = std::min(count, static_cast<float>(visibleRows)) * rowHeight;
  list_ = Owner().AddChild("List", ListPlace(Owner(), viewHeight + 2 * kListPadding));
  list_->Add<Canvas>().sortOrder = kListSortOrder;
  list_->Add<FocusTrap>().onCancel = [this] { Close(); };
  decorateList ? decorateList(*list_) : void(list_->Add<Graphic>());

  auto& outside = list_->AddChild("Outside", at::Size(kEverywhere, kEverywhere)).Add<Button>();
  outside.navigation = Navigation::kNone;
  outside.onClick.Connect([this] { Close(); });

  Object& viewport = list_->AddChild("Viewport", at::Fill(kListPadding));
  viewport.Add<Mask>();
  rows_ = viewport.AddChild("Rows", at::Top(0, count * rowHeight));
  const float centred = (static_cast<float>(index_) + 0.5f) * rowHeight - viewHeight / 2;
  // Rows of 72, seven in view and index 10 give 10.5 * 72 - 252 = 504, which centres the chosen
  // row. The clamp keeps the list from opening scrolled past either end.
  rows_->position.y = std::clamp(centred, 0.0f, count * rowHeight - viewHeight);
  auto& view = viewport.Add<ScrollView>();
  view.content = rows_;
  view.elastic = false;
  view.verticalBar = AddBar(*list_, caption ? caption->color : kBlack);

  // The chosen row has to exist before it can be found by name and focused.
  ShowRowsInSight();
  focus::Select(rows_->Find(RowName(index_)));
}

void DropDown::Close() {
  Destroy(list_);
  Select();
}

void DropDown::Choose(int index) {
  // Closing comes first, so focus is asked back to the drop-down before any `onChanged` listener
  // runs and may move it elsewhere.
  Close();
  SetIndex(index);
}

// A few rows beyond each edge exist too, for keys to move to and for the next frame's scrolling.
void DropDown::ShowRowsInSight() {
  constexpr int kSpareRows = 2;
  const int top = static_cast<int>(rows_->position.y / rowHeight);
  // The extra 1 covers a row cut off at each edge. Scrolled to 720 with rows of 72, `top` is 10
  // and rows 8 to 19 exist, if there are that many options.
  const int end = std::min(top + visibleRows + 1 + kSpareRows, static_cast<int>(options.size()));
  std::vector<Object*> stale = rows_->Children();
  for (int index = std::max(0, top - kSpareRows); index < end; ++index) {
    Object* row = rows_->Find(RowName(index));
    std::erase(stale, row ? row : &AddRow(index));
  }
  // The copy was taken before any row was added, so what is left in it has scrolled out of range.
  for (Object* row : stale) Destroy(row);
}

Object& DropDown::AddRow(int index) {
  Object& row = rows_->AddChild(RowName(index), at::Top(static_cast<float>(index) * rowHeight, rowHeight));
  auto& face = row.Add<Image>();
  face.color = chosenRowColor;
  face.cornerRadius = kListPadding;
  auto& button = row.Add<Button>();
  button.targetGraphic = face;
  button.navigation = Navigation::kVertical;
  // The face gets its tint here too, so that it looks right before the button's first late update.
  button.colors.normal = face.tint = index == index_ ? kWhite : kClear;
  button.colors.highlighted = index == index_ ? Color{0.92f, 0.92f, 0.92f, 1} : kWhite.WithAlpha(0.6f);
  button.onClick.Connect([this, index] { Choose(index); });

  auto& text = row.AddChild("Text", at::Fill(kRowMargin, 0, kRowMargin, 0)).Add<Text>();
  text.text = options[index];
  text.wrap = false;
  text.color = kBlack;
  if (caption) {
    text.font = caption->font;
    text.fontSize = caption->fontSize;
    text.minFontSize = caption->minFontSize;
    text.align = caption->align;
    text.color = caption->color;
  }
  return row;
}

void DropDown::OnLateUpdate() {
  Control::OnLateUpdate();
  // `options` is public and may change without SetIndex, so the caption is refreshed each time.
  if (caption) caption->text = Chosen();
  if (list_) ShowRowsInSight();
}

void DropDown::OnDisable() {
  Control::OnDisable();
  // Unlike Close, this does not select the drop-down, which is being disabled.
  Destroy(list_);
}

}  // namespace orchard
