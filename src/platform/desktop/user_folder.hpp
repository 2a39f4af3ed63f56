#pragma once

#include <string>

/// The path of the player's own folder `readydeck`, which need not exist yet.
std::string user_folder();
