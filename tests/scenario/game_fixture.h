#pragma once

#include "support/played_scene.h"

using GameScene = PlayedScene;
