# The game's entry in a desktop's menus, with the icon that its window shows.

set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
set(window_icon ${PROJECT_SOURCE_DIR}/assets/art/scenes/spr_Window_Icon.svg)
set(menu_icon ${desktop_dir}/readydeck.png)
file(MAKE_DIRECTORY ${desktop_dir})
add_custom_command(OUTPUT ${menu_icon}
    COMMAND rsvg-convert --width 256 --height 256 --output ${menu_icon} ${window_icon}
    DEPENDS ${window_icon}
    COMMENT "Rendering the menu icon"
    VERBATIM)
add_custom_target(menu_icon ALL DEPENDS ${menu_icon})

install(FILES ${window_icon} DESTINATION share/icons/hicolor/scalable/apps RENAME readydeck.svg)
install(FILES ${menu_icon} DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its full path, which is known only when the game is installed.
install(CODE "set(desktop_entry_template [[${CMAKE_CURRENT_LIST_DIR}/readydeck.desktop.in]])
    set(desktop_entry [[${desktop_dir}/readydeck.desktop]])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)
