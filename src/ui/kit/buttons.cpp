/*
 * Builds the interface's buttons in layers. The word buttons choose a Look, WordButton adds label
 * and icon, Pill paints the face and border, and MakeButton adds the control, its sound, its
 * action and the focus ring. Small components then follow the state on each late update: the ring
 * tracks focus, DisabledLook swaps colours and IconBeforeLabel places the icon. Icon and card
 * buttons skip the pill and call MakeButton on their own surfaces.
 */
#include "ui/kit/buttons.h"

#include <algorithm>

#include "engine/toolkit/focus.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

constexpr float kIconSide = 36;
constexpr float kSidePadding = 24;

// Builds its ring the first time the control has visible focus, then only shows and hides it.
// Controls that are never focused carry no extra object.
class FocusRing : public Component {
 public:
  explicit FocusRing(float radius) : radius_(radius) {}

 private:
  void OnLateUpdate() override {
    const bool focused = focus::IsVisible() && focus::Current() == &Owner();
    if (focused && !ring_) {
      ring_ = Border(Owner(), kGold, -5, radius_ + 5, 5).Owner();
      ring_->name = "FocusRing";
    }
    if (ring_) ring_->SetActive(focused);
  }

  float radius_;
  Handle<Object> ring_;
};

// A tint can only darken, so a disabled button is repainted instead.
class DisabledLook : public Component {
 public:
  // Register a graphic while it has its enabled colour, since the first swap stores that colour
  // away.
  void Repaint(Graphic& graphic, Color disabled) { parts_.push_back({graphic, disabled}); }

 private:
  struct Part {
    Handle<Graphic> graphic;
    // The colour that is not in use: the disabled one while the button is enabled, and the enabled
    // one while it is disabled.
    Color other;
  };

  void OnLateUpdate() override {
    const bool interactable = Owner().Get<Control>()->interactable;
    // Swaps only when the state changes, so two changes restore the first colours. As the shown
    // state starts as enabled, a button disabled from the outset is repainted on the first late
    // update.
    if (std::exchange(shownInteractable_, interactable) == interactable) return;
    for (Part& part : parts_) std::swap(part.graphic->color, part.other);
  }

  std::vector<Part> parts_;
  bool shownInteractable_ = true;
};

// Keeps an icon just before centred words.
class IconBeforeLabel : public Component {
 public:
  explicit IconBeforeLabel(Text& label) : label_(label) {}

 private:
  void OnLateUpdate() override {
    const Object& words = label_->Owner();
    // Capped at the label's box, because longer words shrink to fit it.
    const float width = std::min(label_->PreferredWidth(), words.ActualSize().x);
    // With words 100 wide centred at 22, the icon goes to 22 - 50 - 18 - 8 = -54, which leaves a
    // gap of 8.
    Owner().position.x = words.position.x - width / 2 - kIconSide / 2 - 8;
  }

  Handle<Text> label_;
};

struct Look {
  Color face;
  Color ink;
  Color border = kClear;
};

// The face is painted before MakeButton runs, which looks up the object's graphic and its corner
// radius. A clear face gets no shadow and no disabled colour.
Button& Pill(Object& object, const Look& look, Action action, Sound sound) {
  const bool solid = look.face.a > 0;
  Image& face = Paint(object, look.face, {.radius = kRound, .shadow = solid});
  Button& button = MakeButton(object, std::move(action), sound);
  // White leaves the colours as they are, so the tint does not come on top of the repainting.
  button.colors.disabled = kWhite;
  auto& disabled = object.Add<DisabledLook>();
  if (solid) disabled.Repaint(face, kMist);
  if (look.border.a > 0) disabled.Repaint(Border(object, look.border, 5, kRound, 1.5f), kClear);
  return button;
}

// Needs the DisabledLook already on the button, so call it after that has been added.
void AddInk(Object& button, Graphic& ink) { button.Get<DisabledLook>()->Repaint(ink, kFadedInk.WithAlpha(0.6f)); }

Button& WordButton(Object& object, const Words& words, const Look& look, Action action, const ButtonOptions& options) {
  Button& button = Pill(object, look, std::move(action), options.sound);
  // 24 without an icon, or 24 + 36 + 8 = 68 with one.
  const float left = kSidePadding + (options.icon.empty() ? 0 : kIconSide + 8);
  Text& label =
      Label(object, "Label", words, at::Fill(left, 6, kSidePadding, 6), kStrong.Sized(28).In(look.ink).Centred());
  // Words that do not fit shrink, and never break onto a second line.
  label.wrap = false;
  AddInk(object, label);
  // Without a visible face, the words have to show the press.
  if (look.face.a == 0) button.targetGraphic = label;
  if (!options.icon.empty()) {
    Text& icon = Icon(object, "Icon", options.icon, at::Size(kIconSide, kIconSide), look.ink);
    icon.Owner().Add<IconBeforeLabel>(label);
    AddInk(object, icon);
  }
  return button;
}

}  // namespace

