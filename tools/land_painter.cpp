// Paints the land of every battle room from its island map, so that picture and rules cannot disagree.
// Usage: land_painter OUTDIR

#include "battlefield/rooms/island_maps.hpp"
#include "land_painter/painting.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

/// An unchanged file keeps its time stamp, so the build does not render it again.
void write_if_changed(const std::filesystem::path& path, const std::string& text)
{
    std::ostringstream old_text;
    old_text << std::ifstream(path, std::ios::binary).rdbuf();
    if (old_text.str() == text) {
        return;
    }
    std::ofstream file(path, std::ios::binary);
    if (!(file << text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: land_painter OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const auto scenes = land::campaign_scenes();
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const land::Terrain terrain(island_maps[i], scenes[i], static_cast<int>(i));
            write_if_changed(folder / ("spr_Land_" + scenes[i].name + ".svg"),
                             land::Painting(scenes[i], terrain).svg());
        }
    } catch (const std::exception& error) {
        std::cerr << "land_painter: " << error.what() << '\n';
        return 1;
    }
}
