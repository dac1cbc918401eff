# Shared by ./run and ./test, which source it from the project's root.

native_packages=(
  g++ cmake ninja-build pkg-config mold ccache
  libsdl2-dev libsdl2-image-dev libcairo2-dev libpixman-1-dev libfreetype-dev libsqlite3-dev nlohmann-json3-dev
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libmicrohttpd-dev libicu-dev zlib1g-dev libdawgdic-dev libbenchmark-dev
  hunspell-cs fonts-inter fonts-material-design-icons-iconfont python3-fonttools
)
web_packages=(emscripten python3-brotli librsvg2-bin)
test_packages=(libgtest-dev libgmock-dev clang-format xvfb xdotool netpbm jq chromium)

install_packages() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The optimised programs, in build/.
build_native() {
  install_packages "${native_packages[@]}"
  [[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
  cmake --build build --target "${@:-all}"
}

# The browser app, in build/web/. It takes its dictionary from the native build.
build_web() {
  install_packages "${native_packages[@]}" "${web_packages[@]}"
  build_native dictionary
  [[ -f build/wasm/build.ninja ]] || emcmake cmake -S . -B build/wasm -G Ninja
  cmake --build build/wasm
}

# What drives the browser in tests/browser/.
install_playwright() {
  # A Node.js that is not Debian's brings its own npm, and conflicts with Debian's.
  command -v npm >/dev/null || install_packages npm
  [[ tests/browser/node_modules -nt tests/browser/package-lock.json ]] ||
    npm ci --prefix tests/browser --no-audit --no-fund
}

# The tests, with the sanitizers, in build/check/.
build_tests() {
  install_packages "${native_packages[@]}" "${test_packages[@]}"
  [[ -f build/check/build.ninja ]] || cmake -S . -B build/check -G Ninja -DVERBOLINA_TESTS=ON
  cmake --build build/check --target "${@:-all}"
}
