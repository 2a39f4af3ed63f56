#!/usr/bin/env bash
# Renders a sound recipe to a mono 44.1 kHz 16-bit WAV file.
#
#   tools/render_sound.sh RECIPE OUT.wav
#
# A recipe is a list of layers and one mastering line; "#" starts a comment.
#
#   ENVELOPE START LENGTH PEAK WAVE [EFFECT...]
#   master PEAK [EFFECT...]
#
# ENVELOPE  hit    is loudest at once and dies away
#           swell  rises for a third of its length, then falls
#           hold   stays level
# START and LENGTH are in seconds and PEAK is in decibels. WAVE is what sox's
# "synth" takes after the length, and the effects are sox's own. A layer's peak
# only sets it against the other layers; the master's peak is the level of the
# finished sound, and so sets it against the rest of the game.
set -euo pipefail
export LC_ALL=C

fail() {
    echo "$recipe: $1" >&2
    exit 1
}

# Seeded noise and no dither, so that a recipe always gives the same bytes.
run_sox() {
    sox -R -D -V1 "$@"
}

render_layer() {
    (($# >= 5)) || fail "incomplete layer: $*"
    local shape=$1 start=$2 length=$3 peak=$4 envelope
    shift 4
    case $shape in
    hit)
        # Three straight fades multiply into a natural decay that ends in silence.
        local fall=(fade t 0 -0 "$length")
        envelope=(fade t 0.001 "${fall[@]}" "${fall[@]}" "${fall[@]}")
        ;;
    swell)
        envelope=(fade h "$(awk "BEGIN { print $length * 0.33 }")"
            -0 "$(awk "BEGIN { print $length * 0.66 }")")
        ;;
    hold) envelope=(fade h 0.006 -0 0.012) ;;
    *) fail "unknown envelope: $shape" ;;
    esac
    local file=$work/layer${#layers[@]}.wav
    run_sox -r 44100 -c 1 -n -b 32 "$file" synth "$length" "$@" \
        trim 0 "$length" "${envelope[@]}" norm "$peak" pad "$start"
    layers+=("$file")
}

# Leaves room for the effects to ring on, then cuts off what cannot be heard.
render_master() {
    local peak=$1
    shift
    run_sox -m "${layers[@]}" -b 32 "$work/mix.wav" norm -6 pad 0 3 "$@" highpass 30
    run_sox "$work/mix.wav" -b 16 "$work/sound.wav" norm -1 \
        reverse silence 1 1s -52d fade t 0.01 reverse norm "$peak"
}

if (($# != 2)); then
    echo "usage: $0 RECIPE OUT.wav" >&2
    exit 2
fi
recipe=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layers=()
master=()
while read -r line || [[ -n $line ]]; do
    read -ra words <<<"${line%%#*}"
    case ${words[0]:-} in
    "") ;;
    master) master=("${words[@]:1}") ;;
    *) render_layer "${words[@]}" ;;
    esac
done <"$recipe"

((${#layers[@]} >= 2)) || fail "a sound needs two layers or more"
((${#master[@]} >= 1)) || fail "no master line"
render_master "${master[@]}"
mkdir -p "$(dirname "$output")"
mv "$work/sound.wav" "$output"
