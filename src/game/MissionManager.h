#pragma once
// Tracks progress toward the goals of a key-value level. Levels are won by the mode checks,
// so the game flow does not use it.

#include "level/Mission.h"

#include <optional>
#include <vector>

class MissionManager {
 public:
  static inline MissionManager* Instance = nullptr;

  MissionManager() { Instance = this; }
  ~MissionManager() {
    if (Instance == this) Instance = nullptr;
  }

  std::vector<Mission> missionScores;

  void InitScore(const std::vector<Mission>& missions);
  void AddScore(int amount, MissionType missionType);
  std::optional<Mission> GetMission(MissionType missionType) const;
  bool IsWin() const;
};
