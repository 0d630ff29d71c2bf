/*
 * Turns the server's two stored answers, time-limited and ordinary, into one list of Notice
 * values, and keeps in the preferences which of them were read. AllNotices reads both answers anew
 * at each call and passes over one that is absent. The read marks are keyed by tab and id.
 */
#include "features/notices/notice.h"

#include "core/answers.h"
#include "core/preference_keys.h"
#include "core/written_forms.h"
#include "engine/base/date_time.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

std::string ReadKey(std::string_view tab, int id) {
  return tab == kBugCategory ? keys::ReadedBugInfoId(id) : keys::ReadedUpdateInfoId(id);
}

Notice NoticeOf(const QARVMainSystem::LimitInfo& info) {
  return {info.id, info.title, "", info.data, info.category, info.imagePath, info.enable == 1, false};
}

Notice NoticeOf(const QARVMainSystem::Info& info) {
  const auto opened = DateTime::Parse(info.infoOpenDate);
  const std::string date = opened ? ShownDateTime(opened->ToLocal()) : "";
  const bool enabled = info.enable == 1;
  return {info.id,       info.infoTitle, date,    info.infoData,
          info.category, info.imagePath, enabled, enabled && info.forceView == 1};
}

}  // namespace

bool Notice::IsReadIn(std::string_view tab) const { return prefs::GetInt(ReadKey(tab, id)) != 0; }

void Notice::MarkRead() const {
  // ReadKey takes everything but the bug category for an update, so without this check a notice of
  // a third category would be stored under the update key.
  if (category != kUpdateCategory && category != kBugCategory) return;
  prefs::SetInt(ReadKey(category, id), 1);
  prefs::Save();
}

std::vector<Notice> AllNotices() {
  std::vector<Notice> notices;
  if (const auto& answer = QARVMainSystem::limitInfoGet) {
    for (const auto& info : answer->limitInfo) notices.push_back(NoticeOf(info));
  }
  if (const auto& answer = QARVMainSystem::infoGet) {
    for (const auto& info : answer->info) notices.push_back(NoticeOf(info));
  }
  return notices;
}

}  // namespace orchard
