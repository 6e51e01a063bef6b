#!/usr/bin/env bash
# Builds Kelvantrix for 64-bit Windows on Debian 12, as root: installs the cross compiler, Wine and NSIS,
# cross-builds zstd and Qt's base modules from Debian's own sources into a cache outside the clone (reused
# while the Qt version, the configure line, the patches and the compiler stay the same), and minizip (the
# reader of Quake III's pk3 files) beside them with Debian's MinGW zlib, cross-builds Kelvantrix and its tests, packs the zip and the installer, and runs every test program under Wine.
#
#   packaging/windows/build.sh [STEP...]
#
# Steps, in order: packages qt minizip kelvantrix zip installer tests installer_test (default: all of them).
# KELVANTRIX_WINDOWS_CACHE  the cache of the Windows Qt (default /var/cache/kelvantrix-windows)
# KELVANTRIX_WINDOWS_BUILD  the build folder (default build-windows in the clone)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${KELVANTRIX_WINDOWS_CACHE:-/var/cache/kelvantrix-windows}
build=${KELVANTRIX_WINDOWS_BUILD:-$repo/build-windows}
jobs=${KELVANTRIX_WINDOWS_JOBS:-$(nproc)}
target=x86_64-w64-mingw32

# The configure line of Qt for Windows: the base modules Kelvantrix uses, nothing else.
qt_configure=(-release -shared -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-opengl -no-feature-vulkan -no-feature-direct2d -qt-freetype -qt-zlib
    -qt-pcre -qt-libpng -qt-harfbuzz -feature-zstd)

log() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

step_started=0
begin() { step_started=$(date +%s); log "$1"; }
finish() { log "$1 took $(($(date +%s) - step_started)) s"; }

step_packages() {
    begin "Installing the cross compiler, Wine, NSIS and the host's Qt tools"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        build-essential cmake ninja-build dpkg-dev xz-utils zip unzip \
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
        libz-mingw-w64-dev libminizip-dev \
        qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
        wine wine64 nsis xvfb xauth fonts-dejavu-core
    finish "Installing packages"
}

# A source entry beside each of the machine's own Debian entries, so that apt-get source fetches from the
# same archive the packages came from.
write_source_entries() {
    local codename out=/etc/apt/sources.list.d/kelvantrix-windows-src.sources
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    {
        echo "# Written by Kelvantrix's packaging/windows/build.sh: source entries beside the binary ones."
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [ "$f" = "$out" ] && continue
            # deb822 stanzas of this release's suites, with their types swapped for deb-src.
            awk -v codename="$codename" '
                function flush() {
                    if (stanza != "" && isdeb && ours) print stanza "Types: deb-src\n"
                    stanza = ""; isdeb = 0; ours = 0
                }
                /^[[:space:]]*$/ { flush(); next }
                /^#/ { next }
                /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) isdeb = 1; next }
                /^Suites:/ {
                    for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) ours = 1
                }
                /^Enabled:[[:space:]]*no/ { isdeb = 0 }
                { stanza = stanza $0 "\n" }
                END { flush() }' "$f"
        done
    } >"$out.new"
    # One-line entries (sources.list) of this release become deb-src lines of the same archive.
    local lists
    lists=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk -v codename="$codename" '$1 == "deb" {
            for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) {
                $1 = "deb-src"; print; next } }' || true)
    if [ -n "$lists" ]; then
        echo "$lists" >/etc/apt/sources.list.d/kelvantrix-windows-src.list
    fi
    mv "$out.new" "$out"
}

qt_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }
zstd_version() { dpkg-query -W -f='${source:Version}' libzstd1; }

