#pragma once

#include "platform/audio.hpp"
#include "platform/sprite.hpp"

#include <span>
#include <string>

/// Where the rendered assets are: beside the executable, or where installing it puts them.
class Asset_Folder {
public:
    /// Throws if they are in neither place.
    Asset_Folder();

    std::string path_of(const Sprite& sprite) const;
    std::string path_of(const Sound& sound) const;
    std::string font_path() const;

    /// Throws, naming the first file that is missing or is not as the build made it. Assets are loaded when
    /// they are first needed, and the middle of a battle is no time to find out.
    void check(std::span<const Sprite* const> sprites, std::span<const Sound* const> sounds) const;

private:
    std::string folder; ///< Ends with a slash.
};
