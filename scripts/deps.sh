# Sourced by test.sh and run.sh: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it names the missing packages and stops.
# libclang-rt-14-dev holds clang's sanitizer and libFuzzer runtimes, only recommended by clang.
# The association tests open a save with gio (libglib2.0-bin) and with xdg-open (xdg-utils), whose
# mode for no known desktop reads a file's type with libfile-mimeinfo-perl, only recommended by it.
z2_packages=(g++ cmake ninja-build qt6-base-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
             shared-mime-info clang libclang-rt-14-dev xvfb xauth
             libglib2.0-bin xdg-utils libfile-mimeinfo-perl)

z2_ensure_packages() {
    local missing=() p
    for p in "${z2_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
