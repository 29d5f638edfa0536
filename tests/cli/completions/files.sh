# shellcheck shell=sh
# The folder every completion test completes in: two files and a folder.
make_files() {
    files=$(mktemp -d "${TMPDIR:-/tmp}/pairlore-completion.XXXXXX")
    trap 'rm -rf "$files"' EXIT
    : >"$files/alpha.png"
    : >"$files/beta.csv"
    mkdir "$files/sub"
    cd "$files" || exit 1
}
