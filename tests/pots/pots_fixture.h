#pragma once

#include "scenes/pots_content.h"
#include "support/played_scene.h"

using PotsScene = PlayedScene;
