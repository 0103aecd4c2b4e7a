#pragma once

/// Goal shown on the map's start popup: the level's MODE number taken as is, so a Rounded level gives 2,
/// which names no member.
enum class Target : int {
  Top = 0,
  Cherry = 1,
};
