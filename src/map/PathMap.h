#pragma once
// The path component under its other name, kept for maps laid out with it.

#include "map/Path.h"

class PathMap final : public Path {};
