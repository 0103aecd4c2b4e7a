#pragma once
// Store pages and web addresses, opened through the platform's URL opener (https only, no shell);
// identifiers and addresses come from LevelEditorBase.

#include <string>
#include <string_view>

namespace ads {

/// The address of the store's app-details page of `storeId` (the settings file's, or the default).
std::string storePageAddress(std::string_view storeId);
/// That of this game (the platform's application id).
std::string ownStorePageAddress();
/// The store's app-details page of `storeId`; false (with one log line) when it cannot be opened.
bool openStorePage(std::string_view storeId);
/// Any address of the settings file.
bool openAddress(std::string_view url);

}  // namespace ads
