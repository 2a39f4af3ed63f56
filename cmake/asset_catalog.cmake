# Writes assets.hpp and assets.cpp: one constant for each asset, named after its source file.
#
# A sprite's geometry stands on the root element of its drawing:
#   width, height   the whole sheet
#   data-frames     equal cells, left to right (default 1), data-columns to a row (default all)
#   data-origin     "x y" within a frame (default the centre)
#   data-mask       "ellipse", or a convex outline "x,y x,y ..." of up to 12 corners (default the frame)
#   data-density    texels to a sprite pixel (default 1)

cmake_minimum_required(VERSION 3.25)
include(${generated_dir}/asset_sources.cmake)

macro(read_attribute attribute variable default)
    set(${variable} "${default}")
    if(root MATCHES "[ \t\n]${attribute}=\"([^\"]*)\"")
        set(${variable} "${CMAKE_MATCH_1}")
    endif()
endmacro()

function(describe_sprite drawing name result)
    file(READ ${drawing} head LIMIT 2000)
    string(REGEX MATCH "<svg[^>]*>" root "${head}")
    read_attribute(width sheet_width "")
    read_attribute(height sheet_height "")
    if(NOT "${sheet_width} ${sheet_height}" MATCHES "^[0-9]+ [0-9]+$")
        message(FATAL_ERROR "${drawing}: the root element needs a whole width and height")
    endif()
    read_attribute(data-frames frames 1)
    read_attribute(data-columns columns ${frames})
    math(EXPR width "${sheet_width} / ${columns}")
    math(EXPR height "${sheet_height} / ((${frames} + ${columns} - 1) / ${columns})")

    read_attribute(data-origin origin "${width}*0.5 ${height}*0.5")
    string(REGEX REPLACE "[ ,]+" ";" origin "${origin}")
    list(GET origin 0 x)
    list(GET origin 1 y)

    set(frame "{0 - (${x}), 0 - (${y}), ${width} - (${x}), ${height} - (${y})}")
    read_attribute(data-mask mask box)
    if(mask MATCHES "^(box|ellipse)$")
        set(mask "Mask::${mask}(${frame})")
    else()
        string(REGEX REPLACE "([-0-9.]+),([-0-9.]+)" "{\\1 - (${x}), \\2 - (${y})}," mask "{${mask}}")
    endif()
    set(${result} "{\"${name}\", ${width}, ${height}, {${x}, ${y}}, ${frames}, ${columns}, ${mask}}" PARENT_SCOPE)
endfunction()

macro(add_constant type name value)
    string(APPEND declarations "extern const ${type} ${name};\n")
    string(APPEND definitions "constinit const ${type} ${name}${value};\n")
    string(APPEND every_${type} "    &${name},\n")
endmacro()

foreach(drawing ${drawings})
    cmake_path(GET drawing STEM name)
    describe_sprite(${drawing} ${name} sprite)
    add_constant(Sprite ${name} "${sprite}")
endforeach()
foreach(recipe ${recipes})
    cmake_path(GET recipe STEM name)
    add_constant(Sound ${name} "{\"${name}\", false}")
endforeach()
foreach(tune ${tunes})
    cmake_path(GET tune STEM name)
    add_constant(Sound ${name} "{\"${name}\", true}")
endforeach()

# Left untouched when unchanged, so that redrawing a sprite recompiles nothing.
file(CONFIGURE OUTPUT ${generated_dir}/assets.hpp @ONLY CONTENT [[
// Written by the build from the files under assets/.
#pragma once

#include "platform/audio.hpp"
#include "platform/sprite.hpp"

#include <span>

@declarations@
std::span<const Sprite* const> all_sprites();
std::span<const Sound* const> all_sounds();
]])
file(CONFIGURE OUTPUT ${generated_dir}/assets.cpp @ONLY CONTENT [[
// Written by the build from the files under assets/.
#include "assets.hpp"

@definitions@
std::span<const Sprite* const> all_sprites()
{
    static constexpr const Sprite* sprites[] = {
@every_Sprite@    };
    return sprites;
}

std::span<const Sound* const> all_sounds()
{
    static constexpr const Sound* sounds[] = {
@every_Sound@    };
    return sounds;
}
]])