// Give the object its graphic first, or set targetGraphic afterwards, as IconButton does. Without
// an image on the object itself, the focus ring falls back to kRadius.
Button& MakeButton(Object& object, Action action, Sound sound) {
  Button& button = object.Add<Button>();
  button.targetGraphic = object.Get<Graphic>();
  button.colors.pressed = {0.84f, 0.82f, 0.86f, 1};
  button.colors.disabled = {0.92f, 0.9f, 0.95f, 1};
  button.onClick.Connect([sound] { PlaySound(sound); });
  button.onClick.Connect(std::move(action));
  const auto* face = object.Get<Image>();
  AddFocusRing(button, face ? CornerRadiusOf(*face) : kRadius);
  return button;
}

Button& PrimaryButton(Object& parent, std::string name, const Words& words, Action action, const Placement& place,
                      const ButtonOptions& options) {
  // The colour option changes the face here; for the secondary and quiet buttons it changes the
  // ink.
  const Look look{options.color.value_or(kBlossom), kWhite, kWhite.WithAlpha(0.45f)};
  return WordButton(parent.AddChild(std::move(name), place), words, look, std::move(action), options);
}

Button& SecondaryButton(Object& parent, std::string name, const Words& words, Action action, const Placement& place,
                        const ButtonOptions& options) {
  const Look look{kWhite, options.color.value_or(kInk), kGold.WithAlpha(0.7f)};
  return WordButton(parent.AddChild(std::move(name), place), words, look, std::move(action), options);
}

Button& QuietButton(Object& parent, std::string name, const Words& words, Action action, const Placement& place,
                    const ButtonOptions& options) {
  const Look look{kClear, options.color.value_or(kInk)};
  Button& button = WordButton(parent.AddChild(std::move(name), place), words, look, std::move(action), options);
  // Replaces the pressed tint from MakeButton, and so fades the words to half while held.
  button.colors.pressed = kWhite.WithAlpha(0.5f);
  return button;
}

Button& IconButton(Object& parent, std::string name, std::string_view icon, Action action, const Placement& place,
                   const ButtonOptions& options) {
  // The disc is a little smaller than what can be touched.
  Object& object = parent.AddChild(std::move(name), place);
  // An object 96 across gets a disc of 80, while the icon takes 0.45 of the object's height, 43.2.
  Image& disc = Shape(object, "Disc", at::Fill(8), kPaper, {.radius = kRound, .shadow = true});
  const float side = object.ActualSize().y * 0.45f;
  Text& ink = Icon(object, "Icon", icon, at::Size(side, side), options.color.value_or(kInk));
  Button& button = MakeButton(object, std::move(action), options.sound);
  button.targetGraphic = disc;
  // Only the icon is repainted when disabled; the disc relies on the tint that MakeButton set.
  object.Add<DisabledLook>();
  AddInk(object, ink);
  return button;
}

Button& CardButton(Object& parent, std::string name, Action action, const Placement& place, Sound sound) {
  return MakeButton(Card(parent, std::move(name), place), std::move(action), sound);
}

Button& MenuRow(Object& parent, std::string name, std::string_view icon, const Words& words, Action action,
                const Placement& place) {
  Button& button = CardButton(parent, std::move(name), std::move(action), place);
  Object& row = button.Owner();
  Object& disc = Shape(row, "Disc", at::MiddleLeft(20, 60, 60), kPetal, {.radius = kRound}).Owner();
  Icon(disc, "Icon", icon, at::Size(34, 34), kBlossom);
  // The left inset clears the disc, 20 + 60 with 20 to spare, and the right one clears the arrow,
  // 16 + 40 with 8 to spare.
  Label(row, "Label", words, at::Fill(100, 6, 64, 6), kStrong);
  Icon(row, "Arrow", "chevron_right", at::MiddleRight(16, 40, 40), kGold);
  return button;
}

// Needs a child "Label", which WordButton and MenuRow create and IconButton does not.
Text& LabelOf(const Button& button) { return *Handle<Object>(button.Owner().Find("Label"))->Get<Text>(); }

void AddFocusRing(Control& control, float radius) { control.Owner().Add<FocusRing>(radius); }

}  // namespace orchard::kit
