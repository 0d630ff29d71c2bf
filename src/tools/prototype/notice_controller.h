// The records of the prototype's notice protocol, which no page speaks yet.
#pragma once

#include "engine/base/date_time.h"
#include "engine/storage/record_fields.h"

namespace orchard::tools::NoticeController {

struct SendNoticeList {
  MaybeText version, user_id, verification_data, type;
  ORCHARD_RECORD(version, user_id, verification_data, type)
};

struct SendNoticeGet {
  MaybeText version, user_id, verification_data;
  int notice_id = 0;
  ORCHARD_RECORD(version, user_id, verification_data, notice_id)
};

struct Tab {
  MaybeText update, friend_, issue;
  ORCHARD_RECORD(update, friend_, issue)
};

struct Notice {
  std::optional<DateTime> Created() const { return DateTime::Parse(created); }

  int notice_id = 0;
  MaybeText type, title, body, body_image, created;
  ORCHARD_RECORD(notice_id, type, title, body, body_image, created)
};

struct GetNoticeList {
  std::optional<Tab> tab;
  MaybeList<Notice> notice;
  ORCHARD_RECORD(tab, notice)
};

}  // namespace orchard::tools::NoticeController
