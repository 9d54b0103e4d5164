#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the player needs.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # libraries
  libssl-dev libsqlitecpp-dev libsqlite3-dev libspdlog-dev libfmt-dev libboost-dev
  qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev qt6-multimedia-dev qt6-5compat-dev qt6-svg-dev
  qt6-l10n-tools qt6-tools-dev libqt6svg6-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs qml6-module-qtquick-window qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtcore
  qml6-module-qtmultimedia qml6-module-qt5compat-graphicaleffects qml6-module-qttest
  qml6-module-qt-labs-folderlistmodel
  # playback (GStreamer back end of Qt Multimedia; its headers let the player bound the threads
  # of the video decoders)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  libgstreamer1.0-dev
  # assets made at build time
  fonts-roboto-unhinted python3-fonttools
  # tests and tools
  googletest libgtest-dev libx11-dev ffmpeg openssl xvfb xauth openbox xdotool libgl1-mesa-dri libheif-examples
  clang libclang-rt-14-dev
  # keyboard layouts: the Latin key of a physical key (xkbcommon); the window tests switch layouts
  # and press physical keys (setxkbmap, XTest) and check that the window manager runs (xprop)
  libxkbcommon-dev libxkbcommon-x11-dev xkb-data x11-xkb-utils libxtst-dev x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
