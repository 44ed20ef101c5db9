#!/usr/bin/env bash
# Installs the build into a fresh prefix as a packager would, then runs the
# installed game from another folder with an empty home: headless it plays a
# level, and in a window (when a virtual display can be made) it draws the
# first start's texts with the font installed beside it. The installed desktop
# entry and metainfo must pass their validators.
# Usage: install_check.sh BUILD_DIR WORK_DIR WINDOW_CHECK STARTUP_SCRIPT
set -euo pipefail
build=$(cd "$1" && pwd)
work=$2
checker=$3
startup=$4

if [[ -z "${HUNT_IN_XVFB:-}" ]] && command -v Xvfb >/dev/null; then
  export HUNT_IN_XVFB=1
  exec "$(dirname "$0")/../support/in_xvfb.sh" 1280x720 "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work/home" "$work/window-home" "$work/elsewhere"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
hunt="$prefix/bin/hunt"
app_id=com.huntgame.monsterhunt

for file in bin/hunt share/hunt/settings.toml share/hunt/levels.json share/hunt/guns.json \
            share/hunt/fonts/DejaVuSans.ttf share/hunt/fonts/DejaVuSans-LICENSE.txt \
            share/applications/$app_id.desktop share/icons/hicolor/scalable/apps/$app_id.svg \
            share/metainfo/$app_id.metainfo.xml share/man/man6/hunt.6 share/doc/hunt/LICENSE; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
else
  echo "desktop-file-validate missing (package desktop-file-utils)" >&2
  exit 1
fi
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

# Nothing of the caller's may help the installed game find its files.
# The first argument is the home folder to run with.
run_installed() {
  local home=$1
  shift
  (cd "$work/elsewhere" && env -i HOME="$home" PATH=/usr/bin:/bin ${DISPLAY:+DISPLAY=$DISPLAY} \
     ${XAUTHORITY:+XAUTHORITY=$XAUTHORITY} SDL_AUDIODRIVER=dummy "$hunt" "$@")
}

echo "== headless autoplay of one level"
run_installed "$work/home" --headless --autoplay --levels 1 --seed 1 >"$work/headless.log" 2>&1
grep -q "autoplay: started level 1" "$work/headless.log"
grep -q "autoplay: back in the menu after 1 level(s)" "$work/headless.log"
if grep -E "settings: file .* not found|cannot be read|json: (not found|is a folder)" "$work/headless.log"; then exit 1; fi
[[ -f "$work/home/.local/share/hunt/prefs.sqlite3" ]]

if [[ -z "${HUNT_IN_XVFB:-}" ]]; then
  echo "no Xvfb: the window run is skipped"
  exit 0
fi
echo "== the first start in a window, on a home of its own"
cp "$startup" "$work/startup.hunt"
run_installed "$work/window-home" --script "$work/startup.hunt" --seed 1 --screenshot "$work/startup.png" >"$work/window.log" 2>&1
grep -q "Window open" "$work/window.log"
if grep "The UI font" "$work/window.log"; then exit 1; fi
# The privacy panel's title and button texts.
"$checker" "$work/startup.png" 1280 720 ink:0.38,0.24,0.62,0.32 ink:0.55,0.68,0.70,0.74
