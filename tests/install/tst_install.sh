#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and tries what a desktop and man(1) find there: the
# file type of a table by its name in any letter case, the desktop file and the AppStream entry as
# their validators see them, the manual pages as man and lexgrog read them (and that they name every
# command and option the programs' --help lists), and bin/quillet, a link listed in
# install_manifest.txt, that runs the editor in its program folder.
# CTest passes the build tree and the install folders in QUILLET_* variables; exit status 77 means
# skipped: a tool it needs is missing (scripts/deps installs them all).
set -euo pipefail

for tool in update-mime-database xdg-mime mimetype desktop-file-validate appstreamcli man lexgrog; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$QUILLET_BUILD_DIR" --prefix "$prefix" >/dev/null

# bin/quillet: a relative link to the editor, listed in the manifest, that runs it.
link=$prefix/$QUILLET_BINDIR/quillet
editor=$prefix/$QUILLET_LIBDIR/quillet/quillet
[[ -L $link ]] || fail "$link is not a symbolic link"
[[ $(readlink "$link") != /* ]] || fail "$link points to an absolute path: $(readlink "$link")"
[[ $(readlink -f "$link") == "$(readlink -f "$editor")" ]] ||
  fail "$link leads to $(readlink -f "$link"), not to $editor"
grep -qxF "$link" "$QUILLET_BUILD_DIR/install_manifest.txt" ||
  fail "install_manifest.txt does not list $link"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$link" --version) || fail "$link --version failed"
[[ $version == "quillet $QUILLET_VERSION" ]] || fail "$link --version printed: $version"

# The user's help in each shipped language, beside the editor, where Help looks for it.
for name in README.txt README-fr.txt README-de.txt README-es.txt; do
  [[ -s $prefix/$QUILLET_LIBDIR/quillet/$name ]] || fail "$name is not installed beside the editor"
done

# The file type, as xdg-mime sees it outside any desktop session (its generic way, through the
# shared MIME database), with nothing but the prefix to read.
update-mime-database "$prefix/$QUILLET_DATADIR/mime" >/dev/null
for name in menu.txt.strings.bin MENU.TXT.STRINGS.BIN Menu.Txt.Strings.Bin; do
  cp "$prefix/$QUILLET_LIBDIR/quillet/quillet-en.txt.strings.bin" "$work/$name"
  type=$(env -i PATH="$PATH" HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_DATA_DIRS="$prefix/$QUILLET_DATADIR" xdg-mime query filetype "$work/$name") ||
    fail "xdg-mime query filetype $name failed"
  [[ $type == application/x-quillet-table ]] || fail "xdg-mime gives $name the type '$type'"
done

# The desktop file, and the AppStream entry checked with the desktop file it launches.
desktop=$prefix/$QUILLET_DATADIR/applications/quillet.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate found problems in $desktop"
grep -qx 'MimeType=application/x-quillet-table;' "$desktop" || fail "$desktop lacks the MimeType"
grep -qx 'Exec=quillet %f' "$desktop" || fail "$desktop does not pass the file to quillet"
metainfo=$prefix/$QUILLET_DATADIR/metainfo/$QUILLET_APP_ID.metainfo.xml
[[ -f $metainfo ]] || fail "$metainfo is missing"
grep -q "<release version=\"$QUILLET_VERSION\"" "$metainfo" ||
  fail "$metainfo does not name release $QUILLET_VERSION"
appstreamcli validate-tree --no-net --strict "$prefix" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli validate-tree found problems: $(cat "$work/appstream.txt")"

# Manual pages: rendered without a warning, indexed by lexgrog, and naming every command and
# option of the programs' own help.
for program in quillet quillet-tool; do
  page=$prefix/$QUILLET_MANDIR/man1/$program.1.gz
  [[ -f $page ]] || { fail "$page is missing"; continue; }
  lexgrog "$page" >/dev/null || fail "lexgrog cannot read the NAME section of $page"
  MANWIDTH=200 man --warnings -l "$page" >"$work/$program.txt" 2>"$work/$program.warnings" ||
    fail "man cannot render $page"
  [[ ! -s $work/$program.warnings ]] || fail "man warns about $page: $(cat "$work/$program.warnings")"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/$QUILLET_BINDIR/$program" --help) ||
    fail "$program --help failed"
  while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/$program.txt" ||
      fail "$program(1) lacks $option"
  done < <(grep -oE '(^|[][ ,|])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[][ ,|]//' | sort -u)
  while read -r command; do
    grep -qF -- "$program $command " "$work/$program.txt" ||
      fail "$program(1) lacks the command $command"
  done < <(sed -nE "s/^  $program ([a-z]+) .*/\1/p" <<<"$help")
done

[[ $failures -eq 0 ]] || exit 1
echo "installed into a scratch prefix and checked"
