#!/usr/bin/env bash
# node-mavlink, the peer, reading the same 100 MB .tlog as BM_OpenInTable/demo_mix (the demo H520
# flight of samples/ repeated with rising stamps): every frame split from its stamp, parsed, and its
# payload decoded into the message's fields, timed inside node; then the program's benchmark on the
# same bytes, and the ratio of the medians. Run by hand (not by CI), when node-mavlink is installed
# into a folder outside the repository:
#   mkdir -p /tmp/mav-node && (cd /tmp/mav-node && npm install node-mavlink)
# Usage: bench/mav_peer_node.sh [build dir] [node-mavlink folder] [rounds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
modules=${2:-/tmp/mav-node}
rounds=${3:-7}
if [ ! -d "$modules/node_modules/node-mavlink" ]; then
  echo "node-mavlink is not installed in $modules: nothing to compare" >&2
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tlog=$work/demo-mix.tlog

# The file of bench/mav_support.h (writeDemoMixTlog): each copy's stamps follow on the last one's.
python3 - "$root/samples/H520/2019-10-02_12-01-30.tlog" "$tlog" <<'PY'
import struct, sys
flight = bytearray(open(sys.argv[1], 'rb').read())
records, i = [], 0
while i + 20 <= len(flight):
    records.append(i)
    f = i + 8
    i += 8 + 12 + flight[f + 1] + (13 if flight[f + 2] & 1 else 0)
stamp = lambda at: struct.unpack('>Q', flight[at:at + 8])[0]
first, span = stamp(records[0]), stamp(records[-1]) - stamp(records[0]) + 200000
stamps = [stamp(at) for at in records]
with open(sys.argv[2], 'wb') as out:
    shift, written = 0, 0
    while written < 100 * 1024 * 1024:
        for at, s in zip(records, stamps):
            flight[at:at + 8] = struct.pack('>Q', s + shift)
        out.write(flight)
        written += len(flight)
        shift += span
PY

cat > "$work/peer.js" <<'JS'
const fs = require('fs');
const { MavLinkTLogPacketSplitter, MavLinkPacketParser, minimal, common } = require('node-mavlink');
const registry = { ...minimal.REGISTRY, ...common.REGISTRY };
async function once(path) {
  const start = process.hrtime.bigint();
  let packets = 0, decoded = 0;
  const packetsOf = fs.createReadStream(path, { highWaterMark: 1 << 20 })
    .pipe(new MavLinkTLogPacketSplitter())
    .pipe(new MavLinkPacketParser());
  for await (const packet of packetsOf) {
    ++packets;
    const type = registry[packet.header.msgid];
    if (type) {
      packet.protocol.data(packet.payload, type);
      ++decoded;
    }
  }
  return { ms: Number(process.hrtime.bigint() - start) / 1e6, packets, decoded };
}
(async () => {
  const times = [];
  let last;
  for (let r = 0; r < Number(process.argv[3]); ++r) {
    last = await once(process.argv[2]);
    times.push(last.ms);
  }
  times.sort((a, b) => a - b);
  console.log(`${times[times.length >> 1].toFixed(1)} ${last.packets} ${last.decoded}`);
})();
JS

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
read -r node_ms packets decoded < <(NODE_PATH=$modules/node_modules node "$work/peer.js" "$tlog" "$rounds")
echo "node-mavlink: median ${node_ms} ms over $rounds rounds, $packets frames ($decoded decoded)"
ours=$("$build/bench/bench_mav_table" --benchmark_filter='demo_mix/real_time' --benchmark_repetitions="$rounds" \
  --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ {print $2}')
echo "Skalorin table open: median ${ours} ms"
awk -v n="$node_ms" -v o="$ours" 'BEGIN { printf "node-mavlink / Skalorin: %.1fx\n", n / o }'
