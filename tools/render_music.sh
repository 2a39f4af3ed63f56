#!/usr/bin/env bash
# Renders an ABC tune to a stereo 44.1 kHz Ogg Vorbis file.
#
#   tools/render_music.sh TUNE OUT.ogg
#
# A tune keeps one tempo and one metre. It becomes a loop that ends on its last
# bar line, with whatever still rings there folded into the start. A tune marked
# "R:jingle" is played once, and so keeps its tail.
#
# abc2midi carries a transposition over into later voices, so a tune that
# transposes one voice states the transposition of every pitched voice.
set -euo pipefail
export LC_ALL=C

readonly soundfont=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
readonly rate=44100
# Average levels in decibels. Loops lie under the sound effects; a jingle has
# to be heard over the blast that ends the battle.
readonly loop_level=-29
readonly jingle_level=-21
readonly highest_peak=-6

fail() {
    echo "$tune: $1" >&2
    exit 1
}

# A fixed Ogg serial number and no dither, so that a tune always gives the same bytes.
run_sox() {
    sox -R -D -V1 "$@"
}

# abc2midi reports a miscounted bar and then succeeds, so its words are checked too.
write_midi() {
    local report
    report=$(abc2midi "$1" -o "$2" 2>&1) || fail "$report"
    if grep -qE 'Error|Warning' <<<"$report"; then
        fail "$report"
    fi
}

# FluidSynth stops with the score, so bars of rest give the last chord time to fade.
perform() {
    awk 'NF { print }
         /^V:/ && !seen[$1]++ { rests = rests $1 "\nZ3|\n" }
         END { printf "%s", rests }' "$tune" >"$work/padded.abc"
    write_midi "$work/padded.abc" "$work/padded.mid"
    fluidsynth -niq -f /dev/null -r "$rate" -g 0.3 -O float -F "$work/raw.wav" \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.35 \
        -o synth.reverb.width=1 -o synth.reverb.level=0.7 \
        "$soundfont" "$work/padded.mid" >"$work/log" 2>&1 || fail "$(cat "$work/log")"
    run_sox "$work/raw.wav" "$work/performance.wav" highpass 35 treble 2 5000
}

# The number of samples up to the bar line that follows the last note.
loop_length() {
    mftext "$work/padded.mid" | awk -F '[ =/,]+' -v rate="$rate" '
        /^Header/ { quarter = $NF }
        /Tempo/ { microseconds = $NF }
        /Time signature/ { bar = 4 * quarter * $5 / $6 }
        /Note on/ && $2 > last { last = $2 }
        END { printf "%.0f", (int(last / bar) + 1) * bar / quarter * microseconds / 1e6 * rate }'
}

fold_tail() {
    local length
    length=$(loop_length)
    run_sox "$work/performance.wav" "$work/tail.wav" trim "${length}s" fade t 0 -0 1
    run_sox -m -v 1 "$work/performance.wav" -v 1 "$work/tail.wav" "$work/cut.wav" \
        trim 0 "${length}s"
}

keep_tail() {
    run_sox "$work/performance.wav" "$work/cut.wav" \
        norm -1 reverse silence 1 1s -55d fade t 0.2 reverse
}

# The gain that brings the average to the given level, unless the peak forbids it.
gain_for() {
    sox "$work/cut.wav" -n stats 2>&1 | awk -v level="$1" -v ceiling="$highest_peak" '
        /^Pk lev/ { room = ceiling - $4 }
        /^RMS lev/ { gain = level - $4 }
        END { if (!(gain < 40)) exit 1; print (gain < room ? gain : room) }'
}

if (($# != 2)); then
    echo "usage: $0 TUNE OUT.ogg" >&2
    exit 2
fi
tune=$1
output=$2
[[ -r $tune ]] || fail "cannot be read"
[[ -r $soundfont ]] || fail "needs $soundfont (package fluidr3mono-gm-soundfont)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

perform
if grep -q '^R: *jingle' "$tune"; then
    keep_tail
    level=$jingle_level
else
    fold_tail
    level=$loop_level
fi
gain=$(gain_for "$level") || fail "came out silent"
run_sox "$work/cut.wav" -C 5 "$work/music.ogg" gain "$gain"
mkdir -p "$(dirname "$output")"
mv "$work/music.ogg" "$output"
