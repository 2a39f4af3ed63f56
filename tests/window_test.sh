#!/usr/bin/env bash
# Starts the real program on a virtual display with no sound card, clicks from the title screen into the
# tutorial battle, and closes the window. All that it knows of the game is what the screen shows.
#   tests/window_test.sh PROGRAM
set -euo pipefail

program=${1:?name the program to test}
patience=120 # Seconds, for each thing that is waited for.

# The window fills this screen, so the picture has half its size and a bar on either side.
screen_width=801
screen_height=667
left_bar=213

if [[ -z ${WINDOW_TEST_FOLDER:-} ]]; then
    WINDOW_TEST_FOLDER=$(mktemp -d)
    export WINDOW_TEST_FOLDER
    trap 'rm -rf "$WINDOW_TEST_FOLDER"' EXIT
    xvfb-run --auto-servernum \
        --server-args "-screen 0 ${screen_width}x${screen_height}x24 -fbdir $WINDOW_TEST_FOLDER -nocursor -noreset" \
        "$0" "$program"
    exit
fi

folder=$WINDOW_TEST_FOLDER
screen=$folder/Xvfb_screen0 # Kept up to date by the server, in the format of xwd.
game=

fail() {
    echo "window test: $1" >&2
    cat "$folder/output" >&2
    exit 1
}

has_ended() {
    ! kill -0 "$game" 2>/dev/null
}

# wait_for WHAT COMMAND...
wait_for() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        if [[ -n $game && $2 != has_ended ]] && has_ended; then
            fail "the program ended before $1"
        fi
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
    echo "saw $1"
}

header_field() {
    od --address-radix n --format u4 --endian big --skip-bytes "$1" --read-bytes 4 "$screen"
}

# Positions from here on are the game's own, in 750 x 1334.

# is COLOUR X Y
is() {
    local first_pixel=$(($(header_field 0) + 12 * $(header_field 76)))
    local offset=$((first_pixel + $3 / 2 * $(header_field 48) + (left_bar + $2 / 2) * 4))
    local red green blue
    read -r blue green red < <(od --address-radix n --format u1 --skip-bytes "$offset" --read-bytes 3 "$screen")
    case $1 in
    black) ((red + green + blue == 0)) ;;
    white) ((red > 220 && green > 220 && blue > 180)) ;;
    green) ((green > red + 50 && green > blue + 30)) ;;
    blue) ((blue > red + 30 && blue > green + 10)) ;;
    esac
}

click() {
    xdotool mousemove $((left_bar + $1 / 2)) $(($2 / 2)) click 1
}

has_window_manager() { wmctrl -m &>/dev/null; }
fills_screen() { wmctrl -F -r "Ready Deck" -b add,fullscreen 2>/dev/null; }

# The bars, the sun and the sky.
shows_title() { is black -20 560 && is black 770 560 && is white 148 560 && is blue 20 40; }
# The Accept button, under the caller's plate.
shows_call() { is green 285 667 && is blue 600 470; }
# The tick of the OK button, under the letter.
shows_letter() { is green 68 1230 && is blue 600 1060; }
# The first hint's mark on the enemy base and its OK, over open sea.
shows_battle() { is green 375 133 && is green 320 469 && is blue 600 1250; }

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
touch "$folder/output"

# Only a window manager can ask a window to close, as its close button does.
XDG_CONFIG_HOME=$folder XDG_CACHE_HOME=$folder openbox --sm-disable &>/dev/null &
wait_for "the window manager" has_window_manager

XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none "$program" &>"$folder/output" &
game=$!
wait_for "the window" fills_screen
wait_for "the title screen" shows_title
click 206 1200
wait_for "the president's call" shows_call
click 375 667
wait_for "her letter" shows_letter
click 75 1240
wait_for "the tutorial battle" shows_battle

wmctrl -F -c "Ready Deck"
wait_for "the program end" has_ended
wait "$game" || fail "the program ended with status $?"
grep --quiet "No audio device" "$folder/output" || fail "the program did not say that it has no sound"