# What the Windows Qt is built from: a change to any of these builds it anew.
qt_key() {
    {
        echo "qt6-base $(qt_version)"
        echo "libzstd $(zstd_version)"
        echo "${qt_configure[*]}"
        cat "$here"/qt-patches/*.patch "$here/mingw-w64.cmake"
        "$target-g++-posix" --version | head -n1
        dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    } | sha256sum | cut -c1-16
}

qt_prefix() { echo "$cache/qt-$(qt_version | sed 's/[^A-Za-z0-9.]/_/g')-$(qt_key)"; }

# Debian's sources of the very versions installed on this machine: the host's Qt tools (moc, rcc, uic,
# lrelease) must be of the same Qt version as the Qt they build for.
fetch_sources() {
    write_source_entries
    apt-get update
    rm -rf "$cache/sources" && mkdir -p "$cache/sources"
    (cd "$cache/sources" && apt-get source --download-only "qt6-base=$(qt_version)" "libzstd=$(zstd_version)")
}

build_zstd() {
    local prefix=$1 work=$2
    tar -xf "$cache"/sources/libzstd_*.orig.tar.xz -C "$work"
    local src
    src=$(echo "$work"/zstd-*/)
    # Only Qt's resource decompression uses it: a static library without threads.
    cmake -S "$src/build/cmake" -B "$work/zstd-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_TESTS=OFF -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_STATIC=ON \
        -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF
    cmake --build "$work/zstd-build" -j "$jobs"
    cmake --install "$work/zstd-build"
}

