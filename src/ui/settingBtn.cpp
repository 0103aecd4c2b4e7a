/*
 * Folds the settings panel in and out by scaling it between 0 and 1, and shares the game's text
 * through the platform, reporting the result as a notice.
 */
#include "ui/settingBtn.h"

#include "ui/Notice.h"
#include "ui/notice_texts.h"
#include "widgets/ui_lookup.h"

#include "engine/engine.h"
#include "engine/language/translation.h"
#include "engine/platform/platform_services.h"

void settingBtn::onDestroy() {
  // A newer button may have taken over `instance` already; only its present holder clears it.
  if (instance == this) instance = nullptr;
}

void settingBtn::OnSettingBtn_click() {
  widgets::playClick();
  if (!Setting) return;
  // `isOpen` names the next action: true grows the panel to 1, then turns false so the next press
  // shrinks it.
  float s = isOpen ? 1.0f : 0.0f;
  // Stops a tween still running from an earlier quick press, which would pull the scale the other
  // way.
  engine().tweens().cancelAll(*Setting);
  engine().tweens().scaleTo(*Setting, {s, s}, 1.0f, engine::Ease::ExpoOut);
  isOpen = !isOpen;
}

void settingBtn::Share() {
  widgets::playClick();
  engine::PlatformServices* p = engine().platform();
  if (!p || !p->share) return;
  if (p->share->shareText(tr(subject), share::withStoreLink(body)))
    Notice::ShowShared(p->dataDir, p->share->lastPlace());
  else
    Notice::Show(notice::shareFailed());
}
