#!/usr/bin/env bash
# Makes the demonstration files that `scripts/run.sh --demo` opens, in OUTPUT_FOLDER:
#   verified.mp4  a signed export of a minute: two recorded stretches of 30 s with 20 s between
#                 them, across the change from winter to summer time (UTC+1 to UTC+2)
#   tampered.mp4  the same export with one byte of the picture data changed
#   unsigned.mp4  the same recording as a plain MP4, without any signature
# The export is signed with the signing test tool under the root in ROOT_FOLDER (root.pem and
# root.key: the build's development root), so that the build's player verifies it.
#
# Usage: make_demo_exports.sh SIGNING_TOOL ROOT_FOLDER OUTPUT_FOLDER
set -euo pipefail

if (($# != 3)); then
  echo "Usage: $0 SIGNING_TOOL ROOT_FOLDER OUTPUT_FOLDER" >&2
  exit 2
fi
tool=$1 root=$2 output=$3

# Without its key the signing tool would make a new root and write it over root.pem.
for file in "$root/root.pem" "$root/root.key"; do
  if [[ ! -f $file ]]; then
    echo "$0: $file is missing: the demonstration is signed under the build's development root" >&2
    exit 1
  fi
done

# Everything is made in a fresh folder that replaces the output folder at the end, so that an
# interrupted run leaves no half-made set behind.
work="$output.making-$$"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

ffmpeg -nostdin -loglevel error -y \
  -f lavfi -i testsrc2=size=1280x720:rate=25:duration=60 \
  -f lavfi -i sine=frequency=440:duration=60 \
  -c:v libx264 -preset veryfast -crf 26 -g 25 -pix_fmt yuv420p -c:a aac -shortest \
  "$work/unsigned.mp4"

# 2024-03-31 00:59:20 UTC; the clocks went from UTC+1 to UTC+2 at 01:00:00 UTC that night.
start=1711846760000
summer_time=1711846800000
"$tool" --input "$work/unsigned.mp4" --output "$work/verified.mp4" \
  --root-cert "$root/root.pem" --root-key "$root/root.key" \
  --device-id VEMO-DEMO-0001 --camera "Front door" \
  --ref "$start:0" --ref "$((start + 30000)):30000" \
  --ref "$((start + 50000)):30000" --ref "$((start + 80000)):60000" \
  --zone "$start:3600" --zone "$summer_time:7200" >/dev/null

# Inverts the byte in the middle of the file, which lies in the picture data.
cp "$work/verified.mp4" "$work/tampered.mp4"
size=$(stat -c %s "$work/tampered.mp4")
middle=$((size / 2))
byte=$(od -An -tu1 -j "$middle" -N1 "$work/tampered.mp4" | tr -d ' ')
printf "\\$(printf '%03o' $((byte ^ 255)))" | dd of="$work/tampered.mp4" bs=1 seek="$middle" conv=notrunc status=none

rm -rf "$output"
mv "$work" "$output"
trap - EXIT
