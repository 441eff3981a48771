#!/bin/sh
# The program refuses what it cannot do before it starts: one line on standard error, exit 2, and
# nothing written; and its --help tells the truth. Usage: refusals.sh PROGRAM
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/folder"
printf 'frames 1\n' > "$dir/one.script"
failures=0

# expect EXIT LINE ARGS...: the run exits with EXIT and its standard error is exactly LINE.
expect() {
    want_code=$1 want_line=$2
    shift 2
    "$program" "$@" > "$dir/out" 2> "$dir/err" < /dev/null
    code=$?
    if [ "$code" != "$want_code" ] || [ "$(cat "$dir/err")" != "$want_line" ]; then
        echo "FAIL: hexhouse $*"
        echo "  expected exit $want_code and: $want_line"
        echo "  got exit $code and: $(cat "$dir/err")"
        failures=$((failures + 1))
    else
        echo "ok: hexhouse $*"
    fi
}

expect 2 "hexhouse: --headless needs --script FILE or --autoplay (alone it would run with no output until stopped)" \
    --headless
expect 2 "hexhouse: --scene: no scene 'Nope'; the scenes are Menu and Scen" --scene Nope --headless --autoplay
expect 2 "hexhouse: --audio-wav: cannot write '$dir/none/a.wav': there is no folder '$dir/none'" \
    --headless --prefs "$dir/p.json" --audio-wav "$dir/none/a.wav" --script "$dir/one.script"
expect 2 "hexhouse: --prefs: '$dir/folder' is a folder, not a settings file" \
    --headless --prefs "$dir/folder" --script "$dir/one.script"
for mode in --check-scenes --list-behaviours "--headless --autoplay" "--screenshot $dir/s.png --at 0"; do
    # shellcheck disable=SC2086
    expect 2 "hexhouse: --log: cannot write '$dir/none/x.log': there is no folder '$dir/none'" \
        $mode --prefs "$dir/p.json" --log "$dir/none/x.log"
done
[ -e "$dir/none" ] && { echo "FAIL: a refused run made $dir/none"; failures=$((failures + 1)); }
[ -e "$dir/s.png" ] && { echo "FAIL: a refused run wrote a screenshot"; failures=$((failures + 1)); }

# A settings file in a folder that is not there yet: the folder is made and the setting kept.
printf 'set prefs.SensSlideData 75\n' > "$dir/store.script"
printf 'expect prefs.SensSlideData == 75\n' > "$dir/read.script"
expect 0 "" --headless --prefs "$dir/new/deeper/p.json" --script "$dir/store.script"
expect 0 "" --headless --prefs "$dir/new/deeper/p.json" --script "$dir/read.script"

# --help says what a run does today: it starts in the menu, and self-play walks the waypoints.
expect 0 "" --help
for said in "starting in Menu" "self-play: walks the house from waypoint to waypoint"; do
    grep -qF "$said" "$dir/out" || { echo "FAIL: --help does not say '$said'"; failures=$((failures + 1)); }
done

[ "$failures" = 0 ] && echo "all refusals as expected"
exit "$failures"
