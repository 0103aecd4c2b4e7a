/*
 * Turns a layer index into its one-bit mask: 9 gives 512.
 */
#include "ball/ball_context.h"

namespace ballContext {

uint32_t layerBit(int layer) {
  return 1u << layer;
}

}  // namespace ballContext
