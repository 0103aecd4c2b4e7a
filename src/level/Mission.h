#pragma once

/// Kind of goal in a key-value level file; the position of a number on its MNS line.
enum class MissionType : int {
  Stars = 0,
  CircleEntity = 1,
  Entity = 2,
};

/// One goal of a level, as the key-value reader lists them.
struct Mission {
  Mission(int pAmount, MissionType missionType) : type(missionType), amount(pAmount) {}

  MissionType type;
  int amount;
};
