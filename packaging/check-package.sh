#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and uses it as
# an administrator's machine would: every program answers --help from there, one draws a
# picture, and every file the package holds is one that something uses.
#   packaging/check-package.sh BUILD_DIR PROGRAM...
# (CTest runs it as the test "package"; lintian, when it is installed, must find no error.)
set -euo pipefail
build=$(cd "$1" && pwd)  # absolute: the programs run from a folder of their own
shift
programs=("$@")
id_prefix=cz.mathsuite
out="$build/package-test"
rm -rf "$out" && mkdir -p "$out"
fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $out"
deb=${debs[0]}
root="$out/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$out/files"

# What the package promises: the fonts the programs ask for by name, Qt from dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-dejavu-core fonts-dejavu-extra libqt6widgets6; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# Every file must be accounted for; each check below ticks off the files it used.
used="$out/used"
: >"$used"
use() { [ -e "$root$1" ] || fail "missing $1"; echo "$1" >>"$used"; }

apps=/usr/share/applications
for program in "${programs[@]}" mathsuite; do
  use "/usr/bin/$program"
  use "/usr/share/man/man1/$program.1.gz"
  zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q "^\.SH OPTIONS" || fail "$program.1 has no OPTIONS"
  entry="$apps/$id_prefix.$program.desktop"
  use "$entry"
  exec_name=$(sed -n 's/^Exec=//p' "$root$entry")
  icon=$(sed -n 's/^Icon=//p' "$root$entry")
  [ "$exec_name" = "$program" ] || fail "$entry starts '$exec_name'"
  use "/usr/bin/$exec_name"
  [ "$icon" = "$id_prefix.$program" ] || fail "$entry shows icon '$icon'"
  use "/usr/share/icons/hicolor/scalable/apps/$icon.svg"
  # --help from the unpacked root, with the libraries of this machine.
  run=(env QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program")
  help=$("${run[@]}" --help) || fail "$program --help failed"
  grep -q "^Usage: $program " <<<"$help" || fail "$program --help: no usage line"
  # The translations and help pages are compiled in: the Czech and English texts differ, and
  # the "?" button (where the panel has one) shows a page. (The launcher takes its language
  # from its own window, not from --language.)
  if [ "$program" != mathsuite ]; then
    czech=$(cd "$out" && "${run[@]}" --language cs --print-texts) || fail "$program in Czech"
    english=$(cd "$out" && "${run[@]}" --language en --print-texts) || fail "$program in English"
    [ "$czech" != "$english" ] || fail "$program: no translation"
  fi
  if grep -q "^  HelpButton " <<<"$help"; then
    page=$(cd "$out" && "${run[@]}" --language cs --click HelpButton --print HelpText) || fail "$program's help"
    [ "${#page}" -gt 500 ] || fail "$program: no help page ($page)"
  fi
done

metainfo=/usr/share/metainfo/$id_prefix.mathsuite.metainfo.xml
use "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id_prefix.mathsuite.desktop</launchable>" "$root$metainfo" \
  || fail "the metainfo does not launch the launcher's entry"
for program in "${programs[@]}" mathsuite; do
  grep -q "<binary>$program</binary>" "$root$metainfo" || fail "the metainfo does not name $program"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root$metainfo" >"$out/appstream.log" 2>&1 || { cat "$out/appstream.log"; fail "appstreamcli"; }
fi
use /usr/share/doc/mathsuite/copyright
use /usr/share/doc/mathsuite/changelog.gz

# One picture drawn by the installed program, in a folder of its own.
picture="$out/sine.bmp"
(cd "$out" && QT_QPA_PLATFORM=offscreen "$root/usr/bin/curveplot" --no-wait --language cs \
   --set EditFce='sin(x)' --click ButtonF --save-plane "$picture" >/dev/null) || fail "curveplot's picture"
[ "$(head -c 2 "$picture")" = BM ] && [ "$(stat -c %s "$picture")" -gt 100000 ] || fail "no picture in $picture"

unused=$(sort -u "$used" | comm -23 "$out/files" -)
[ -z "$unused" ] || fail "files no check uses: $unused"

# No path of the build machine inside the package.
for path in "$(cd "$build" && pwd)" "$(cd "$(dirname "$0")/.." && pwd)"; do
  found=$(grep -rlF "$path" "$root" | head -3) || true
  [ -z "$found" ] || fail "the build's paths in $found"
done

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
  cat "$out/lintian.log"
  ! grep -q '^E: ' "$out/lintian.log" || fail "lintian reports errors"
fi
echo "package: $(basename "$deb"): $(wc -l <"$out/files") files, all used; ${#programs[@]} programs and the launcher run"
