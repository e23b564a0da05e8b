# Shared by scripts/test, scripts/demo and scripts/fuzz: installs what the build needs on
# Debian and configures and builds one preset. Sourced, not run.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the tests, the demo and the fuzzer (clang, libFuzzer) need.
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev
  qt6-tools-dev qt6-tools-dev-tools libqt6opengl6-dev qt6-l10n-tools
  qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  libsqlite3-dev libqt6sql6-sqlite libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 locales-all
  xvfb xdotool x11-utils libxcb-xkb-dev openbox
  dbus at-spi2-core python3-pyatspi orca speech-dispatcher libao4 gir1.2-gtk-3.0
  weston qt6-wayland qt6-base-private-dev libwayland-dev libxkbcommon-dev
  clang libclang-rt-14-dev
  iproute2
)

# missing_packages PACKAGE...: those of the given Debian packages that are not installed.
missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  echo "${missing[@]:-}"
}

# install_packages PACKAGE...: installs those of the given Debian packages that are missing,
# after reading the archive's package lists anew, once for a script and the scripts it runs.
install_packages() {
  local missing
  missing="$(missing_packages "$@")"
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "${ZORV_PACKAGE_LISTS_READ:-}" ]; then
    $sudo apt-get update
    export ZORV_PACKAGE_LISTS_READ=1
  fi
  # shellcheck disable=SC2086
  $sudo apt-get install -y --no-install-recommends $missing
}

install_dependencies() {
  install_packages "${PACKAGES[@]}"
}

# Every build goes through the compiler cache, keyed on paths relative to the checkout, so that a
# fresh clone in another folder (as CI makes) reuses what an earlier build compiled.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1

# build_preset NAME [TARGETS...]: configures (once) and builds the preset.
build_preset() {
  local preset="$1"
  shift
  cmake --preset "$preset" -S "$ROOT" -G Ninja >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" -j "$(nproc)" --target "$@"
  else
    cmake --build --preset "$preset" -j "$(nproc)"
  fi
}
