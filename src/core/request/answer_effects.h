// What some answers bring about besides being kept. An effect on a record that was never fetched is skipped.
#pragma once

#include <functional>

#include "core/answers.h"

namespace orchard::MyWebRequest {

// These two refuse an answer without a token.
bool API_Register(const QARVMainSystem::Register& answer);
bool API_TransferDo(const QARVMainSystem::TransferDo& answer);

void API_UserStatus(const QARVMainSystem::UserStatus& answer);
void API_TimeGet(const QARVMainSystem::TimeGet& answer);
void API_NameSave(const QARVMainSystem::NameSave& answer);
void API_AppVersionGet(const QARVMainSystem::AppVersions& answer);
void API_CharacterGet(QARVMainSystem::CharacterGet& answer);
void API_StatusCurrentGet(const QARVMainSystem::StatusCurrentGet& answer);
void API_ScenarioFinish(const QARVMainSystem::ScenarioFinish& answer);
void API_LoginBonusAdd(const QARVMainSystem::LoginBonusAdd& answer);
bool API_StoreItemLogAdd(const QARVMainSystem::StoreItemLog& answer);
void API_ShopItemBuy(const QARVMainSystem::ShopItemBuy& answer);

// Runs before an answer adds to the tickets or stamina that this device counts, so that what marks the grant as done is
// saved with it, in one write.
inline std::function<void()> beforeCountedGrant;

// Paid with gems.
void API_AddStoryGauge(const QARVMainSystem::AddStoryGauge& answer);
void API_StaminaAdd(const QARVMainSystem::StaminaAdd& answer);
void API_AddStoryPoint(const QARVMainSystem::AddStoryPoint& answer);
void API_MissionPointAdd(const QARVMainSystem::MissionPointAdd& answer);
void API_EventStoryPointAdd(const QARVMainSystem::EventStoryPointAdd& answer);
void API_EventMissionPointAdd(const QARVMainSystem::EventMissionPointAdd& answer);
void API_GachaPlay(const QARVMainSystem::GachaPlay& answer);

}  // namespace orchard::MyWebRequest
