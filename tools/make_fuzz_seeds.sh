#!/bin/bash
# Makes the seed inputs of the fuzzers (tests/fuzz/seeds/<target>/) from the
# program's own content: small cut-downs of its sounds, pictures and
# compiled catalogue, each well under 4 KB, so that the fuzzers begin from
# files that are read through to the end.
#   tools/make_fuzz_seeds.sh
# Needs ImageMagick and Python 3 (standard library only).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds="$root/tests/fuzz/seeds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$seeds"
mkdir -p "$seeds/wave" "$seeds/image" "$seeds/catalogue"

# Pictures: a progressive one as it is, and small baseline, grayscale and
# restart-marker forms of a species picture and the backdrop.
cp "$root/content/pictures/correct_square.jpg" "$seeds/image/progressive.jpg"
convert "$root/content/species/fisch01.jpg" -resize 48x -strip -interlace none -quality 75 \
  "$seeds/image/baseline.jpg"
convert "$root/content/species/fisch01.jpg" -resize 48x -strip -interlace none -quality 75 \
  -colorspace Gray "$seeds/image/grayscale.jpg"
convert "$root/content/pictures/backdrop.jpg" -resize 32x -strip -interlace JPEG -quality 80 \
  -sampling-factor 1x1 -define jpeg:restart-interval=1 "$seeds/image/restarts.jpg"

python3 "$root/tools/make_catalogue.py" --source "$root/content/catalogue" --out "$work" >/dev/null
python3 - "$root" "$seeds" "$work/catalogue.bin" "$work/catalogue_blocks.h" <<'PY'
import re
import struct
import sys

root, seeds, catalogue_path, blocks_path = sys.argv[1:]

def wave(samples, channels, rate, bits, fmt_extra=b""):
    align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits) + fmt_extra
    fmt_chunk = b"fmt " + struct.pack("<I", len(fmt)) + fmt + (b"\0" if len(fmt) % 2 else b"")
    data_chunk = b"data" + struct.pack("<I", len(samples)) + samples
    body = b"WAVE" + fmt_chunk + data_chunk
    return b"RIFF" + struct.pack("<I", len(body)) + body

def samples_of(name, offset_frames, frames, align):
    data = open(f"{root}/content/sounds/{name}", "rb").read()[44:]
    return data[offset_frames * align:(offset_frames + frames) * align]

voice = samples_of("correct.wav", 4000, 200, 2)
music = samples_of("background.wav", 20000, 100, 4)
voice8 = bytes(((struct.unpack_from("<h", voice, i)[0] >> 8) + 128) for i in range(0, len(voice), 2))
music8 = bytes(((struct.unpack_from("<h", music, i)[0] >> 8) + 128) for i in range(0, len(music), 2))
seeds_wave = {
    "mono16.wav": wave(voice, 1, 16000, 16),
    "stereo16.wav": wave(music, 2, 32000, 16),
    "mono8.wav": wave(voice8, 1, 16000, 8),
    # A format chunk with the two-byte extension field some writers add.
    "stereo8_fmt18.wav": wave(music8, 2, 32000, 8, b"\0\0"),
}
for name, content in seeds_wave.items():
    open(f"{seeds}/wave/{name}", "wb").write(content)

catalogue = open(catalogue_path, "rb").read()
starts = [int(n) for n in re.search(r"\{([^}]*)\}", open(blocks_path).read()).group(1).split(",")]
blocks = starts[:-1]
# For the loader's first pass (the real block table): the catalogue's head.
open(f"{seeds}/catalogue/head.bin", "wb").write(catalogue[:2048])
# For its second pass (block starts from the input): the tasks and the choice
# lists at their own starts; the species read from the tasks' start, the
# question blocks from the data's last byte, its end and past it.
tasks = blocks[7]
tail = catalogue[tasks:]
own = [b - tasks for b in blocks]
own[:7] = [len(tail), len(tail), 0xFFFF, 0xFFFE, len(tail) - 1, 0, 0]
open(f"{seeds}/catalogue/tail.bin", "wb").write(struct.pack("<23H", *own) + tail)
PY
ls -l "$seeds"/*
