# shellcheck shell=bash
# Shared by the install checks: messages, a scratch folder, and installing into it.

fail() {
    echo "FAIL: $*" >&2
    failures=$((${failures:-0} + 1))
}

# Ends the check: non-zero when any fail was reported.
finish() {
    if [ "${failures:-0}" -ne 0 ]; then
        echo "$failures problem(s) found" >&2
        exit 1
    fi
    echo "all good"
}

make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/pairlore-install.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
}

# install_into BUILD DESTDIR PREFIX
install_into() {
    DESTDIR=$2 cmake --install "$1" --prefix "$3" >"$scratch/install.log" 2>&1 || {
        cat "$scratch/install.log" >&2
        echo "FAIL: cmake --install $1 --prefix $3 failed" >&2
        exit 1
    }
}

# hidden_run DIR... -- COMMAND...: runs COMMAND in a mount namespace where every DIR is an
# empty folder, so that an installed program cannot lean on the source or build tree.
# Exits the check as skipped (77) when this machine allows no mount namespace.
hidden_run() {
    local dirs=()
    while [ "$1" != -- ]; do
        dirs+=("$1")
        shift
    done
    shift
    # shellcheck disable=SC2016 # expanded by the inner shell
    local hide='for d in "$@"; do
        [ "$d" = -- ] && { shift; break; }
        shift
        [ -d "$d" ] || continue
        mount -t tmpfs -o size=1m,mode=755 pairlore-hidden "$d" || exit 99
        [ -z "$(ls -A "$d")" ] || exit 99
    done
    exec "$@"'
    local how
    for how in "--mount" "--user --map-root-user --mount"; do
        # shellcheck disable=SC2086 # the options are words
        if unshare $how --propagation private true 2>/dev/null; then
            # shellcheck disable=SC2086
            unshare $how --propagation private -- sh -c "$hide" hidden "${dirs[@]}" -- "$@"
            return
        fi
    done
    echo "SKIP: no mount namespace can be made here, so the trees cannot be hidden" >&2
    exit 77
}
