#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "server/authoring/endpoints.h"
#include "server/base/json_text.h"
#include "server/base/refusal.h"

namespace orchard::server {
namespace {

// Each kind has a tree of its own, so a folder named after its owner's file never meets that file.
struct Kind {
  std::string folder;
  // The stem of the endpoints' names.
  std::string name;
  std::vector<std::string> ownerFields;
  // The trees that hold what a record of this kind owns.
  std::vector<std::string> ownedFolders;
};

const Kind kStories{"stories", "Scenario"};
const Kind kStills{"stills", "StillRegistration"};
const Kind kRegularKinds[] = {
    {"events", "EventRegistration", {}, {"routes", "route_scenarios"}},
    {"routes", "EventRoute_Registration", {"dirname"}, {"route_scenarios"}},
    {"route_scenarios", "EventRoute_Scenario_Registration", {"dirname1", "dirname2"}},
    {"items", "ItemRegistration"},
    {"shop", "ShopRegistration"},
    {"comments", "CommentRegistration"},
};

// Such as "/EventRegistration_1.json"; empty for a kind without owners.
std::string OwnerPath(const Kind& kind, const Request& request) {
  std::string path;
  for (const std::string& field : kind.ownerFields) path += "/" + NameField(request, field);
  return path;
}

std::string RecordPath(const Kind& kind, const Request& request) {
  return OwnerPath(kind, request) + "/" + NameField(request, "filename");
}

// The number after the last "_", or at the start; 0 when there is none.
int64_t NumberIn(std::string_view name) {
  name.remove_prefix(name.rfind('_') + 1);
  uint32_t number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

Response List(const Kind& kind, const Shelf& shelf, const Request& request) {
  const std::string folder = kind.folder + OwnerPath(kind, request);
  std::vector<std::string> entries = shelf.List(folder);
  std::ranges::stable_sort(entries, {}, NumberIn);
  for (std::string& entry : entries) entry = fmt::format("{}/{}", folder, entry);
  return {.body = nlohmann::json(entries).dump()};
}

Response Read(const Kind& kind, const Shelf& shelf, const Request& request) {
  const auto record = shelf.Read(kind.folder + RecordPath(kind, request));
  if (!record) throw Refusal(Status::NotFound, "no such record");
  return {.body = *record};
}

Response ReadOrNull(const Kind& kind, const Shelf& shelf, const Request& request) {
  return {.body = shelf.Read(kind.folder + RecordPath(kind, request)).value_or("null")};
}

Response Delete(const Kind& kind, const Shelf& shelf, const Request& request) {
  const std::string path = RecordPath(kind, request);
  shelf.Remove(kind.folder + path);
  for (const std::string& owned : kind.ownedFolders) shelf.Remove(owned + path);
  return PlainText("deleted");
}

// No number is handed out twice, whoever owns the record and whether or not it is ever uploaded.
Response NewNumber(const Kind& kind, const Shelf& shelf, const Request&) {
  const std::string counter = "numbers/" + kind.folder;
  int64_t highest = NumberIn(shelf.Read(counter).value_or(""));
  for (const std::string& file : shelf.List(kind.folder)) highest = std::max(highest, NumberIn(file));
  const std::string number = std::to_string(highest + 1);
  shelf.Write(counter, number);
  return PlainText(number);
}

// The tools read a record no deeper than the game does, and a record that they cannot read ends their whole list.
Response Upload(const Kind& kind, const Shelf& shelf, const Request& request) {
  const std::string folder = kind.folder + OwnerPath(kind, request);
  if (std::ranges::find(request.attachments, "file", &Attachment::field) == request.attachments.end()) {
    throw Refusal(Status::BadRequest, "file is missing");
  }
  const JsonText<nlohmann::json> record = ReadJson(*request.Field("file"));
  if (record.tooDeep) throw Refusal(Status::BadRequest, "record nested too deeply");
  if (!record.value || !record.value->is_object()) throw Refusal(Status::BadRequest, "record is no JSON object");
  return StoreUpload(shelf, folder, request);
}

}  // namespace

void AddRecordEndpoints(AuthoringEndpoints& endpoints) {
  const auto add = [&](const std::string& name, auto handler, const Kind& kind) {
    endpoints[name] = std::bind_front(handler, kind);
  };
  const auto addKind = [&](const Kind& kind, const std::string& newNumber, const std::string& upload) {
    add("Get" + kind.name + "List", List, kind);
    add("Get" + kind.name + "Data", Read, kind);
    add("Delete" + kind.name + "Data", Delete, kind);
    add(newNumber, NewNumber, kind);
    add(upload, Upload, kind);
  };
  for (const Kind& kind : kRegularKinds) addKind(kind, "New" + kind.name + "Count", "UpLoad" + kind.name);
  addKind(kStories, "NewScenarioDataRegistrationCount", "upload");
  add("GetStillRegistrationData", ReadOrNull, kStills);
  add("UpLoadStillRegistration", Upload, kStills);
}

}  // namespace orchard::server
