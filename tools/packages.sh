# Sourced by ./play and ./check.

# Installs whichever of the given Debian packages are missing.
install_packages() {
    local missing=("$@") system="" sudo=()
    if command -v dpkg-query >/dev/null; then
        mapfile -t missing < <(printf '%s\n' "$@" | grep -vxFf <(
            dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null | sed -n 's/^installed //p'))
    fi
    [ ${#missing[@]} -gt 0 ] || return 0

    [ ! -r /etc/os-release ] || system=$(. /etc/os-release && echo "$ID ${VERSION_ID:-}")
    if [ "$system" != "debian 12" ]; then
        echo "This is not Debian 12. If the build fails, install your system's match for: ${missing[*]}" >&2
        return 0
    fi

    if [ "$(id -u)" != 0 ]; then
        # A Debian installed with a root password has no sudo.
        command -v sudo >/dev/null || {
            echo "Missing packages. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # Called where a failure is handled, `set -e` stops nothing here, so each step stops the rest itself.
    installing "${sudo[@]}" apt-get update -qq || return
    installing "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command that installs something. Its output goes to standard error, or with `package_log` set to that file,
# which is then shown only if the command fails.
installing() {
    [ -n "${package_log:-}" ] || {
        "$@" >&2
        return
    }
    "$@" >>"$package_log" 2>&1 || {
        local status=$?
        cat "$package_log" >&2
        echo "That failed. Its output is also in $package_log." >&2
        return $status
    }
}

play_packages() { awk '!/^#/ && NF == 1 { print $1 }' tools/packages.txt; }

check_packages() {
    awk '!/^#/ && NF { print $1 }' tools/packages.txt
    # Node may have come from elsewhere, and Debian's would then be in its way.
    command -v npm >/dev/null || echo nodejs npm
}

# build PRESET [TARGET...]; a build made before the presets last changed takes their settings again.
build() {
    [ "build/$1/build.ninja" -nt CMakePresets.json ] || cmake --preset "$1" --log-level=WARNING >/dev/null
    ninja -C "build/$1" "${@:2}"
}
