#pragma once

namespace engine {

/// Horizontal placement of a line of text against its anchor (or its rectangle, in the UI).
enum class TextAlign { Left, Center, Right };

}  // namespace engine
