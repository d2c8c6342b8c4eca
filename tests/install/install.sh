#!/usr/bin/env bash
# The game as a player installs it, checked from outside the source folder:
#   install.sh BUILD_DIR destdir   `cmake --install` into a temporary DESTDIR
#   install.sh BUILD_DIR deb       the .deb that `make package` makes, unpacked into a temporary root
# Either way the desktop entry and the metainfo validate, the icons are there, and the
# installed tarvessa-play boots from / with no --assets to the lobby.
set -u
build=$(cd "$1" && pwd)
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

root=$work/root
case $mode in
  destdir)
    DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
      { cat "$work/install.log"; exit 1; }
    ;;
  deb)
    (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
    deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || { echo "no .deb made"; cat "$work/cpack.log"; exit 1; }
    echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
    dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends):'
    dpkg-deb --field "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL"
    dpkg-deb -x "$deb" "$root" || exit 1
    ;;
  *) echo "usage: install.sh BUILD_DIR destdir|deb"; exit 2 ;;
esac

share=$root/usr/share
for f in bin/tarvessa bin/tarvessa-play bin/tarvessa-lint bin/tarvessa-shot \
         share/tarvessa-mirelow/assets/scenes/Boot.json share/tarvessa-mirelow/assets/fonts/NanumGothic.ttf \
         share/tarvessa-mirelow/assets/fonts/OFL.txt \
         share/icons/hicolor/scalable/apps/org.tarvessa.Mirelow.svg \
         share/icons/hicolor/48x48/apps/org.tarvessa.Mirelow.png share/icons/hicolor/256x256/apps/org.tarvessa.Mirelow.png; do
  [ -e "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
desktop-file-validate "$share/applications/org.tarvessa.Mirelow.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/org.tarvessa.Mirelow.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the metainfo does not validate"; }

# Booted from /, nowhere near the source folder, with no --assets: it finds its own.
out=$(cd / && "$root/usr/bin/tarvessa-play" --boot --frames 600 --trace --data "$work/data" 2>&1)
code=$?
[ "$code" = 0 ] || fail "the installed tarvessa-play --boot exited $code: $(grep -m3 error <<<"$out")"
grep -q '^end scenes.* Lobby' <<<"$out" || fail "the installed game did not reach the lobby: $(tail -n3 <<<"$out")"
grep -q '^error' <<<"$out" && fail "the installed game printed error lines: $(grep -m3 '^error' <<<"$out")"
(cd / && "$root/usr/bin/tarvessa-lint" >"$work/lint.log" 2>&1) || { tail -n3 "$work/lint.log"; fail "the installed assets do not pass the lint"; }
exit $status
