# The Debian package that scripts/package builds with CPack (cpack --preset package): everything
# the install rules put in place, under /usr, with its library dependencies worked out by
# dpkg-shlibdeps. Desktops pick up the file type, the launcher and the icon through the triggers of
# shared-mime-info, desktop-file-utils and the icon cache, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Quillet maintainers")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet is a fast, safe editor for string tables: ordered lists of key and value texts kept in
.txt.strings.bin files, such as the interface texts of a program. Open a table, browse and edit
its entries, search, sort, drop repeated keys, merge a second table, exchange entries with a
UTF-16 text file, and save; every save is atomic.
The command-line tool quillet-tool does the same without a window, for batch jobs, continuous
integration and readable git diffs.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillet maintainers <maintainers@quillet.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships programs without their symbol tables.
set(CPACK_STRIP_FILES ON)
# Qt loads the SVG icon's plugin and its own translations at run time, so no library dependency
# names them; without the plugin the window falls back to the PNG icon, without the translations
# Qt's own buttons and file requester views stay in English. Spelling finds the dictionaries where
# the system keeps them and skips a language it has none for, so they are recommended, not needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6svg6, qt6-translations-l10n, hunspell-en-us, hunspell-fr, hunspell-de-de, hunspell-es")
include(CPack)
