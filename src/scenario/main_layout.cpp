/*
 * Builds the reading screen and wires it up. `BuildMain` first puts the components that run the
 * story on one object, then makes the visible parts; the helpers store handles in the
 * `TextPresenter` or return their part for `BuildMain` to link. The order matters: the message
 * window comes before the reading bar and the stage, which use it, and the reading bar before the
 * top bar, which looks up one of its buttons.
 */
#include "scenario/main_layout.h"

#include "engine/base/frame_time.h"
#include "engine/storage/resources.h"
#include "scenario/adv_manager.h"
#include "scenario/back_log/back_log_layout.h"
#include "scenario/choices/choice_layout.h"
#include "scenario/controls/guide_layout.h"
#include "scenario/controls/toolbars.h"
#include "scenario/date/date_cut_in.h"
#include "ui/buttons/button_tap_event.h"
#include "ui/kit/kit.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

constexpr float kWindowHeight = 368;
constexpr float kWindowRise = 40;
constexpr float kBarHeight = 104;
constexpr float kFaceSide = 200;

// Beats twice a second rather than gliding, so that a waiting text costs next to no drawing.
class Heartbeat : public Component {
  // Of every 60 frames, 0 to 29 are at full size and 30 to 59 at 0.8.
  void OnUpdate() override { Owner().scale = Vec2{1, 1} * (frame::Count() / 30 % 2 == 0 ? 1 : 0.8f); }
};

// A little darker than the accents, which are too light under white letters.
Color PlateColor(const Speaker& speaker) {
  constexpr Color kShade{0.88f, 0.86f, 0.88f, 1};
  for (const kit::Resident& resident : kit::kResidents) {
    // The id may be either the English or the Japanese name, and has to match it exactly.
    if (speaker.id == resident.name.en || speaker.id == resident.name.ja) return kit::Accent(resident.number) * kShade;
  }
  // Reached when no resident matches. Any id that merely begins with "player" gets the player's
  // colour, and the rest, an empty one included, get the neutral ink.
  return speaker.id.starts_with("player") ? kit::kBlossom : kit::kFadedInk;
}

// The plate hangs on the window, not on its paper, so the paper's own alpha group leaves it alone.
// It starts clear and without a name; the presenter receives the handles, and `PlateColor` to
// choose its colour.
void BuildNamePlate(Object& window, TextPresenter& text) {
  text.nameplate = kit::Shape(window, "NamePlate", at::TopLeft(28, -32, 200, 60), kit::kBlossom,
                              {.radius = kit::kRound, .shadow = true});
  Object& plate = text.nameplate->Owner();
  plate.Add<GroupAlpha>().alpha = 0;
  kit::Border(plate, kWhite.WithAlpha(0.5f), 4, kit::kRound, 1.5f);
  text.charaname = kit::Label(plate, "Name", "", at::Fill(24, 0, 24, 2), kit::kHeading.In(kWhite).Centred());
  text.plateColor = PlateColor;
}

MessageWindow& BuildMessageWindow(Object& canvas, TextPresenter& text) {
  Object& window = canvas.AddChild("Message", at::Bottom(kit::kGap - kWindowRise, kWindowHeight, kit::kGap));
  window.Add<GroupAlpha>().alpha = 0;
  auto& motion = window.Add<MessageWindow>();
  // The window is laid out `kWindowRise` too low, and that is where it hides. Shown, it stands 40
  // higher, with its lower edge `kGap` above the bottom. Both ends are taken from the position
  // just laid out, so a new placement carries over to them.
  motion.hideendpos = window.position;
  motion.showendpos = window.position + Vec2{0, kWindowRise};
  motion.showtime = motion.hidetime = 250;

  Object& paper =
      kit::Shape(window, "Paper", at::Fill(), kit::kPaper.WithAlpha(0.95f), {.radius = 28, .shadow = true}).Owner();
  // This group covers only the paper with its border and ornament. The texts and the name plate
  // are children of the window and follow the window's group instead.
  text.messageCanvasGroup = paper.Add<GroupAlpha>();
  kit::Border(paper, kit::kGold.WithAlpha(0.6f), 8, 21, 1.5f);
  kit::Ornament(paper, at::BottomCentre(kBarHeight - 8, 600, 12));
  BuildNamePlate(window, text);
  // The lower margin is 104 + 12 = 116, which leaves the strip below the ornament to the reading
  // bar.
  text.maintext = kit::Label(window, "MainText", "", at::Fill(40, 44, 40, kBarHeight + 12),
                             kit::kBody.Sized(DEFAULT_MESSAGE_TEXT_FONTSIZE).Top());
  text.maintext->minFontSize = 20;
  text.messagewait =
      kit::Icon(window, "MessageWait", "favorite", at::Point({1, 0}, {}, {28, 28}), kit::kBlossom).Owner();
  // A centred pivot lets `Heartbeat` shrink the heart towards its middle instead of a corner.
  text.messagewait->pivot = {0.5f, 0.5f};
  text.messagewait->position = {-36, kBarHeight + 26};
  text.messagewait->Add<Heartbeat>();
  text.messagewait->SetActive(false);
  text.messagescript = motion;
  return motion;
}

