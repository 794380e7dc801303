#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack, as scripts/package does from its own
# Release tree, unpacks it into a scratch root with dpkg-deb and checks what it holds, its control
# fields, and that the installed programs run: quillet-tool, and the editor through bin/quillet.
# CTest passes the build tree, cpack and the version in QUILLET_* variables; exit status 77 means
# skipped: a tool it needs is missing (scripts/deps installs them all).
set -euo pipefail

for tool in dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$QUILLET_CPACK" --config "$QUILLET_BUILD_DIR/CPackConfig.cmake" -B "$work/package" >/dev/null
packages=("$work"/package/*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { echo "FAIL: no single .deb was made" >&2; exit 1; }
package=${packages[0]}

[[ $(dpkg-deb -f "$package" Package) == quillet ]] || fail "the package is not named quillet"
[[ $(dpkg-deb -f "$package" Version) == "$QUILLET_VERSION" ]] ||
  fail "the package's version is $(dpkg-deb -f "$package" Version), not $QUILLET_VERSION"
for field in Maintainer Section Description; do
  [[ -n $(dpkg-deb -f "$package" "$field") ]] || fail "the package has no $field"
done
# dpkg-shlibdeps worked out the libraries the programs link.
depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libhunspell-1.7-0 libxlsxwriter4 libminizip1; do
  [[ "$depends," == *"$library "* || "$depends," == *"$library,"* ]] ||
    fail "Depends lacks $library: $depends"
done
# Qt's own texts in the user's language come from Debian's Qt translations.
[[ $(dpkg-deb -f "$package" Recommends) == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks qt6-translations-l10n: $(dpkg-deb -f "$package" Recommends)"
# Spelling needs a dictionary of the table's language; the four the editor speaks come recommended.
for dictionary in hunspell-en-us hunspell-fr hunspell-de-de hunspell-es; do
  [[ $(dpkg-deb -f "$package" Recommends) == *"$dictionary"* ]] ||
    fail "Recommends lacks $dictionary: $(dpkg-deb -f "$package" Recommends)"
done

root=$work/root
dpkg-deb -x "$package" "$root"
for file in bin/quillet-tool lib/quillet/quillet lib/quillet/README.txt \
  lib/quillet/README-fr.txt lib/quillet/README-de.txt lib/quillet/README-es.txt \
  lib/quillet/quillet-en.txt.strings.bin lib/quillet/quillet-fr.txt.strings.bin \
  lib/quillet/quillet-de.txt.strings.bin lib/quillet/quillet-es.txt.strings.bin \
  share/applications/quillet.desktop \
  share/icons/hicolor/scalable/apps/quillet.svg share/icons/hicolor/256x256/apps/quillet.png \
  share/mime/packages/quillet.xml "share/metainfo/$QUILLET_APP_ID.metainfo.xml" \
  share/man/man1/quillet.1.gz share/man/man1/quillet-tool.1.gz; do
  [[ -f $root/usr/$file ]] || fail "the package lacks /usr/$file"
done
[[ -L $root/usr/bin/quillet ]] || fail "/usr/bin/quillet in the package is not a link"
# That name is left to the administrator: shipped, it would stand in for English wherever the
# user's language has no catalogue, and each upgrade would overwrite an administrator's own.
[[ ! -e $root/usr/lib/quillet/quillet.txt.strings.bin ]] ||
  fail "the package ships the administrator's /usr/lib/quillet/quillet.txt.strings.bin"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1 || echo "(exit status $?)"
}
output=$(run "$root/usr/bin/quillet-tool" --version)
[[ $output == "quillet-tool $QUILLET_VERSION" ]] || fail "quillet-tool --version printed: $output"
output=$(run "$root/usr/bin/quillet" --version)
[[ $output == "quillet $QUILLET_VERSION" ]] || fail "quillet --version printed: $output"

[[ $failures -eq 0 ]] || exit 1
echo "built, unpacked and checked $(basename "$package")"
