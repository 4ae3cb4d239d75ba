#!/usr/bin/env bash
# Installs into a fresh prefix and plays the installed game headless: it must find its content
# under share/gunfront by itself, and the desktop files must be in place and valid.
set -uo pipefail
build="$1"; prefix="$2"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
id=com.gunfront.game
for f in bin/gunfront share/gunfront/project.json share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man6/gunfront.6 \
         share/gunfront/fonts/DejaVuSans.ttf share/gunfront/fonts/DejaVuSans.copyright; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || { echo "desktop entry invalid"; exit 1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; echo "metainfo invalid"; exit 1; }
grep -q "headless" "$prefix/share/man/man6/gunfront.6" || { echo "man page lacks the flags"; exit 1; }

out=$(cd / && "$prefix/bin/gunfront" --headless --frames 30 --data-dir "$prefix/data" 2>&1)
code=$?
[ "$code" -eq 0 ] || { echo "installed game exited $code: $out"; exit 1; }
grep -q "content from $prefix/share/gunfront" <<<"$out" || { echo "content not taken from the prefix: $out"; exit 1; }
! grep -qE "warning:|error:" <<<"$out" || { echo "installed run logged problems: $out"; exit 1; }

# A window draws its text with the font installed beside the content; without it (or with a
# damaged one) the game says so in one line and exits 1, rather than show menus with no text.
window=(env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_CONFIG_HOME="$prefix/config" ASAN_OPTIONS=detect_leaks=0)
out=$(cd / && "${window[@]}" "$prefix/bin/gunfront" --frames 5 --data-dir "$prefix/data" 2>&1) ||
  { echo "installed game in a window: $out"; exit 1; }
! grep -qE "warning:|error:" <<<"$out" || { echo "installed windowed run logged problems: $out"; exit 1; }
font="$prefix/share/gunfront/fonts/DejaVuSans.ttf"
mv "$font" "$font.away"
for damage in missing damaged; do
  [ "$damage" = damaged ] && echo "not a font" > "$font"
  out=$(cd / && "${window[@]}" "$prefix/bin/gunfront" --frames 5 --data-dir "$prefix/data" 2>&1); code=$?
  [ "$code" -eq 1 ] && [ "$(grep -c "error: no usable UI font: $font" <<<"$out")" -eq 1 ] ||
    { echo "a $damage font: exit $code: $out"; exit 1; }
done
echo "installed game runs: ok"