void BuildCentreText(Object& canvas, TextPresenter& text) {
  text.extratext = kit::Label(canvas, "ExtraText", "", at::Fill(56, 160, 56, 160), kit::kTitle);
  text.extraTextCanvasGroup = text.extratext->Owner().Add<GroupAlpha>();
}

AutoSkip& BuildIndicator(Object& canvas) {
  Object& sign = kit::Picture(canvas, "AutoSkip", SpritePtr(), at::TopRight(-64, 120, 88, 48)).Owner();
  sign.Add<GroupAlpha>().alpha = 0;
  auto& indicator = sign.Add<AutoSkip>();
  indicator.auto_spr = resources::Sprite("indicator/auto");
  indicator.skip_spr = resources::Sprite("indicator/skip");
  indicator.forceskip_spr = resources::Sprite("indicator/forceskip");
  return indicator;
}

Object& BuildTapArea(Object& canvas, AdvanceInput& advance) {
  auto& tap = canvas.AddChild("TapButton").Add<ButtonTapEvent>();
  tap.setLongTapFlag = [&advance](bool held) { advance.SetLongTapFlag(held); };
  tap.checkEnter = [] { AdvanceInput::CheckEnter(true); };
  return tap.Owner();
}

Stage& BuildStageBehind(Object& screen, MessageWindow& window, TextPresenter& text) {
  // As a child of the window the face moves along with it. Its top lies 172 above the window's, so
  // the lowest 28 of its 200 overlap the window.
  Object& face = window.Owner().AddChild("WindowFace", at::TopRight(24, -kFaceSide + 28, kFaceSide, kFaceSide));
  Stage& stage = BuildStage(screen, face);
  stage.curtainFalls.Connect([&window] { window.HideUnlessCentred(); });
  stage.curtainCleared.Connect([&text] { text.extratext->text.clear(); });
  return stage;
}

}  // namespace

void BuildMain(Object& screen) {
  Object& engine = screen.AddChild("ADVManager");
  auto& manager = engine.Add<ADVManager>();
  auto& tags = engine.Add<TagPlayer>();
  auto& text = engine.Add<TextPresenter>();
  manager.tags = tags;
  manager.advance = engine.Add<AdvanceInput>();
  manager.interpreter = engine.Add<Interpreter>();
  manager.interpreter->tags = tags;
  manager.interpreter->presenter = text;
  manager.restarter = engine.Add<Restarter>();
  manager.restarter->interpreter = manager.interpreter;

  Object& canvas = screen.AddChild("Canvas_depth1");
  manager.tapButton = BuildTapArea(canvas, *manager.advance);
  BuildCentreText(canvas, text);
  tags.messagescript = BuildMessageWindow(canvas, text);
  BuildReadingBar(tags.messagescript->Owner(), manager);
  tags.stage = BuildStageBehind(screen, *tags.messagescript, text);
  tags.choices = BuildChoices(canvas);
  // One indicator serves all three, so they must share this handle rather than build their own.
  tags.autoskipscript = text.autoskipscript = manager.advance->autoskipscript = BuildIndicator(canvas);
  BuildCentredBar(canvas, manager);
  BuildTopBar(canvas, manager);
  tags.DateCutIn = BuildDateCutIn(canvas);

  manager.backlogui = BuildBackLog(screen, [&manager] { manager.BackLogChangeActive(); });
  manager.systemMenuParent = screen.AddChild("SystemMenu");
  manager.guide = BuildOperationGuide(screen);
}

}  // namespace orchard
