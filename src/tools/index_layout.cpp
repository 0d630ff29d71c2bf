/*
 * Builds the start page of the tools: a grid of cards, one for each entry of a constant table, and
 * a click on a card loads the screen that its entry names. The page is made without a "Back"
 * button, since the lists lead back here. Adding a tool takes a table entry and a screen of that
 * name.
 */
#include "tools/index_layout.h"

#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/tool_index.h"

namespace orchard::tools {
namespace {

constexpr Caption kTitle{"制作ツール", "Authoring tools", "Autorenwerkzeuge", "Outils d’écriture"};

// `screen` serves twice, as the name of the card's object and as the screen that the card opens.
struct Tool {
  const char* screen;
  const char* icon;
  Caption name;
  Caption purpose;
};

// The order here is the order of the cards and also picks their colours.
constexpr Tool kTools[] = {
    {"StoryList",
     "auto_stories",
     word::stories,
     {"シナリオを書いて試す", "Write and preview scenarios", "Szenarien schreiben und ansehen",
      "Écrire et essayer des scénarios"}},
    {"EventList",
     "celebration",
     word::events,
     {"ルートとそのシナリオ", "Their routes and scenarios", "Ihre Routen und Szenarien", "Leurs routes et scénarios"}},
    {"ScriptWorkTitle",
     "play_circle",
     word::scriptTest,
     {"ファイルやサーバーから再生", "Play from a file or the server", "Aus Datei oder vom Server spielen",
      "Lire un fichier ou le serveur"}},
    {"ItemList",
     "redeem",
     word::items,
     {"名前、効果、画像", "Names, effects and images", "Namen, Wirkungen und Bilder", "Noms, effets et images"}},
    {"ShopList",
     "storefront",
     word::shop,
     {"商品と価格", "Goods and prices", "Angebote und Preise", "Articles et prix"}},
    {"CommentList",
     "chat_bubble",
     word::comments,
     {"4か国語のひとこと", "Lines in four languages", "Sätze in vier Sprachen", "Répliques en quatre langues"}},
    {"StillManager",
     "photo_library",
     word::stills,
     {"順番とサムネイル", "Their order and thumbnails", "Reihenfolge und Miniaturen", "Leur ordre et leurs vignettes"}},
    {"ResourcesUpLoad",
     "sync",
     word::resources,
     {"アップロードと同期", "Upload and sync files", "Dateien hochladen und abgleichen", "Envoyer et synchroniser"}},
    {"PrototypeMyPage",
     "science",
     word::prototype,
     {"通信のテストページ", "Network test pages", "Testseiten fürs Netzwerk", "Pages de test du réseau"}},
};

}  // namespace

void BuildToolIndex(Object& screen) {
  screen.Add<ToolIndex>();
  // Three rows of cards take 3 × 136 + 2 × 24 = 456 units, and three columns take 3 × 388 + 2 × 24
  // = 1212 of the room's 1232. A tenth tool would need a fourth row, 616 units in all, more than
  // the room's 592.
  Object& grid =
      kit::Grid(ToolPage(screen, kTitle, "backdrop/house", {}).room, "Index", at::Size(kRoom.x, 456), {388, 136}, kPad);
  for (int number = 0; const Tool& tool : kTools) {
    Object& card =
        kit::CardButton(grid, tool.screen, Opens(tool.screen), at::Size(388, 136), kit::Sound::kNone).Owner();
    // Seven accents go round, so the eighth and ninth cards repeat the colours of the first two.
    Object& disc =
        kit::Shape(card, "Disc", at::MiddleLeft(20, 76, 76), kit::Accent(number++ % 7), {.radius = kit::kRound})
            .Owner();
    kit::Icon(disc, "Icon", tool.icon, at::Size(40, 40), kWhite);
    // The text starts at 114, clear of the disc, which ends at 20 + 76 = 96.
    kit::Label(card, "Name", tool.name, at::Top(26, 46, 114, 12), kit::kHeading.Sized(28));
    kit::Label(card, "Purpose", tool.purpose, at::Top(72, 34, 114, 12), kSmall);
  }
}

}  // namespace orchard::tools
