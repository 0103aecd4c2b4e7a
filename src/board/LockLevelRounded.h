#pragma once
// Marks "-Meshes" of a Rounded level: the field hangs from its centre ball, not from the top.

#include "engine/component.h"

class LockLevelRounded : public engine::Component {};
