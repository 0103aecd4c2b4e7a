/*
 * Translates a share line when it is sent and puts the store link on a new line below.
 */
#include "ui/share_texts.h"

#include "ads/store_links.h"

#include "engine/language/translation.h"

namespace share {

std::string withStoreLink(std::string_view line) {
  return tr(line) + "\n" + trf("Get it here: {}", ads::ownStorePageAddress());
}

}  // namespace share
