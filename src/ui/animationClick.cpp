#include "ui/animationClick.h"

#include "ui/TriggerAnimator.h"

#include "engine/engine.h"

void animationClick::update() {
  // No banner is ever shown on a desktop, so there is none to hide here.
  engine::Input& in = engine().input();
  if (in.mouseDown(0)) {
    if (HelthAnim) HelthAnim->SetTrigger("Life_Idel");
    if (Gems) Gems->SetTrigger("Gems_Idel");
  }
  if (in.mouseUp(0)) {
    if (HelthAnim) HelthAnim->SetTrigger("Life_Hide");
    if (Gems) Gems->SetTrigger("Gems_Hide");
  }
}
