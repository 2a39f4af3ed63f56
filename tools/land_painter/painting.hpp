// Turns a room's terrain into an SVG picture, layer by layer from the sea bed up.
#pragma once

#include "symbols.hpp"
#include "terrain.hpp"

#include <sstream>

namespace land {

// Builds a complete SVG picture in memory while it is constructed, and svg() then hands out the
// text. The constructor runs the paint methods from the sea bed up; they append to the one stream,
// and what is written later covers what came before. Most shapes are contours of fields: a paint
// method shifts a terrain field with noise, and fill or stroke turns a level of it into a path.
// Small things such as rocks, trees and buildings are symbols that scatter visits cell by cell and
// place writes out. Chance comes from the terrain's seed plus a salt, so equal input gives equal
// text.
class Painting {
public:
    Painting(const Scene& scene, const Terrain& terrain)
        : scene(scene), climate(scene.climate), terrain(terrain)
    {
        out << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << picture_width << R"(" height=")"
            << picture_height << R"(" data-origin="0 0">)" << '\n'
            << shared_definitions;
        // The order is the stacking order. Rocks come before quays so that the concrete covers
        // their inner halves, and roads come before trees and buildings so that crowns, walls and
        // shadows fall over them. Roads and lamps stand outside any filter group, so they get no
        // grain and no shadow.
        group("haze", &Painting::paint_shoal);
        group("blend", &Painting::paint_shallows);
        group("foam", &Painting::paint_surf);
        group("grain", &Painting::paint_ground);
        group("low-shadow", &Painting::paint_rocks);
        group("grain", &Painting::paint_quays);
        paint_roads();
        group("low-shadow", &Painting::paint_trees);
        group("tall-shadow", &Painting::paint_buildings);
        paint_lamps();
        out << "</svg>\n";
    }

    // Returns a copy of the finished text; nothing is painted here, so calling it again gives the
    // same result.
    std::string svg() const { return out.str(); }

private:
    // The filter acts on the group as a whole, not on each shape in it. Shadows therefore fall the
    // same way however a symbol is turned, and a group inside another is filtered first by its own
    // filter and then by the outer one. The name must be the id of a filter in shared_definitions.
    void group(const char* filter, void (Painting::*paint)())
    {
        out << R"(<g filter="url(#)" << filter << ")\">\n";
        (this->*paint)();
        out << "</g>\n";
    }

    // Paints everything above the level, not a band around it. Calls with rising levels therefore
    // nest, and a strip of each earlier colour stays visible along the edge.
    void fill(const Field& field, double level, const std::string& colour, double opacity = 1)
    {
        out << R"(<path fill=")" << colour << R"(" fill-opacity=")" << opacity << R"(" d=")"
            << field.region_above(level) << "\"/>\n";
    }

