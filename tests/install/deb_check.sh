#!/usr/bin/env bash
# Makes the Debian package from a build and checks it: its dependencies name
# the libraries the game links and the certificates HTTPS needs, and it holds
# the game's files. With --install (CI, as root) it is installed with dpkg,
# `hunt --version` must answer, and it is removed again.
# Usage: deb_check.sh BUILD_DIR WORK_DIR [--install]
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
install=${3:-}

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >cpack.log)
deb=$(ls "$work"/hunt_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in ca-certificates libsdl2 libbullet libsqlite3 libcurl libepoxy libpng libjpeg; do
  [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed" >&2; exit 1; }
done
dpkg-deb -c "$deb" >"$work/contents.txt"
for file in ./usr/bin/hunt ./usr/share/hunt/settings.toml ./usr/share/hunt/fonts/DejaVuSans.ttf \
            ./usr/share/applications/com.huntgame.monsterhunt.desktop ./usr/share/man/man6/hunt.6; do
  grep -q " $file\$" "$work/contents.txt" || { echo "the package lacks $file" >&2; exit 1; }
done

[[ $install == --install ]] || exit 0
if [[ $(id -u) -ne 0 ]]; then
  echo "installing the package needs root; skipped"
  exit 0
fi
dpkg -i "$deb"
trap 'dpkg -r hunt >/dev/null' EXIT
version=$(dpkg-deb -f "$deb" Version)
answer=$(/usr/bin/hunt --version 2>&1 || true)
echo "hunt --version: $answer"
[[ $answer == *"$version"* ]] || { echo "hunt --version does not give $version" >&2; exit 1; }
(cd /tmp && HOME=$work/home /usr/bin/hunt --headless --autoplay --levels 1 --seed 1 --log-level warning)
