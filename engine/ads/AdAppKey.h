#pragma once
#include <string_view>

namespace hex {

/// The mediation SDK's application key: exactly 8 lowercase hexadecimal characters.
bool isValidAdAppKey(std::string_view key);
/// The key this program was built with (the CMake cache variable HEXHOUSE_ADS_APP_KEY).
const char* buildAdAppKey();

}  // namespace hex
