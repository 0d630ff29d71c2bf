/*
 * Adds a share button and, on each press, builds a menu of three ways to share. The two components
 * that do the sharing sit on the button's object, and the menu's rows only call into them.
 */
#include "economy/sharing/share_button.h"

#include "common/look/pop_ups.h"
#include "core/preference_keys.h"
#include "economy/sharing/share_controller.h"
#include "economy/sharing/twitter_action.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kShare{"シェアする", "Share", "Teilen", "Partager"};
constexpr Caption kPostGame{"ゲームを紹介する", "Post about the game", "Über das Spiel posten", "Parler du jeu"};
constexpr Caption kPostScreen{"この画面を投稿する", "Post this screen", "Dieses Bild posten", "Publier cet écran"};
constexpr Caption kOtherApp{"ほかのアプリに送る", "Send to another app", "An andere App senden",
                            "Envoyer à une autre appli"};
constexpr Caption kReward{"初回プレゼント", "First-time gift", "Mit Geschenk", "Cadeau offert"};

void OpenShareMenu(TwitterAction& network, ShareController& sheet) {
  const BuildScope building;
  const auto popUp = PassingPopUp("ShareMenu", kShare, {640, 520}, false);
  Object& rows = Column(popUp, "Ways", at::Fill(40, 32, 40, 0));
  // The menu goes first, so that it is not in the picture.
  const auto row = [&](std::string name, std::string_view icon, const Caption& words, Action share) -> Object& {
    // Each row holds its own copy of `share` and a reference to the menu's root, which it destroys
    // before sharing.
    const auto action = [&menu = popUp.root, share] {
      Destroy(menu);
      share();
    };
    return MenuRow(rows, std::move(name), icon, words, action).Owner();
  };
  Object& post = row("PostGame", "campaign", kPostGame, [&network] { network.TweetActionTweetOnly(); });
  row("PostScreen", "photo_camera", kPostScreen, [&network] { network.TweetActionScreenShot(); });
  row("ShareSheet", "send", kOtherApp, [&sheet] { sheet.Share(); });
  // TwitterAction sets this key to 1 once the server has answered the request for the present.
  // Until then the row that can earn it carries the tag.
  if (prefs::GetInt(keys::kShareIncentiveRecieve) == 0) Tag(post, "Reward", kReward, at::TopRight(16, -18, 200, 36));
}

}  // namespace

Object& AddShareButton(Object& parent, const Placement& place) {
  Button& button = IconButton(parent, "Share", "share", {}, place);
  // The components belong to the button and not to the menu: the menu is destroyed before the
  // sharing starts, while their routines still have to run.
  auto& network = button.Owner().Add<TwitterAction>();
  auto& sheet = button.Owner().Add<ShareController>();
  button.onClick.Connect([&network, &sheet] { OpenShareMenu(network, sheet); });
  return button.Owner();
}

}  // namespace orchard
