#pragma once
// Store pages and web addresses, opened through the platform's URL opener (https only, no shell);
// identifiers and addresses come from LevelEditorBase.

#include <string_view>

namespace ads {

/// The store's app-details page of `storeId`; false (with one log line) when it cannot be opened.
bool openStorePage(std::string_view storeId);
/// Any address of the settings file.
bool openAddress(std::string_view url);

}  // namespace ads
