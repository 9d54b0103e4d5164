#!/usr/bin/env bash
# Makes the fuzzing seeds and the test root they are signed under: small MP4s (H.264 and H.265,
# 64x48, two frames a second), signed exports of both hashing cases (signed to the end of the
# file, and signed again so the first signature covers a range), one export issued under
# another root, and a HEIF image with a thumbnail. The root's private key lives only in a
# temporary folder.
#
# Usage: tests/fuzz/make_corpus.sh BUILD_DIR   (a build that holds make_secured_export)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tool=${1:?usage: $0 BUILD_DIR}/tests/tools/secured_export/make_secured_export
[[ -x $tool ]] || { echo "$tool not found: build the target make_secured_export first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=$here/corpus

video() {  # codec, output, further ffmpeg options
  ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=2 -t 1 -c:v "$1" -g 2 -pix_fmt yuv420p "${@:3}" "$2"
}
video libx264 "$work/h264.mp4"
video libx265 "$work/h265.mp4" -tag:v hvc1 -x265-params log-level=none

export_of() {  # output name, further make_secured_export options
  "$tool" --input "$work/h264.mp4" --output "$corpus/$1" --root-cert "$here/root.pem" --root-key "$work/root.key" \
    --device-id VMC4030A1B2C3 --ref 1704067200000:0 --ref 1704067205000:500 \
    --zone 1704067200000:3600 --zone 1704070800000:7200 "${@:2}" >/dev/null
}

rm -f "$corpus"/*
export_of verified-signed-to-end.mp4
export_of verified-signed-range.mp4 --resign
export_of tampered-other-root.mp4 --cert wrong-issuer
cp "$work/h264.mp4" "$corpus/unsigned-plain-h264.mp4"
cp "$work/h265.mp4" "$corpus/unsigned-plain-h265.mp4"

ffmpeg -v error -y -f lavfi -i testsrc=size=64x64 -frames:v 1 "$work/picture.png"
heif-enc --quality 30 -t 16 "$work/picture.png" -o "$corpus/unsigned-image-with-thumbnail.heic" >/dev/null
ls -l "$corpus"
