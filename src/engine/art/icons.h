#pragma once

#include "engine/art/color.h"
#include "engine/art/image.h"

#include <string_view>

namespace engine {

enum class Icon {
  Play,
  Pause,
  Home,
  Close,
  Heart,
  Gem,
  MusicNote,
  Speaker,
  SpeakerOff,
  ArrowUp,
  ArrowDown,
  PlusFive,  ///< a round badge in the colour with "+5" cut out in white
  Lock,
};

inline constexpr Icon kAllIcons[] = {Icon::Play,       Icon::Pause,   Icon::Home,      Icon::Close,
                                     Icon::Heart,      Icon::Gem,     Icon::MusicNote, Icon::Speaker,
                                     Icon::SpeakerOff, Icon::ArrowUp, Icon::ArrowDown, Icon::PlusFive,
                                     Icon::Lock};

/// A flat, anti-aliased icon of one colour in a size×size picture with a small margin.
Image icon(Icon which, int size, Color color);

/// Lower-case name ("play", "speaker_off", "plus_five" …), for logs and debugging.
std::string_view iconName(Icon which);

}  // namespace engine
