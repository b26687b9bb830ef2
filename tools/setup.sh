# Shared by ./run and ./run-tests: install what the build needs, then build.
# Sourced, not run.

SORVANE_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build and the tests use.
SORVANE_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libexiv2-dev libheif-dev
                  fonts-dejavu-core e2fsprogs util-linux)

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
sorvane_build() {
  local dir="$SORVANE_TOP/$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$SORVANE_TOP" -B "$dir" -G Ninja "$@" || return 1
  fi
  cmake --build "$dir" || return 1
}
