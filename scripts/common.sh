# Shared by ./run and ./test. Source it from the root of the checkout.

step() { printf '\033[1m==> %s\033[0m\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' packaging/packages.txt); do
        is_installed "$package" || missing+=("$package")
    done
    # Any npm will do, and Debian's conflicts with one installed from elsewhere.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        echo "Installing the missing packages needs root: run $0 as root, or install sudo first." >&2
        echo "An administrator can install them with: apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    step "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_fonts() {
    cmp -s package-lock.json node_modules/.installed && return 0
    step "Installing the interface font"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed
}

set_up() {
    install_packages
    install_fonts
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building ($preset)"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
