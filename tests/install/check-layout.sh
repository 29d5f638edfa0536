#!/usr/bin/env bash
# Installs into a scratch DESTDIR with prefix /usr and checks that exactly the expected
# files land there, in the right form, and that they agree with each other.
# check-layout.sh BUILD SOURCE EXPECTED_LIST
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
expected_list=$3

make_scratch
root=$scratch/root
install_into "$build" "$root" /usr
usr=$root/usr

# Exactly the expected files, nothing missing and nothing extra.
(cd "$usr" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$scratch/installed"
LC_ALL=C sort "$expected_list" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/installed" >"$scratch/diff" ||
    fail "installed files differ from the expected ones (- missing, + unexpected):
$(tail -n +3 "$scratch/diff")"

check_mode() { # FILE MODE
    local mode
    mode=$(stat -c %a "$1")
    [ "$mode" = "$2" ] || fail "${1#"$root"} has mode $mode, not $2"
}

while read -r file; do
    path=$usr/$file
    [ -f "$path" ] || continue
    case $file in
    bin/*) check_mode "$path" 755 ;;
    *) check_mode "$path" 644 ;; # loadable modules too, as Debian wants them
    esac
    case $file in
    bin/* | *.so)
        file -b "$path" | grep -q '^ELF' || fail "$file is not an ELF file: $(file -b "$path")"
        # A search path would point into some build tree, or at least outside the system's.
        if readelf -d "$path" | grep -Eq '\((RPATH|RUNPATH)\)'; then
            fail "$file carries a library search path: $(readelf -d "$path" | grep -E 'R(UN)?PATH')"
        fi
        ;;
    *.png)
        size=$(basename "$(dirname "$(dirname "$file")")")
        want="${size%x*} x ${size#*x}"
        info=$(file -b "$path")
        [[ $info == "PNG image data, $want,"* ]] || fail "$file should be a $want PNG: $info"
        ;;
    *.svg)
        info=$(file -b "$path")
        [[ $info == SVG* ]] || fail "$file is not an SVG image: $info"
        ;;
    *.gz)
        gzip -t "$path" || fail "$file is not valid gzip"
        # Debian wants gzip -n: no file name and no time stamp in the header.
        flags_and_time=$(od -An -tx1 -j3 -N5 "$path" | tr -d ' \n')
        [ "$flags_and_time" = 0000000000 ] || fail "$file has a name or time stamp in its gzip header"
        ;;
    esac
    # Each shell finds a completion by its place and name; the file there must be that shell's.
    case $file in
    share/bash-completion/completions/*)
        grep -q "^complete -F [_a-z]* $(basename "$file")\$" "$path" ||
            fail "$file does not register a bash completion for $(basename "$file")" ;;
    share/zsh/vendor-completions/_*)
        [ "$(head -1 "$path")" = "#compdef $(basename "$file" | cut -c2-)" ] ||
            fail "$file does not start as a zsh completion for $(basename "$file" | cut -c2-)" ;;
    share/fish/vendor_completions.d/*.fish)
        grep -q "^complete -c $(basename "$file" .fish) " "$path" ||
            fail "$file holds no fish completion for $(basename "$file" .fish)" ;;
    esac
    case $file in
    share/man/man*/*.gz)
        section=${file#share/man/man}
        section=${section%%/*}
        page=$(basename "$file" ".$section.gz")
        first=$(zcat "$path" | grep -m1 '^\.TH')
        [[ ${first^^} == ".TH ${page^^} $section "* ]] ||
            fail "$file does not start as the manual page $page($section): $first"
        ;;
    esac
done <"$expected_list"

# The desktop entry starts an installed program and names an installed icon.
entry=$usr/share/applications/io.github.pairlore.Pairlore.desktop
if [ -f "$entry" ]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$usr/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', which is not installed in bin/"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
        [ -f "$usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "icon $icon has no $size PNG"
    done
    [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon has no scalable SVG"
    # The desktop tells the start is over once the window shows, and offers no "New Window".
    for key in StartupNotify=true SingleMainWindow=true; do
        grep -qx "$key" "$entry" || fail "the desktop entry does not say $key"
    done
fi

# Every program the AppStream data says it provides is installed.
metainfo=$usr/share/metainfo/io.github.pairlore.Pairlore.metainfo.xml
if [ -f "$metainfo" ]; then
    binaries=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
    [ -n "$binaries" ] || fail "the AppStream data provides no binary"
    for binary in $binaries; do
        [ -x "$usr/bin/$binary" ] || fail "the AppStream data provides '$binary', which is not installed"
    done
    for control in keyboard pointing; do
        grep -q "<control>$control</control>" "$metainfo" || fail "the AppStream data does not list $control control"
    done
    for scheme in light dark; do
        grep -Eq "<color type=\"primary\" scheme_preference=\"$scheme\">#[0-9a-f]{6}</color>" "$metainfo" ||
            fail "the AppStream data has no $scheme branding colour"
    done
fi

# No installed text file may point back into the build or source tree.
while read -r file; do
    [ -f "$usr/$file" ] || continue
    case $(file -b --mime-encoding "$usr/$file") in
    binary) continue ;;
    esac
    for tree in "$build" "$source"; do
        ! grep -qF "$tree" "$usr/$file" || fail "$file mentions $tree"
    done
done <"$expected_list"

finish
