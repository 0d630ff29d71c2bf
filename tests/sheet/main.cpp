// orchard-sheet: a picture of every screen and main pop-up, and one contact sheet of them all.
// Usage: orchard-sheet FOLDER [--main] [game options]. Writes FOLDER/NN-NAME.png for each stop of the tour, in order,
// and FOLDER/sheet.png; --main keeps to the main stops. Ends with status 1 when a stop does not come up.
#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "app/options.h"
#include "drive/own_device.h"
#include "drive/sandbox.h"
#include "drive/tour.h"
#include "engine/storage/files.h"

namespace {

using namespace orchard;

constexpr int kFadeFrames = 45;
constexpr int kTileWidth = 240;
constexpr int kTileHeight = 520;
constexpr int kGap = 12;
constexpr int kColumns = 8;
constexpr uint8_t kBackground[] = {0xE9, 0xE2, 0xF0, 0xFF};

// Each pixel of the result averages the pixels of the source that it covers.
Bitmap Shrunk(const Bitmap& source, int width, int height) {
  Bitmap result{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    const int top = y * source.height / height;
    const int bottom = std::max(top + 1, (y + 1) * source.height / height);
    for (int x = 0; x < width; ++x) {
      const int left = x * source.width / width;
      const int right = std::max(left + 1, (x + 1) * source.width / width);
      uint32_t sum[4] = {};
      for (int sy = top; sy < bottom; ++sy) {
        for (int sx = left; sx < right; ++sx) {
          for (int c = 0; c < 4; ++c) sum[c] += source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4 + c];
        }
      }
      const uint32_t count = static_cast<uint32_t>((bottom - top) * (right - left));
      for (int c = 0; c < 4; ++c) {
        result.rgba[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(sum[c] / count);
      }
    }
  }
  return result;
}

// The pictures in rows, each shrunk into a tile of its own and centred there.
Bitmap Montage(const std::vector<Bitmap>& pictures) {
  const int columns = std::min<int>(kColumns, static_cast<int>(pictures.size()));
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  Bitmap sheet{kGap + columns * (kTileWidth + kGap), kGap + rows * (kTileHeight + kGap), {}};
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  for (size_t i = 0; i < sheet.rgba.size(); ++i) sheet.rgba[i] = kBackground[i % 4];
  for (size_t index = 0; index < pictures.size(); ++index) {
    const Bitmap& picture = pictures[index];
    const float scale = std::min(static_cast<float>(kTileWidth) / static_cast<float>(picture.width),
                                 static_cast<float>(kTileHeight) / static_cast<float>(picture.height));
    const Bitmap tile = Shrunk(picture, static_cast<int>(static_cast<float>(picture.width) * scale),
                               static_cast<int>(static_cast<float>(picture.height) * scale));
    const int left = kGap + static_cast<int>(index % columns) * (kTileWidth + kGap) + (kTileWidth - tile.width) / 2;
    const int top = kGap + static_cast<int>(index / columns) * (kTileHeight + kGap) + (kTileHeight - tile.height) / 2;
    for (int y = 0; y < tile.height; ++y) {
      std::copy_n(&tile.rgba[static_cast<size_t>(y) * tile.width * 4], static_cast<size_t>(tile.width) * 4,
                  &sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left) * 4]);
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments.front().starts_with("-")) {
    std::cerr << "usage: orchard-sheet FOLDER [--main] [game options]\n";
    return 2;
  }
  const std::string folder = arguments.front();
  arguments.erase(arguments.begin());
  const bool mainOnly = std::erase(arguments, "--main") > 0;
  // A device of its own, so that the player's preferences stay as they are.
  OwnDevice(arguments, "orchard-sheet", "error");
  const Options options = ApplyOptions(arguments);
  if (options.exitCode) return *options.exitCode;
  if (!files::CreateFolder(folder)) {
    std::cerr << "orchard-sheet: cannot make " << folder << '\n';
    return 2;
  }

  Driver game(options.windowSize);
  server::LocalServer server;
  Connect(game, server);
  tour::PreparePlayer(server);
  game.Launch();
  GoHome(game);

  std::vector<tour::Stop> stops;
  for (const auto& part : {tour::PopUps(), tour::Screens(), tour::LastPopUps()}) {
    std::ranges::copy_if(part, std::back_inserter(stops),
                         [&](const tour::Stop& stop) { return stop.main || !mainOnly; });
  }
  std::vector<Bitmap> pictures;
  int missed = 0;
  for (const tour::Stop& stop : stops) {
    std::string name(stop.name);
    std::ranges::replace(name, '/', '-');
    std::ranges::replace(name, ' ', '-');
    try {
      tour::BringUp(game, stop);
      if (!stop.wayOut.empty()) game.Wait(kFadeFrames);  // and whatever pops in after the screen
      pictures.push_back(game.Picture());
      // A screen that passes on is taken as late as it still shows, once its pictures have faded in.
      for (int frame = 0; stop.wayOut.empty() && frame < kFadeFrames; ++frame) {
        game.Wait();
        if (!tour::Shows(game, stop)) break;
        pictures.back() = game.Picture();
      }
      files::Write(fmt::format("{}/{:02}-{}.png", folder, pictures.size(), name), EncodePng(pictures.back()));
      tour::Leave(game, stop);
    } catch (const DriveError& error) {
      std::cerr << stop.name << ": " << error.what() << '\n';
      ++missed;
    }
  }
  if (!files::Write(folder + "/sheet.png", EncodePng(Montage(pictures)))) {
    std::cerr << "orchard-sheet: cannot write " << folder << "/sheet.png\n";
    return 2;
  }
  std::cout << pictures.size() << " pictures in " << folder << "/sheet.png\n";
  return missed == 0 ? 0 : 1;
}