build_qt() {
    local prefix=$1 work=$2
    tar -xf "$cache"/sources/qt6-base_*.orig.tar.xz -C "$work"
    local src
    src=$(echo "$work"/qtbase-everywhere-src-*/)
    tar -xf "$cache"/sources/qt6-base_*.debian.tar.xz -C "$work"
    # Debian's security fixes of this Qt version; its other patches are about Linux packaging.
    local p
    for p in $(grep -E '^cve-' "$work/debian/patches/series"); do
        patch -d "$src" -p1 --forward <"$work/debian/patches/$p"
    done
    for p in "$here"/qt-patches/*.patch; do
        patch -d "$src" -p1 --forward <"$p"
    done
    mkdir -p "$work/qt-build"
    (cd "$work/qt-build" && "$src/configure" -prefix "$prefix" "${qt_configure[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/qt-build" --parallel "$jobs"
    cmake --install "$work/qt-build"
}

step_qt() {
    local prefix
    prefix=$(qt_prefix)
    if [ -e "$prefix/.complete" ]; then
        log "Qt for Windows is in the cache: $prefix"
        return
    fi
    begin "Fetching the sources of Qt's base modules and zstd from Debian"
    fetch_sources
    finish "Fetching sources"
    local work="$cache/work"
    rm -rf "$work" "$prefix" && mkdir -p "$work"
    export KELVANTRIX_WINDOWS_PREFIX="$prefix"
    begin "Building zstd for Windows"
    build_zstd "$prefix" "$work"
    finish "Building zstd"
    begin "Building Qt for Windows into $prefix"
    build_qt "$prefix" "$work"
    finish "Building Qt"
    touch "$prefix/.complete"
    rm -rf "$work"
}

minizip_version() { dpkg-query -W -f='${source:Version}' libminizip-dev; }
# Where minizip for Windows is kept: a folder of its own, so that a change of it never builds Qt anew.
minizip_prefix() {
    local key
    key=$({
        echo "minizip $(minizip_version)"
        "$target-gcc-posix" --version | head -n1
        dpkg-query -W -f='${Version}\n' libz-mingw-w64-dev mingw-w64-x86-64-dev
    } | sha256sum | cut -c1-16)
    echo "$cache/minizip-$(minizip_version | sed 's/[^A-Za-z0-9.]/_/g')-$key"
}

# minizip from Debian's sources with Debian's patches, as a static library: zlib's own small zip reader and
# writer, built with MinGW's zlib (also static, so no DLL goes with the program).
step_minizip() {
    local prefix
    prefix=$(minizip_prefix)
    if [ -e "$prefix/.complete" ]; then
        log "minizip for Windows is in the cache: $prefix"
        return
    fi
    begin "Building minizip for Windows"
    write_source_entries
    apt-get update
    local work="$cache/minizip-work"
    rm -rf "$work" "$prefix" && mkdir -p "$work" "$prefix/include/minizip" "$prefix/lib"
    (cd "$work" && apt-get source --download-only "minizip=$(minizip_version)")
    tar -xf "$work"/minizip_*.orig.tar.* -C "$work"
    tar -xf "$work"/minizip_*.debian.tar.* -C "$work"
    local src="$work/minizip" p
    for p in $(grep -v '^[[:space:]]*$' "$work/debian/patches/series"); do
        patch -d "$src" -p1 --forward <"$work/debian/patches/$p"
    done
    local f
    for f in unzip ioapi iowin32 zip; do
        "$target-gcc-posix" -O2 -c "$src/$f.c" -o "$work/$f.o" -I/usr/$target/include
    done
    "$target-gcc-ar-posix" rcs "$prefix/lib/libminizip.a" "$work"/unzip.o "$work"/ioapi.o "$work"/iowin32.o "$work"/zip.o
    cp "$src"/unzip.h "$src"/zip.h "$src"/ioapi.h "$src"/iowin32.h "$prefix/include/minizip/"
    touch "$prefix/.complete"
    rm -rf "$work"
    finish "Building minizip"
}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

step_kelvantrix() {
    local prefix
    prefix=$(qt_prefix)
    [ -e "$prefix/.complete" ] || { echo "Qt for Windows is not built yet: run the step qt" >&2; exit 1; }
    local minizip
    minizip=$(minizip_prefix)
    [ -e "$minizip/.complete" ] || { echo "minizip for Windows is not built yet: run the step minizip" >&2; exit 1; }
    export KELVANTRIX_WINDOWS_PREFIX="$prefix" # the toolchain file looks for packages there
    begin "Building the skin painter for this machine"
    # The build runs it to paint the main window's picture, so it is built for the machine that builds.
    cmake -S "$repo" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${launcher[@]}"
    cmake --build "$build/host" --target kelvantrix_skin_render -j "$jobs"
    finish "Building the skin painter"
    begin "Cross-building Kelvantrix and its tests for Windows"
    cmake -S "$repo" -B "$build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DKELVANTRIX_SKIN_RENDER="$build/host/src/kelvantrix_skin_render" \
        -DMINIZIP_INCLUDE_DIR="$minizip/include/minizip" -DMINIZIP_LIBRARY="$minizip/lib/libminizip.a" \
        -DZLIB_INCLUDE_DIR=/usr/$target/include -DZLIB_LIBRARY=/usr/$target/lib/libz.a
    cmake --build "$build/windows" -j "$jobs"
    finish "Cross-building Kelvantrix"
}

# The folders Windows must search for Qt's and MinGW's DLLs when the tests run from the build.
runtime_folders() {
    echo "$(qt_prefix)/bin"
    dirname "$("$target-g++-posix" -print-file-name=libstdc++-6.dll)"
    dirname "$("$target-g++-posix" -print-file-name=libwinpthread-1.dll)"
}

version() { sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$repo/CMakeLists.txt" | head -n1; }

step_zip() {
    begin "Packing the zip"
    local prefix name dist
    prefix=$(qt_prefix)
    name="kelvantrix-$(version)-windows-x64"
    dist="$build/$name"
    rm -rf "$dist" "$build/$name.zip" && mkdir -p "$dist"
    cp "$build/windows/kelvantrix.exe" "$dist/"
    cp "$prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$dist/"
    local dll
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll; do
        cp "$("$target-g++-posix" -print-file-name=$dll)" "$dist/"
    done
    mkdir -p "$dist/plugins/platforms" "$dist/plugins/styles" "$dist/plugins/imageformats"
    cp "$prefix/plugins/platforms/qwindows.dll" "$dist/plugins/platforms/"
    cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$dist/plugins/styles/"
    cp "$prefix/plugins/imageformats/qico.dll" "$dist/plugins/imageformats/"
    "$target-strip" --strip-unneeded "$dist"/*.exe "$dist"/*.dll "$dist"/plugins/*/*.dll
    # Qt's own German texts (buttons of message boxes, the file dialogs) beside the program's, which
    # the program carries inside.
    mkdir -p "$dist/translations"
    cp /usr/share/qt6/translations/qtbase_de.qm "$dist/translations/"
    printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$dist/qt.conf"
    # The skin's font: the buttons' captions painted while the program runs (lit under the mouse,
    # pressed) are then in the font of the pictures painted when it was built. Windows has no DejaVu.
    mkdir -p "$dist/fonts"
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dist/fonts/"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$dist/fonts/DejaVu-license.txt"
    cp "$repo/resources/sets" "$dist/"
    cp -r "$repo/resources/help" "$dist/"
    cp "$repo/LICENSE" "$dist/LICENSE.txt"
    (cd "$build" && zip -q -r -9 "$name.zip" "$name")
    ls -l "$build/$name.zip"
    finish "Packing the zip"
}

