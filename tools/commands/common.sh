# What ./play and ./check share: progress lines, installing the Debian packages of packages.txt, building a preset.
# Sourced by them with `root` set to the checkout.

jobs=${TOBRELLO_JOBS:-$(nproc)}
stamps=$root/build/.stamps

# Bold on a terminal, plain in a log.
if [ -t 1 ]; then bold=$'\033[1m' red=$'\033[1;31m' plain=$'\033[0m'; else bold="" red="" plain=""; fi
step() { printf '%s==> %s%s\n' "$bold" "$*" "$plain"; }
fail() {
    printf '%s==> %s%s\n' "$red" "$*" "$plain" >&2
    exit 1
}

# The packages listed under the given sections of packages.txt, one a line.
packages_of() {
    awk -v wanted=" $* " '
        /^[[:space:]]*#/ { next }
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        index(wanted, " " section " ") { for (i = 1; i <= NF; i++) print $i }
    ' "$root/packages.txt"
}

# Runs a command as root: directly when we are, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "installing needs root, and sudo is not installed: run this as root once"
    fi
}

# Installs what is missing of the given sections. A stamp of the list's hash makes the next run skip the check.
install_packages() {
    local sections="$*" list hash stamp missing
    list=$(packages_of "$@")
    hash=$(printf '%s\n' "$list" | sha256sum | cut -d' ' -f1)
    stamp="$stamps/packages-${sections// /-}"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then return; fi
    missing=$(for package in $list; do
        dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii' || echo "$package"
    done)
    if [ -n "$missing" ]; then
        command -v apt-get >/dev/null || fail "apt-get not found; install these packages yourself: $(echo $missing)"
        step "Installing $(echo "$missing" | wc -l) packages: $(echo $missing)"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q || fail "apt-get update failed"
        # shellcheck disable=SC2086
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing || fail "installing packages failed"
    fi
    mkdir -p "$stamps"
    echo "$hash" >"$stamp"
}

# Configures (the first time) and builds a preset's folder; extra arguments go to the configure step, which then
# runs again only if they change something. Run from the checkout.
build_preset() {
    local preset=$1 folder=$2
    shift 2
    if [ ! -f "$folder/build.ninja" ]; then
        step "Configuring $preset into $folder"
        cmake --preset "$preset" "$@" || fail "configuring $preset failed"
    elif [ $# -gt 0 ] && ! cache_has "$folder" "$@"; then
        cmake "$folder" "$@" >/dev/null || fail "configuring $preset failed"
    fi
    step "Building $folder/"
    cmake --build "$folder" -j "$jobs" || fail "building $folder/ failed"
}

# Whether the cache of a build folder already holds every -DNAME=VALUE given.
cache_has() {
    local folder=$1 setting name value
    shift
    for setting in "$@"; do
        setting=${setting#-D}
        name=${setting%%=*}
        value=${setting#*=}
        grep -q "^$name:[A-Z]*=$value\$" "$folder/CMakeCache.txt" || return 1
    done
}

# Whether CMakePresets.json has a configure preset of this name.
has_preset() {
    cmake --list-presets 2>/dev/null | grep -q "^ *\"$1\""
}