    // The extra text goes into the tag as it is, so it must consist of complete attributes.
    void stroke(const std::string& path, const std::string& colour, double width, const char* extra = "")
    {
        out << R"(<path fill="none" stroke-linejoin="round" stroke=")" << colour << R"(" stroke-width=")"
            << width << "\" " << extra << R"( d=")" << path << "\"/>\n";
    }

    void place(const std::string& symbol, Point p, double scale = 1, double angle = 0)
    {
        // The raw string ends at the first closing bracket followed by a quote, so it contributes
        // the opening bracket of translate and the next literal closes it. SVG applies the list
        // from the right: the symbol is scaled and turned about its own centre, then moved to the
        // point.
        out << R"(<use href="#)" << symbol << R"(" transform="translate()" << coordinates(p) << ") rotate("
            << number(angle) << ") scale(" << number(scale) << ")\"/>\n";
    }

    /// Visits the points of a jittered grid, each with two random values in [0, 1).
    template <typename Visit>
    void scatter(Point spacing, double jitter, int salt, Visit visit) const
    {
        for (int row = 0; row * spacing.y < picture_height; ++row) {
            for (int column = 0; column * spacing.x < picture_width; ++column) {
                // Each visit uses four seeds in a row from the salt on, so the salts of different
                // callers must lie at least 4 apart or their rolls would coincide. With a jitter
                // of 1 a point may land anywhere in its cell; with 0 it stays in the middle.
                const auto roll = [&](int n) { return chance(column, row, terrain.seed + salt + n); };
                visit(Point{(column + 0.5 + jitter * (roll(0) - 0.5)) * spacing.x,
                            (row + 0.5 + jitter * (roll(1) - 0.5)) * spacing.y},
                      roll(2), roll(3));
            }
        }
    }

    /// Patches of about -1 to 1, different for each salt. The open sea, where they are never seen, is
    /// skipped.
    double patches(Point p, double size, int salt) const
    {
        // The jump to 0 at -70 stays out of sight because no layer reaches that far. The outermost
        // is the shoal at -38, and noise of 2, multiplied by 9 there, moves its edge only to -56.
        // rough_noise also uses the next two seeds, so salts need a gap of at least 3.
        return terrain.shore(p) < -70 ? 0 : rough_noise(p, size, terrain.seed + salt);
    }

    void paint_shoal()
    {
        // The two washes overlap, so their opacities combine: above -22 the colour covers 1 - 0.8
        // * 0.5 = 0.6 of what lies below.
        const Field bed([&](Point p) { return terrain.shore(p) + 9 * patches(p, 70, 20); });
        fill(bed, -38, climate.shoal, 0.2);
        fill(bed, -22, climate.shoal, 0.5);
    }

    void paint_shallows()
    {
        const Field bed([&](Point p) { return terrain.shore(p) + 4 * patches(p, 45, 25); });
        fill(bed, -13, climate.shallows, 0.25);
        fill(bed, -7, climate.shallows, 0.5);
        // Reefs are likeliest where the shore value is -17. There a patch value above 0.15 is
        // enough, while at -3 or -31 it would have to exceed 1.15.
        const Field reefs([&](Point p) { return patches(p, 17, 30) - std::abs(terrain.shore(p) + 17) / 14; });
        fill(reefs, 0.15, "#0A4658", 0.35);
    }

    void paint_surf()
    {
        const Field breakers([&](Point p) { return terrain.shore(p) + 3 * patches(p, 40, 35); });
        stroke(breakers.region_above(-9), "#FFF", 1.6, R"(opacity=".55")");
        // This whitens all the land as well, which paint_ground and paint_quays then cover,
        // leaving a rim of surf.
        fill(terrain.shore, -3.5, "#FFF");
    }

    void paint_ground()
    {
        fill(terrain.inland, -1, "#E4F6F4", 0.7);
        fill(terrain.inland, 0, climate.sand);
        stroke(terrain.inland.region_above(1), "#403018", 2, R"(opacity=".16")");
        group("soften", &Painting::paint_turf);
        group("blend", &Painting::paint_cover);
        group("soften", &Painting::paint_relief);
    }

    void paint_turf()
    {
        // The noise varies the width of the beach. For a beach_width of 9, patches of -1 and 1 put
        // the edge of the turf at 3.6 and 14.4.
        const Field turf([&](Point p) {
            return terrain.inland(p) - climate.beach_width * (1 + 0.6 * patches(p, 60, 40));
        });
        fill(turf, 0, climate.ground);
        if (scene.is_city) {
            fill(terrain.inland, 17, "#363848");
        }
    }

    /// Positive where trees grow.
    double woodland(Point p) const
    {
        // The -1 lies below the -0.15 at which both the thicket and the denser tree growth begin,
        // so the beach and a strip of 6 behind it stay clear of both.
        if (terrain.inland(p) < climate.beach_width + 6) {
            return -1;
        }
        // Woods thin out gradually around the tree line. For a tree_line of 22 the penalty starts
        // at a height of 15.4, is one half at 22 and is full at 28.6.
        const double too_high = ramp(terrain.height(p), 0.7 * climate.tree_line, 1.3 * climate.tree_line);
        return patches(p, 55, 45) + 2 * climate.woods - 1 - too_high;
    }

    void paint_cover()
    {
        fill(Field([&](Point p) { return woodland(p); }), -0.15, climate.thicket, 0.8);
        fill(terrain.height, 0.8 * climate.tree_line, climate.upland, 0.6);
        fill(terrain.height, 1.15 * climate.tree_line, climate.upland, 0.7);
        fill(terrain.height, 1.15 * climate.tree_line + 5, climate.peak, 0.7);
        // The minimum keeps a clearing off the beach: at the level of -2 it needs an inland value
        // above 4, however deep inside the plot the point lies.
        const Field cleared([&](Point p) {
            return std::min(depth_in(scene.clearings, p) + 4 * patches(p, 20, 50), terrain.inland(p) - 6);
        });
        fill(cleared, -2, climate.sand, 0.45);
    }

    /// Shades the hills with stacked washes, one for each step of steepness.
    void paint_relief()
    {
        const Field lit([&](Point p) { return terrain.sunlight(p); });
        // Reads the samples of lit instead of computing the sunlight again. Both fields use the
        // same grid, so the nearest sample is the exact one.
        const Field shaded([&](Point p) { return -lit(p); });
        // Washes add up with steepness. A shaded value of 0.3 passes the first three levels and is
        // darkened by 1 - 0.87 * 0.87 * 0.87, about 0.34; values between -0.06 and 0.06 get no
        // wash.
        for (const double slope : {0.06, 0.16, 0.28, 0.42, 0.6, 0.8, 1.05}) {
            fill(shaded, slope, climate.shadow, 0.13);
            fill(lit, slope, climate.sunlight, 0.075);
        }
    }

    void paint_rocks()
    {
        scatter({5, 5}, 1, 100, [&](Point p, double pick, double size) {
            const double shore = terrain.shore(p);
            // Rubble follows the quay's edge, from 6 outside to 2 inside, but only where the
            // natural ground is low or absent.
            if (std::abs(terrain.quay(p) + 2) < 4 && terrain.inland(p) < 4) {
                place("rock", p, 0.7 + 0.4 * size, 60 * pick);
            } else if (shore > -8 && shore < 6 && pick < 0.5 &&
                       patches(p, 50, 55) > 0.9 - 1.5 * climate.boulders) {
                // The patch threshold falls as boulders rises: 0.1 asks for more than 0.75, and
                // 0.55 for more than 0.075. Since pick is below 0.5 here, the turn stays under 60
                // degrees.
                place("rock", p, 0.4 + size * size, 120 * pick);
            } else if (climate.icy && shore > -30 && shore < -6 && pick < 0.14 * patches(p, 60, 60) + 0.02) {
                place("floe", p, 0.4 + size * size, 90 * size);
            }
        });
    }

    void paint_quays()
    {
        // Each region covers the middle of the one before, which leaves a dark rim 1.2 wide, a
        // pale kerb of 3.3 and a dark joint of 1 around the slabs.
        fill(terrain.quay, 0, "#343A44");
        fill(terrain.quay, 1.2, "#B4B6B4");
        fill(terrain.quay, 4.5, "#4C525A");
        fill(terrain.quay, 5.5, "url(#slabs)");
        stroke(terrain.quay.region_above(9), "#E0BC48", 1.2, R"(stroke-dasharray="7 5")");
    }

    /// Path data for a road with its bends rounded.
    static std::string road_path(const Road& road)
    {
        // Gives the point 26 pixels from the bend towards its neighbour, where the curve starts or
        // ends. Neighbouring points must differ, and a stretch between two bends must be at least
        // 52 long, or the curves would overlap.
        const auto short_of = [](Point bend, Point other) {
            const double t = 26 / distance(bend, other);
            return coordinates({std::lerp(bend.x, other.x, t), std::lerp(bend.y, other.y, t)});
        };
        std::string path = 'M' + coordinates(road.front());
        for (std::size_t i = 1; i + 1 < road.size(); ++i) {
            path += 'L' + short_of(road[i], road[i - 1]) + 'Q' + coordinates(road[i]) + ' ' +
                    short_of(road[i], road[i + 1]);
        }
        return path + 'L' + coordinates(road.back());
    }

    void paint_roads()
    {
        // All roads share one path so that each stroke is finished for the whole network before
        // the next one. Otherwise the sandy verge of one road would cut across the surface of
        // another at a crossing.
        std::string path;
        for (const Road& road : scene.roads) {
            path += road_path(road);
        }
        stroke(path, climate.sand, 16, R"(opacity=".7" stroke-linecap="round")");
        stroke(path, "#45474E", 12, R"(stroke-linecap="round")");
        stroke(path, "#E0D8B8", 0.9, R"(stroke-dasharray="6 6")");
    }

    /// Whether the building plot around a point is in use.
    bool is_built_on(Point p) const
    {
        // Snaps to the middle of the plot, so trees, buildings and lamps get the same answer for
        // any point in it.
        const Point centre{(std::floor(p.x / building_plot.x) + 0.5) * building_plot.x,
                           (std::floor(p.y / building_plot.y) + 0.5) * building_plot.y};
        if (free_space(scene, centre) < 11) {
            return false;
        }
        // On a quay a plot needs a depth of more than 20; between -14 and 20 it stays empty, which
        // keeps buildings off the edge on both sides.
        if (terrain.quay(centre) > -14) {
            return terrain.quay(centre) > 20 && patches(centre, 30, 65) > -0.3;
        }
        const double settled = scene.is_city ? 0.85 : climate.settled;
        // The share of plots becomes a noise threshold: settled at 0.1 demands patches above 0.8,
        // 0.6 demands -0.2, and a city's 0.85 demands -0.7.
        return terrain.inland(centre) > climate.beach_width + 13 && terrain.height(centre) < 15 &&
               patches(centre, 80, 65) > 1 - 2 * settled;
    }

    void paint_trees()
    {
        scatter({7, 7}, 1, 110, [&](Point p, double pick, double size) {
            const double past_beach = terrain.inland(p) - climate.beach_width;
            if (past_beach < 1 || terrain.quay(p) > -6 || free_space(scene, p) < 4 || is_built_on(p)) {
                return;
            }
            // The pick is small in this branch, below 0.279 for woods of 0.62, so it takes a
            // factor of 1000 to turn the trees through a wide range of angles.
            if (past_beach < 10 && pick < 0.45 * climate.woods) {
                place(climate.shore_tree, p, 0.8 + 0.5 * size, 1000 * pick);
            } else if (pick < 0.015 + 0.85 * ramp(woodland(p), -0.15, 0.25)) {
                place(climate.inland_tree, p, 0.6 + 0.5 * size, 60 * pick - 30);
            }
        });
    }

    void paint_buildings()
    {
        // Repeated names weight the draw: towers and courts each get two fifths of the plots,
        // offices one fifth.
        const std::vector<std::string> downtown{"tower", "court", "offices", "tower", "court"};
        const auto& kinds = scene.is_city ? downtown : climate.buildings;
        // The jitter moves a point by at most a twentieth of the plot, so it never leaves its own
        // plot and each plot in use gets one building.
        scatter(building_plot, 0.1, 120, [&](Point p, double pick, double size) {
            if (!is_built_on(p)) {
                return;
            }
            const bool on_grid = scene.is_city || terrain.quay(p) > 0;
            // The pick is below 1, so the index stays in range as long as the list is not empty.
            // Off the grid, the broad noise turns neighbouring buildings by similar angles.
            place(kinds[static_cast<std::size_t>(pick * static_cast<double>(kinds.size()))], p,
                  0.8 + 0.25 * size, on_grid ? 0 : 35 * noise(p, 200, terrain.seed));
        });
    }

    void paint_lamps()
    {
        if (!climate.dusk) {
            return;
        }
        scatter(building_plot, 0, 130, [&](Point p, double pick, double size) {
            // Without jitter p is the middle of a plot, so this is the corner where four plots
            // meet, clear of the buildings' centres.
            const Point corner{p.x + building_plot.x / 2, p.y + building_plot.y / 2};
            const bool by_road = std::abs(free_space(scene, corner)) < 7 && terrain.shore(corner) > 8;
            if (pick < 0.3 && (by_road || is_built_on(p))) {
                place("lamp", corner, 0.8 + 0.5 * size);
            }
        });
    }

    // This makes 25 by 23 pixels, the size of the slabs pattern, so the joints in the concrete
    // line up with the plots.
    static constexpr Point building_plot{quadrant_width / 5, quadrant_height / 5};

    // The scene and the terrain are not copied and must outlive the painting; climate refers into
    // the scene.
    const Scene& scene;
    const Climate& climate;
    const Terrain& terrain;
    std::ostringstream out;
};

} // namespace land
