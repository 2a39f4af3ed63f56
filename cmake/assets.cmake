# Renders assets/ into <build>/assets, and writes the catalog through which the code names each asset.

set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(asset_dir ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS assets/art/*.svg)
file(GLOB recipes CONFIGURE_DEPENDS assets/sound/*.sox)
file(GLOB tunes CONFIGURE_DEPENDS assets/music/*.abc)

# The land of each battle room is drawn from its island map.
foreach(level 1_1 1_2 1_3 1_4 1_5 2_1 2_2 2_3 2_4 2_5 3_1 3_2 3_3 3_4 3_5 3_6 4_1 4_2 4_3 4_4 4_5)
    list(APPEND land_drawings ${generated_dir}/land/spr_Land_${level}.svg)
endforeach()
file(GLOB_RECURSE land_painter_sources CONFIGURE_DEPENDS tools/*.cpp)
add_executable(land_painter ${land_painter_sources})
target_include_directories(land_painter PRIVATE src)
target_compile_options(land_painter PRIVATE -O2 -fno-sanitize=all)
file(MAKE_DIRECTORY ${generated_dir}/land)
add_custom_command(OUTPUT ${land_drawings}
    COMMAND land_painter ${generated_dir}/land
    DEPENDS land_painter
    COMMENT "Painting the land")
list(APPEND drawings ${land_drawings})

set(asset_catalog ${generated_dir}/assets.hpp ${generated_dir}/assets.cpp)
file(CONFIGURE OUTPUT ${generated_dir}/asset_sources.cmake
    CONTENT "set(drawings \"${drawings}\")\nset(recipes \"${recipes}\")\nset(tunes \"${tunes}\")\n")
add_custom_command(OUTPUT ${asset_catalog}
    COMMAND ${CMAKE_COMMAND} -Dgenerated_dir=${generated_dir} -P ${CMAKE_CURRENT_LIST_DIR}/asset_catalog.cmake
    DEPENDS ${drawings} ${generated_dir}/asset_sources.cmake ${CMAKE_CURRENT_LIST_DIR}/asset_catalog.cmake
    COMMENT "Listing the assets"
    VERBATIM)

if(READYDECK_RENDERED_ASSETS)
    file(CREATE_LINK ${READYDECK_RENDERED_ASSETS} ${asset_dir} SYMBOLIC)
    return()
endif()

# One drawing may show another of its folder, at a size of its own.
function(drawings_shown_in source result)
    set(shown "")
    if(NOT source IN_LIST land_drawings)
        file(READ ${source} text)
        string(REGEX MATCHALL "href=\"[A-Za-z0-9_]+\\.svg" shown "${text}")
        cmake_path(GET source PARENT_PATH folder)
        list(TRANSFORM shown REPLACE "href=\"" "${folder}/")
    endif()
    set(${result} ${shown} PARENT_SCOPE)
endfunction()

function(render script folder extension)
    file(MAKE_DIRECTORY ${asset_dir}/${folder})
    foreach(source ${ARGN})
        cmake_path(GET source STEM name)
        set(output ${asset_dir}/${folder}/${name}.${extension})
        drawings_shown_in(${source} shown)
        add_custom_command(OUTPUT ${output}
            COMMAND ${PROJECT_SOURCE_DIR}/tools/${script} ${source} ${output}
            DEPENDS ${source} ${shown} ${PROJECT_SOURCE_DIR}/tools/${script}
            COMMENT "Rendering ${name}"
            VERBATIM)
        list(APPEND rendered ${output})
    endforeach()
    set(rendered ${rendered} PARENT_SCOPE)
endfunction()

render(render_music.sh music ogg ${tunes})
render(render_sprite.sh art png ${drawings})
render(render_sound.sh sound wav ${recipes})

find_file(interface_font Play-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/play TTF REQUIRED)
configure_file(${interface_font} ${asset_dir}/Interface.ttf COPYONLY)

# By this list the game tells at its start whether a file is damaged.
list(APPEND rendered ${asset_dir}/Interface.ttf)
string(REPLACE "${asset_dir}/" "" rendered_names "${rendered}")
add_custom_command(OUTPUT ${asset_dir}/checksums.txt
    COMMAND cksum ${rendered_names} > checksums.txt
    WORKING_DIRECTORY ${asset_dir}
    DEPENDS ${rendered}
    COMMENT "Summing the assets"
    VERBATIM)

add_custom_target(assets ALL DEPENDS ${asset_dir}/checksums.txt)
install(DIRECTORY ${asset_dir}/ DESTINATION share/readydeck)
