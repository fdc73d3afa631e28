#!/bin/sh
# Renders an ABC score to Ogg Vorbis: render_sound.sh IN.abc OUT.ogg
# A score with a line "% loop: N beats" is a tune. It is cut to exactly that many beats of its Q: field, and what rings
# on past the end is folded over the beginning, so that it repeats without a seam. Any other score is a short sound.
set -eu

score=$1
output=$2
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
rate=32000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi succeeds whatever it finds, so a bar of the wrong length shows only in what it prints.
abc2midi "$score" -o "$work/score.mid" >"$work/log"
if grep -E 'Error|Warning' "$work/log" >&2; then
  echo "$score: the score has faults" >&2
  exit 1
fi
fluidsynth -q -n -i -g 0.5 -r $rate -O float -T raw -F "$work/played.raw" \
  -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.6 "$soundfont" "$work/score.mid"
sox -V1 -t f32 -r $rate -c 2 "$work/played.raw" "$work/played.wav"

beats=$(sed -n 's/^% loop: \([0-9]*\) beats$/\1/p' "$score")
if [ -n "$beats" ]; then
  tempo=$(sed -n 's/^Q:.*=//p' "$score")
  samples=$((beats * 60 * rate / tempo))
  sox -V1 "$work/played.wav" "$work/body.wav" trim 0 ${samples}s
  sox -V1 "$work/played.wav" "$work/tail.wav" trim ${samples}s 3 fade t 0 -0 1
  sox -V1 -m "$work/body.wav" "$work/tail.wav" -C 4 "$work/sound.ogg" norm -2
else
  sox -V1 "$work/played.wav" -C 4 "$work/sound.ogg" remix - norm -2 \
    reverse silence 1 0.005 -44d fade t 0.03 reverse
fi
mkdir -p "$(dirname "$output")"
mv "$work/sound.ogg" "$output"
