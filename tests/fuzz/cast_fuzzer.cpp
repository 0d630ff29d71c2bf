// The cast's tables and the faces' files, in sections divided by form feeds: the cast table, the table of face words,
// a script line that they are asked about, a face-setting file whose first line is the face's name, and a face sheet.
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/object.h"
#include "fuzz/fuzz_home.h"
#include "stage/characters/body_skin.h"
#include "stage/faces/face_setting.h"
#include "stage/faces/overlay_parts.h"
#include "stage/script/cast.h"

namespace orchard {
namespace {

constexpr int kExpressions = 8;
constexpr Feature kFeatures[] = {Feature::kEye, Feature::kMouth, Feature::kEyebrow, Feature::kChin};
constexpr CharaTemplateType kSharedBodies[] = {CharaTemplateType::CommonTypeA, CharaTemplateType::CommonTypeB};

void AskAbout(const Cast& cast, std::string_view line) {
  cast.CheckFace(line);
  for (const int index : cast.TaggedIn(line)) {
    const Look look = cast.LookAfter(index, {}, line);
    cast.GetBustUpFileName(index, look);
    cast.GetBustUpFaceFileName(index, look);
  }
}

void ApplySettings(std::string_view file) {
  const size_t end = file.find('\n');
  const std::string faceName(file.substr(0, end));
  if (Split(faceName, '_').size() < 4) return;  // such a face has no settings
  const std::string_view text = end == std::string_view::npos ? "" : file.substr(end + 1);
  for (const Feature feature : kFeatures) {
    NameTable names(kExpressions);
    ApplyFaceSetting(text, faceName, feature, names);
  }
}

// A shared body as its template builds it: a base picture, and face layers that a sheet fills.
void SkinSharedBodies(std::string_view sheet) {
  for (const CharaTemplateType type : kSharedBodies) {
    Object& body = CreatePersistent("body");
    body.AddChild("base").Add<Image>();
    for (const char* layer : {"kao", "layer01", "layer02", "layer05"}) {
      body.Find("base")->AddChild("face").AddChild("layer").AddChild(layer).Add<ChangeEXTRAParts>().parts2.resize(
          kExpressions);
    }
    ApplyCommonSheet(body, type, sheet);
    Destroy(body);
  }
}

}  // namespace
}  // namespace orchard

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  Driver& game = PrepareFuzzing();
  std::vector<std::string> sections = Split(BytesOf(data, size), '\f');
  sections.resize(std::max<size_t>(sections.size(), 5));
  Cast::CharaList.clear();
  Cast cast;
  cast.InitCharaInfo(sections[0]);
  cast.InitFaceInfo(sections[1]);
  AskAbout(cast, sections[2]);
  ApplySettings(sections[3]);
  SkinSharedBodies(sections[4]);
  game.Wait();
  return 0;
}
