# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./run-tests: install what the build needs, then build.
# Sourced, not run.

SORVANE_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build and the tests use (the FUSE disks of the kill table: exFAT, NTFS, FAT32);
# the Windows build (cross compiler, wine);
# the packages (NSIS, CPack's dpkg-shlibdeps, the desktop entry and metainfo checks,
# lintian); a private session bus for the file-manager call's test, and xdg-utils and gio for its
# check of how a desktop without a file manager picks the opener of folders;
# a virtual display and screen grabs for looking at the window; lupdate and lrelease with their CMake
# support, and Qt's own translations; fonts for Chinese, Japanese and Korean, which the layout test
# measures the window in.
SORVANE_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev
                  qt6-translations-l10n libexiv2-dev libheif-dev
                  fonts-dejavu-core fonts-noto-cjk e2fsprogs util-linux exfat-fuse exfatprogs ntfs-3g fusefat dosfstools
                  g++-mingw-w64-x86-64-posix qt6-base-dev-tools wine wine64 xz-utils
                  nsis dpkg-dev appstream desktop-file-utils lintian dbus-daemon
                  xvfb xauth imagemagick xdotool ccache xdg-utils libglib2.0-bin
                  locales) # the installer's check on a German system makes its locale

# Every tree (normal, sanitizers, Windows) and every clone share one compiler cache;
# paths below the checkout are hashed relative to it, so a fresh clone hits it too.
export CCACHE_BASEDIR="$SORVANE_TOP"
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache

sorvane_missing_packages() {
  local missing=() p
  for p in "${SORVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]}"
}

sorvane_ensure_packages() {
  command -v dpkg-query >/dev/null || return 0   # not Debian: trust what is there
  local missing
  missing=$(sorvane_missing_packages)
  [ -z "$missing" ] && return 0
  local cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing"
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: $missing"
    bash -c "$cmd" || { echo "Could not install the packages. Run: $cmd" >&2; return 1; }
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    echo "Installing with sudo: $missing"
    sudo bash -c "$cmd" || { echo "Could not install the packages. Run: sudo bash -c '$cmd'" >&2; return 1; }
  else
    echo "Missing packages. Run as root: $cmd" >&2
    return 1
  fi
}

# sorvane_build DIR [cmake options…]: configure once, then let ninja decide what changed.
# With SORVANE_WERROR=ON in the environment (./run-tests sets it) every warning is
# an error, in a new tree and in one configured before without it.
sorvane_build() {
  local dir="$SORVANE_TOP/$1"; shift
  [ "${SORVANE_WERROR:-}" = ON ] && set -- "$@" -DSORVANE_WERROR=ON
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$SORVANE_TOP" -B "$dir" -G Ninja "$@" || return 1
  elif [ "${SORVANE_WERROR:-}" = ON ] && ! grep -q '^SORVANE_WERROR:BOOL=ON$' "$dir/CMakeCache.txt"; then
    cmake "$dir" -DSORVANE_WERROR=ON || return 1
  fi
  cmake --build "$dir" || return 1
}

# ---- Windows: the cross build against the prebuilt SDK, run under wine

SORVANE_WIN_BUILD=build-win
SORVANE_WIN_SDK_ARCHIVE="$SORVANE_TOP/../shared/toolchains/win64-sdk.tar.xz"

# The SDK unpacked once into the Windows build folder (<build-win>/sdk).
sorvane_windows_sdk() {
  local dir="$SORVANE_TOP/$SORVANE_WIN_BUILD"
  if [ ! -f "$dir/sdk/.unpacked" ]; then
    [ -f "$SORVANE_WIN_SDK_ARCHIVE" ] || { echo "No Windows SDK at $SORVANE_WIN_SDK_ARCHIVE" >&2; return 1; }
    rm -rf "$dir/sdk" "$dir/sdk.tmp"
    mkdir -p "$dir/sdk.tmp"
    tar -xJf "$SORVANE_WIN_SDK_ARCHIVE" -C "$dir/sdk.tmp" || return 1
    mv "$dir/sdk.tmp/win64-sdk" "$dir/sdk" && rmdir "$dir/sdk.tmp"
    touch "$dir/sdk/.unpacked"
  fi
}

# sorvane.exe, the bench programs and the Windows tests; CTest runs the tests through wine.
sorvane_build_windows() {
  sorvane_windows_sdk || return 1
  local dir="$SORVANE_TOP/$SORVANE_WIN_BUILD"
  sorvane_build "$SORVANE_WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$SORVANE_TOP/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$dir/sdk" -DQT_HOST_PATH=/usr \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$SORVANE_TOP/tools/wine-test;$dir/sdk"
}

# A fresh wine prefix that reports Windows 10, made with TZ unset. Exports WINEPREFIX.
sorvane_wine_prefix() {
  export WINEPREFIX="$SORVANE_TOP/$SORVANE_WIN_BUILD/wineprefix" WINEDEBUG=-all
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  env -u TZ wine wineboot --init >/dev/null 2>&1 || { echo "wineboot failed" >&2; return 1; }
  env -u TZ wine winecfg -v win10 >/dev/null 2>&1 || { echo "winecfg -v win10 failed" >&2; return 1; }
  env -u TZ wine cmd /c ver 2>/dev/null | grep -q ' 10\.0\.' || { echo "wine does not report Windows 10" >&2; return 1; }
}