# A Wine prefix of the build's own, so that the tests touch nothing of the machine's user. The tests
# run on Qt's offscreen platform, which on Windows finds fonts only in a folder named to it: the DejaVu
# fonts, the fonts the tests see on Debian.
wine_env() {
    export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    local folders=() f
    while read -r f; do folders+=("$(winepath -w "$f" 2>/dev/null || echo "Z:${f//\//\\}")"); done < <(runtime_folders)
    WINEPATH=$(IFS=';' && echo "${folders[*]}")
    export WINEPATH
    if [ ! -e "$WINEPREFIX/.kelvantrix-2" ]; then
        rm -rf "$WINEPREFIX"
        wineboot --init
        mkdir -p "$WINEPREFIX/drive_c/fonts"
        cp /usr/share/fonts/truetype/dejavu/DejaVu{Sans,Sans-Bold,SansMono,SansMono-Bold,Serif,Serif-Bold}.ttf \
            "$WINEPREFIX/drive_c/fonts/"
        # Wine hands no variable beginning with QT_ to a Windows program: set them in the prefix's registry.
        wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f
        wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\fonts' /f
        wineserver --wait
        touch "$WINEPREFIX/.kelvantrix-2"
    fi
}

# A private X display for the programs that run on the windows platform, as a player's do.
xvfb_pid=
start_display() {
    local number="$build/xvfb-display"
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    xvfb_pid=$!
    local i
    for i in $(seq 100); do
        [ -s "$number" ] && break
        sleep 0.1
    done
    [ -s "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$number")"
}
stop_display() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    unset DISPLAY
}
# A step that fails leaves no X server behind.
trap stop_display EXIT

# Qt's own German texts for the tests, found as the zip's qt.conf finds them beside the program: a
# qt.conf beside each test program names the Windows Qt and a folder of them.
test_qt_conf() {
    local translations="$build/windows/translations" folder prefix
    mkdir -p "$translations"
    cp /usr/share/qt6/translations/qtbase_de.qm "$translations/"
    prefix=$(winepath -w "$(qt_prefix)" | tr '\\' /)
    for folder in $(find "$build/windows" -maxdepth 2 -name '*.exe' -printf '%h\n' | sort -u); do
        printf '[Paths]\r\nPrefix = %s\r\nTranslations = %s\r\n' "$prefix" \
            "$(winepath -w "$translations" | tr '\\' /)" >"$folder/qt.conf"
    done
}

step_tests() {
    begin "Running the tests under Wine"
    # Wine takes its display when its session starts: the display first.
    start_display
    wine_env
    test_qt_conf
    local out="$build/wine-test-output" failed=() passed=0 skipped=0 t name rc
    rm -rf "$out" && mkdir -p "$out"
    for t in $(find "$build/windows" -maxdepth 2 -name 'tst_*.exe' | sort); do
        name=$(basename "$t" .exe)
        # A test's output reaches no pipe under Wine: each writes it to a file.
        rc=0
        (cd "$(dirname "$t")" && timeout 300 wine "$t" -o "$(winepath -w "$out/$name.txt")",txt \
            >/dev/null 2>&1) || rc=$?
        local totals
        totals=$(grep -a '^Totals:' "$out/$name.txt" 2>/dev/null || true)
        if [ "$rc" -ne 0 ] || [ -z "$totals" ]; then
            failed+=("$name")
            printf 'FAIL %-28s exit %s  %s\n' "$name" "$rc" "$totals"
            grep -a -A3 '^FAIL!' "$out/$name.txt" 2>/dev/null | head -n 40 || true
        elif echo "$totals" | grep -q ' 0 passed, 0 failed'; then
            skipped=$((skipped + 1))
            printf 'SKIP %-28s %s\n' "$name" "$(grep -a -m1 '^SKIP' "$out/$name.txt")"
        else
            passed=$((passed + 1))
            printf 'PASS %-28s %s\n' "$name" "$totals"
        fi
    done
    wineserver --kill || true
    stop_display
    echo "Under Wine: $passed test programs passed, $skipped skipped, ${#failed[@]} failed ${failed[*]}"
    finish "Running the tests under Wine"
    [ ${#failed[@]} -eq 0 ]
}

step_installer() {
    begin "Making the installer"
    local name dist lists
    name="kelvantrix-$(version)-windows-x64"
    dist="$build/$name"
    lists="$build/installer"
    rm -rf "$lists" && mkdir -p "$lists"
    # What the installer puts where, and what its uninstaller takes away again (folders last, deepest first).
    local f d
    {
        (cd "$dist" && find . -type d | sort) | while read -r d; do
            d=${d#.}
            echo "SetOutPath \"\$INSTDIR${d//\//\\}\""
            find "$dist$d" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$f\""; done
        done
        echo 'SetOutPath "$INSTDIR"'
    } >"$lists/files.nsh"
    {
        (cd "$dist" && find . -type f | sort) | while read -r f; do
            f=${f#./}
            echo "Delete \"\$INSTDIR\\${f//\//\\}\""
        done
        (cd "$dist" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
            d=${d#./}
            echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
        done
    } >"$lists/uninstall-files.nsh"
    makensis -V2 -DVERSION="$(version)" -DDIST="$dist" -DLISTS="$lists" -DOUTFILE="$build/$name-setup.exe" \
        "$here/kelvantrix.nsi"
    ls -l "$build/$name-setup.exe"
    finish "Making the installer"
}

# Installs silently into a fresh Wine prefix, as on a player's machine (none of the tests' settings),
# starts the installed program on the windows platform in a private X display, uninstalls, and checks
# that nothing of it is left.
step_installer_test() {
    begin "Installing, starting and uninstalling under Wine"
    export WINEPREFIX="$build/wine-install" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset WINEPATH
    rm -rf "$WINEPREFIX"
    start_display
    wineboot --init && wineserver --wait
    local name setup folder drive
    name="kelvantrix-$(version)-windows-x64"
    setup="$build/$name-setup.exe"
    drive="$WINEPREFIX/drive_c"
    folder="$drive/Program Files/Kelvantrix"
    wine "$setup" /S && wineserver --wait
    local missing=0 f
    while read -r f; do
        [ -f "$folder/$f" ] || { echo "not installed: $f"; missing=1; }
    done < <(cd "$build/$name" && find . -type f | sed 's#^\./##')
    [ -f "$folder/uninstall.exe" ] || { echo "no uninstaller"; missing=1; }
    [ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvantrix.lnk" ] ||
        { echo "no Start-menu entry"; missing=1; }
    wine reg query 'HKLM\Software\Classes\Kelvantrix.Setup\shell\open\command' /ve | grep -q 'kelvantrix.exe' ||
        { echo "the .kx file type is not registered"; missing=1; }
    [ "$missing" -eq 0 ]
    # Started, the program runs until it is closed: still running after a while means it came up.
    local rc=0
    timeout 20 wine "$folder/kelvantrix.exe" >/dev/null 2>&1 || rc=$?
    wineserver --kill || true
    [ "$rc" -eq 124 ] || { echo "the installed program ended at once (exit $rc)"; exit 1; }
    wine "$folder/uninstall.exe" /S && wineserver --wait
    sleep 2 && wineserver --wait
    local left=0
    [ ! -e "$folder" ] || { echo "left behind:"; find "$folder"; left=1; }
    [ ! -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvantrix.lnk" ] ||
        { echo "the Start-menu entry is left"; left=1; }
    ! wine reg query 'HKLM\Software\Classes\Kelvantrix.Setup' >/dev/null 2>&1 ||
        { echo "the file type is left"; left=1; }
    wineserver --kill || true
    stop_display
    [ "$left" -eq 0 ]
    finish "Installing, starting and uninstalling under Wine"
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(packages qt minizip kelvantrix zip installer tests installer_test)
started=$(date +%s)
for s in "${steps[@]}"; do
    "step_$s"
done
log "All done in $(($(date +%s) - started)) s"
