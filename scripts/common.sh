# Sourced by the other scripts, which then run from the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PURPOSE...: installs those of their packages that are missing.
need() {
    local purpose package wanted=() missing=() as_root=()
    while read -r purpose package; do
        if [[ -n $purpose && " $* " == *" $purpose "* ]]; then wanted+=("$package"); fi
    done <scripts/packages.txt

    if ! command -v apt-get >/dev/null; then
        echo "This needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
    cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    cmake --build --preset "$1" --target "$2"
}
