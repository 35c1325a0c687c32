#!/usr/bin/env bash
# cmake --install into a scratch prefix; the installed tree must hold the
# staged files byte for byte, pass its own integrity check, and stay
# unchanged while a user runs a plan (the run works in XDG_DATA_HOME/zel).
# usage: install_tree_test.sh BUILD_DIR STAGED_APPDIR
set -uo pipefail
build=$1
staged=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

cmake --install "$build" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; exit 1; }
usr=$scratch/usr
app=$usr/lib/zel-calculator

for f in INSTALLED CHK zel-cli bin/swat2000.exe soils/soilindex.txt plans/north-pasture.zel \
  ../../share/applications/zel-calculator.desktop ../../share/mime/packages/zel-calculator.xml \
  ../../share/icons/hicolor/scalable/apps/zel-calculator.svg \
  ../../share/man/man1/zel-cli.1.gz ../../share/bash-completion/completions/zel-cli; do
  [ -e "$app/$f" ] || fail "not installed: $f"
done
if [ -x "$staged/zel" ]; then
  for f in zel nutra zel.svg ../../share/icons/hicolor/48x48/apps/zel-calculator.png \
    ../../share/man/man1/nutra.1.gz; do
    [ -e "$app/$f" ] || fail "not installed: $f"
  done
fi
[ "$(readlink "$usr/bin/zel-cli")" = ../lib/zel-calculator/zel-cli ] || fail "usr/bin/zel-cli link"
[ "$(readlink "$app/plans")" = ../../share/zel-calculator/plans ] || fail "plans link"
[ -d "$usr/share/zel-calculator/plans" ] && [ ! -L "$usr/share/zel-calculator/plans" ] ||
  fail "the example plans are not in share/zel-calculator/plans"

# CHK and everything it lists are the staged bytes; bin holds nothing else
# but the staged data (no file of an earlier run in the build tree).
cmp -s "$staged/CHK" "$app/CHK" || fail "CHK differs from the staged one"
while IFS=, read -r rel _; do
  rel=${rel//\\//}
  rel=${rel%$'\r'}
  [ -n "$rel" ] || continue
  cmp -s "$staged/$rel" "$app/$rel" || fail "installed $rel differs from the staged file"
done <"$staged/CHK"
src=$(cd "$(dirname "$0")/../.." && pwd)
expected_bin=$( (cd "$src/install/bin" && ls; echo swat2000.exe) | sort)
[ "$(cd "$app/bin" && ls | sort)" = "$expected_bin" ] || fail "installed bin holds other files"

version=$("$usr/bin/zel-cli" --version) || fail "zel-cli --version through the link"
[[ $version == "zel-cli (ZEL Calculator) "* ]] || fail "version text: $version"
out=$("$usr/bin/zel-cli" verify) || fail "verify of the installed tree exits non-zero: $out"
[ "$out" = "failures: 0" ] || fail "verify of the installed tree: $out"

# The installed tree stays as it was while a user runs a plan.
sums() { (cd "$usr" && find . -type f -exec sha256sum {} + | sort -k2; find . | sort); }
before=$(sums)
export XDG_DATA_HOME=$scratch/home/data HOME=$scratch/home
out=$("$usr/bin/zel-cli" run "$usr/share/zel-calculator/plans/north-pasture.zel" --allocation 1.5)
status=$?
[ $status -eq 0 ] || fail "installed run exits $status: $out"
grep -q '^Verdict: ' <<<"$out" || fail "installed run prints no verdict: $out"
[ -s "$XDG_DATA_HOME/zel/output.txt" ] || fail "no report in the working folder"
out=$("$usr/bin/zel-cli" write "$usr/share/zel-calculator/plans/hay-meadow.zel") ||
  fail "installed write exits non-zero: $out"
[ -s "$XDG_DATA_HOME/zel/000010001.mgt" ] || fail "write left no model input in the working folder"
out=$("$usr/bin/zel-cli" checklist) || fail "installed checklist exits non-zero: $out"
[ "$out" = "$XDG_DATA_HOME/zel/chk.txt" ] || fail "installed checklist wrote $out"
[ "$(sums)" = "$before" ] || fail "the user's commands changed the installed tree"

[ $failed -eq 0 ] && echo "the installed tree is complete and stays unchanged"
exit $failed
