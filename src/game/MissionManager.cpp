/*
 * Keeps one running amount per goal and compares it with the level's requested amounts.
 */
#include "game/MissionManager.h"

#include "level/LevelData.h"

void MissionManager::InitScore(const std::vector<Mission>& missions) {
  missionScores.clear();
  for (const Mission& m : missions) missionScores.emplace_back(0, m.type);
}

// Just the first entry of the type grows; an unlisted type is ignored.
void MissionManager::AddScore(int amount, MissionType missionType) {
  for (Mission& m : missionScores)
    if (m.type == missionType) {
      m.amount += amount;
      return;
    }
}

std::optional<Mission> MissionManager::GetMission(MissionType missionType) const {
  for (const Mission& m : missionScores)
    if (m.type == missionType) return m;
  return std::nullopt;
}

// An empty request list gives true, since no goal can fail.
bool MissionManager::IsWin() const {
  for (const Mission& wanted : LevelData::requestMissions) {
    std::optional<Mission> got = GetMission(wanted.type);
    if (!got || got->amount < wanted.amount) return false;
  }
  return true;
}
