/*
 * Builds a butterfly from the named template on request, or logs a warning and makes nothing when
 * the template is not found.
 */
#include "creatures/creatorButterFly.h"

#include "creatures/butterfly.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

void creatorButterFly::awake() {
  thePrefab = butterFly_hd;
}

void creatorButterFly::createButterFly(int revertButterFly) {
  const engine::TemplateBuilder* t = engine().resources().findTemplate(thePrefab);
  if (!t) {
    engine::log::warn("creatures", "no template '{}'", thePrefab);
    return;
  }
  engine::GameObject& o = (*t)(engine());
  o.transform().setLocalRotation(transform().rotation());
  // butterfly::start reads this value to choose the side it enters from.
  if (auto* b = o.getComponent<butterfly>()) b->revertButterFly = revertButterFly;
}
