# What ./play and ./check need, by the names of Debian 12. Both source this file.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgl1-mesa-dri
    libopenal-dev libsndfile1-dev libsimpleini-dev
    librsvg2-bin fonts-play
    sox libsox-fmt-base abcmidi fluidsynth fluidr3mono-gm-soundfont
)
check_packages=(clang-format libgtest-dev libegl-mesa0 xvfb xauth xdotool openbox wmctrl desktop-file-utils)

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here. Install those packages as root, then run this again." >&2
        exit 1
    fi
}

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "Without apt nothing is installed for you. The build needs your system's packages for: $*" >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
    done
    if ((${#missing[@]} > 0)); then
        echo "Installing ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
    fi
}
