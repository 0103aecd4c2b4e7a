#include "ui/share_texts.h"

#include "ads/store_links.h"

namespace share {

std::string withStoreLink(std::string_view line) {
  return std::string(line) + "\nGet it here: " + ads::ownStorePageAddress();
}

}  // namespace share
