/*
 * Builds the in-story menu panel and starts its slide-in. PlayRequest::isNormalPlay decides the
 * entries: a normal play gets the quick slot and its note, a replay gets a button that ends it.
 * The buttons do no work themselves; their clicks go to the SystemMenu component on the panel,
 * which holds the two end positions of the slide. The panel is laid out and filled first, and
 * SystemMenuShow comes last.
 */
#include "scenario/system_menu/system_menu_layout.h"

#include "core/play/play_request.h"
#include "engine/toolkit/input_gate.h"
#include "scenario/system_menu/system_menu.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kMenu{"メニュー", "Menu", "Menü", "Menu"};
constexpr Caption kSettings{"設定", "Settings", "Einstellungen", "Réglages"};
constexpr Caption kSave{"クイックセーブ", "Quick save", "Schnell speichern", "Sauvegarde rapide"};
constexpr Caption kLoad{"クイックロード", "Quick load", "Schnell laden", "Chargement rapide"};
constexpr Caption kToTitle{"タイトルへ戻る", "Back to the title", "Zum Titelbildschirm", "Retour à l’écran titre"};
constexpr Caption kEndReplay{"再生をやめる", "End the replay", "Wiedergabe beenden", "Quitter la relecture"};
constexpr Caption kReadOn{"続きを読む", "Read on", "Weiterlesen", "Lire la suite"};
constexpr Caption kSavingNote{
    "クイックセーブは、ゲームを閉じるまで残ります。\nストーリーの進行状況は、各話の終わりに保存されます。",
    "A quick save lasts until you close the game.\nProgress is saved at the end of each part.",
    "Schnell Gespeichertes bleibt, bis du das Spiel schließt.\nDer Fortschritt wird nach jedem Teil gesichert.",
    "La sauvegarde rapide dure jusqu’à la fermeture du jeu.\nLa progression est enregistrée après chaque épisode."};

constexpr float kRise = 96;

// The menu plays the sound, and comes back with the focus where it was.
Button& Entry(Object& list, SystemMenu& menu, std::string name, std::string_view icon, const Caption& words,
              kit::Action action) {
  Button& button = kit::SecondaryButton(list, std::move(name), words, {}, kit::kButtonSize,
                                        {.icon = icon, .sound = kit::Sound::kNone});
  // The handlers keep references to the menu and the button, so both have to live as long as
  // clicks can arrive.
  button.onClick.Connect([&menu, &button] { menu.SetFocus(button); });
  button.onClick.Connect(std::move(action));
  return button;
}

SystemMenu& BuildSystemMenu(Object& parent) {
  // Lives until the function returns, so the whole panel is put together inside this scope and
  // SystemMenuShow is called after it has ended.
  const BuildScope building;
  const bool replay = !PlayRequest::isNormalPlay;
  // The taller panel holds four entries and the note of height 120; a replay has three entries and
  // no note.
  const auto box = kit::PopUpFrame(parent, "SystemMenuPanel", kMenu, {.size = {580, replay ? 608.0f : 828.0f}});
  box.root.Add<Canvas>().sortOrder = kit::kPopUpOrder;
  box.root.Get<GroupAlpha>()->alpha = 0;
  auto& menu = box.root.Add<SystemMenu>();
  // The laid-out position is read before the object is moved. If the frame lands at y = 0, the
  // menu rests at 0 and hides at -96; read after the move, both ends would be off by kRise.
  menu.showendpos = box.root.LocalPosition();
  menu.hideendpos = menu.showendpos - Vec2{0, kRise};
  box.root.SetLocalPosition(menu.hideendpos);

  Object& list = kit::Column(box, "Entries", at::Fill(40, 28, 40, 0));
  menu.firstFocus = Entry(list, menu, "Config", "tune", kSettings, [&menu] { menu.Config(); });
  if (replay) Entry(list, menu, "EndReplay", "stop_circle", kEndReplay, [&menu] { menu.LoadScene("SceneReplayRoom"); });
  Entry(list, menu, "ToTitle", "logout", kToTitle, [&menu] { menu.LoadScene("Title"); });
  if (!replay) {
    Entry(list, menu, "Save", "bookmark", kSave, [&menu] { menu.Save(); });
    Entry(list, menu, "Load", "bookmarks", kLoad, [&menu] { menu.Load(); });
    kit::Label(list, "SavingNote", kSavingNote, at::Top(0, 120), kit::kNote.Sized(22).Centred());
  }
  // Made without Entry, so closing the menu this way leaves the remembered focus alone.
  kit::PrimaryButton(box.footer, "Resume", kReadOn, [&menu] { menu.Cancel(); }, kit::kButtonSize,
                     {.sound = kit::Sound::kNone});
  return menu;
}

}  // namespace

Object& OpenSystemMenu(Object& parent) {
  SystemMenu& menu = BuildSystemMenu(parent);
  menu.SystemMenuShow();
  return menu.Owner();
}

}  // namespace orchard
