#!/usr/bin/env bash
# The bench's house in a window beside Godot 3 drawing the same boxes (the peer harness in
# ../shared/bench/godot-render), on Mesa's software rasteriser in 1280x720 windows under Xvfb. Runs the
# two alternately, ROUNDS times, and prints each round's house frames and our frame / Godot's.
#
#   bench/render_peer.sh                        # 3 rounds against Godot GLES2, 300 frames of each state
#   ROUNDS=5 FRAMES=600 DRIVER=GLES3 bench/render_peer.sh
#   SHADOWS=cheap bench/render_peer.sh          # our flashlight's shadows in their cheap form (also full, off)
#   LP_NUM_THREADS=2 bench/render_peer.sh       # 2 rasteriser threads, like a 2-core machine
#
# Installs godot3, xvfb and mesa-utils with apt-get when they are missing (as root), and builds
# build-rel/bench/render_frame when it is not there. PEER names the peer harness's folder (default:
# ../shared/bench/godot-render beside the repository), RENDER_FRAME our bench program.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The peer harness: beside the repository (../shared), or in the first shared/ folder going up from it.
if [ -z "${PEER:-}" ]; then
	PEER="$ROOT/../shared/bench/godot-render"
	for dir in "$ROOT" "$(dirname "$ROOT")" "$(dirname "$(dirname "$ROOT")")"; do
		[ -x "$dir/shared/bench/godot-render/run.sh" ] && { PEER="$dir/shared/bench/godot-render"; break; }
	done
fi
RENDER_FRAME="${RENDER_FRAME:-$ROOT/build-rel/bench/render_frame}"
ROUNDS="${ROUNDS:-3}"
FRAMES="${FRAMES:-300}"
DRIVER="${DRIVER:-GLES2}"
SHADOWS="${SHADOWS:-}"

[ -x "$PEER/run.sh" ] || { echo "the Godot peer harness is not at $PEER (set PEER)" >&2; exit 1; }
if ! command -v godot3 > /dev/null || ! command -v Xvfb > /dev/null || ! command -v glxinfo > /dev/null; then
	if [ "$(id -u)" != 0 ]; then
		echo "needs godot3, xvfb and mesa-utils: as root, apt-get install -y godot3 xvfb mesa-utils" >&2
		exit 1
	fi
	apt-get update -qq
	DEBIAN_FRONTEND=noninteractive apt-get install -y -qq godot3 xvfb mesa-utils > /dev/null
fi
if [ ! -x "$RENDER_FRAME" ]; then
	cmake -S "$ROOT" -B "$ROOT/build-rel" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
	ninja -C "$ROOT/build-rel" render_frame > /dev/null
fi

WORK="$(mktemp -d -t render-peer.XXXXXX)"
# Our own display for our runs; the peer harness starts one of its own for each of its runs.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$WORK/display" > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2> /dev/null || true' EXIT
for _ in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
[ -s "$WORK/display" ] || { echo "Xvfb did not start (see $WORK/xvfb.log)" >&2; exit 1; }
DISPLAY_OURS=":$(head -n 1 "$WORK/display")"

median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
key="$(tr 'A-Z' 'a-z' <<< "$DRIVER")_rf_house_frame_mean"
cpukey="$(tr 'A-Z' 'a-z' <<< "$DRIVER")_rf_house_frame_cpu"
echo "# $DRIVER against render_frame --window ${SHADOWS:+--shadows $SHADOWS }(scene rf, 1280x720, $FRAMES frames of each state);" \
	"LP_NUM_THREADS=${LP_NUM_THREADS:-unset}; cores $(nproc); load $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
: > "$WORK/ours"; : > "$WORK/godot"; : > "$WORK/ratio"; : > "$WORK/cpu_ratio"
for r in $(seq 1 "$ROUNDS"); do
	WORK="$WORK/godot-$r" BENCH_JSON="$ROOT/bench/data/house400.json" DRIVERS="$DRIVER" SCENES=rf RUNS=1 \
		FRAMES="$FRAMES" "$PEER/run.sh" > "$WORK/godot-$r.out"
	godot="$(awk -v k="$key:" '$1 == k { print $2 }' "$WORK/godot-$r.out")"
	[ -n "$godot" ] || { echo "no $key from the peer (see $WORK/godot-$r.out)" >&2; exit 1; }
	DISPLAY="$DISPLAY_OURS" SDL_VIDEODRIVER=x11 "$RENDER_FRAME" --window --frames "$FRAMES" \
		${SHADOWS:+--shadows "$SHADOWS"} > "$WORK/ours-$r.out"
	ours="$(sed -n 's/^house frame .*: \([0-9.]*\) ms mean.*/\1/p' "$WORK/ours-$r.out")"
	[ -n "$ours" ] || { echo "no house frame from render_frame (see $WORK/ours-$r.out)" >&2; exit 1; }
	ratio="$(awk -v a="$ours" -v b="$godot" 'BEGIN { printf "%.2f", a / b }')"
	# CPU time of the whole process (every rasteriser thread) per house frame: steadier under load.
	godot_cpu="$(awk -v k="$cpukey:" '$1 == k { print $2 }' "$WORK/godot-$r.out")"
	ours_cpu="$(sed -n 's/^process CPU per frame (all threads): house \([0-9.]*\) ms.*/\1/p' "$WORK/ours-$r.out")"
	cpu_ratio="$(awk -v a="$ours_cpu" -v b="$godot_cpu" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "?" }')"
	echo "round $r: ours $ours ms, Godot $DRIVER $godot ms, ratio $ratio; CPU per house frame ours $ours_cpu ms," \
		"Godot $godot_cpu ms, ratio $cpu_ratio"
	echo "$ours" >> "$WORK/ours"; echo "$godot" >> "$WORK/godot"; echo "$ratio" >> "$WORK/ratio"
	echo "$cpu_ratio" >> "$WORK/cpu_ratio"
done
grep -h '^frame work' "$WORK/ours-1.out"
ratio="$(median < "$WORK/ratio")"
echo "median: ours $(median < "$WORK/ours") ms, Godot $DRIVER $(median < "$WORK/godot") ms, ratio $ratio x" \
	"[goal 0.5 x: $(awk -v r="$ratio" 'BEGIN { print (r <= 0.5 ? "ok" : "OVER") }')]; CPU ratio $(median < "$WORK/cpu_ratio") x"
echo "# outputs in $WORK"
