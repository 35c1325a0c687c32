#!/bin/sh
# Three shards of a folder of plans, run through a scheduler, give the same
# files as one batch on this machine.
#
#   shards_test.sh ZEL_CLI APPDIR
#
# The scheduler is a single-node Slurm started here from the distribution's
# packages (munge, slurmctld, slurmd; scripts/slurm-batch.sh as a job array of
# three tasks). Where that cannot run (no packages, not root, daemons that do
# not come up), the same three shards go through GNU parallel instead, and
# the test says so (ZEL_SHARDS_ENGINE=parallel asks for that path). Exit 77 (skipped) when neither is installed.

set -u

cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
appdir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../../scripts/slurm-batch.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/zel-shards-XXXXXX")
started=""
cleanup() {
  for pidfile in $started; do
    [ -s "$pidfile" ] || continue
    pid=$(cat "$pidfile")
    kill "$pid" 2> /dev/null
    # Gone before its folder goes.
    tries=0
    while kill -0 "$pid" 2> /dev/null && [ "$tries" -lt 50 ] &&
      ! ps -o stat= -p "$pid" | grep -q Z; do
      tries=$((tries + 1))
      sleep 0.1
    done
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A folder the project has not seen: the shipped plans under other names,
# some with another soil test phosphorus, one without its owner.
mkdir -p "$work/local" "$work/sharded"
i=0
for plan in "$appdir"/plans/*.zel; do
  for stp in 20 90 300; do
    for copy in a b c; do
      i=$((i + 1))
      name=$(printf 'plan-%03d.zel' "$i")
      # Line 10 is the soil test phosphorus.
      sed "10s/.*/$stp\r/" "$plan" > "$work/local/$name"
    done
  done
done
sed '1s/.*/\r/' "$appdir/plans/north-pasture.zel" > "$work/local/plan-000.zel"
echo "not a plan" > "$work/local/notes.txt"
cp "$work/local/"* "$work/sharded/"
plans=$(ls "$work/local" | grep -c 'zel$')

"$cli" batch "$work/local" --appdir "$appdir" --jobs 1 > "$work/local.log" 2>&1
local_status=$?
[ "$local_status" -eq 2 ] || fail "the local batch ended with $local_status (2 expected: one plan has no owner)"

start_slurm() {
  command -v slurmctld > /dev/null && command -v slurmd > /dev/null && command -v munged > /dev/null &&
    command -v sbatch > /dev/null || return 1
  [ "$(id -u)" -eq 0 ] || return 1
  s=$work/slurm
  mkdir -p "$s/munge" "$s/state" "$s/spool" "$s/log"
  chmod 700 "$s/munge"
  dd if=/dev/urandom of="$s/munge/munge.key" bs=1024 count=1 2> /dev/null
  chmod 400 "$s/munge/munge.key"
  munged -f --key-file="$s/munge/munge.key" --socket="$s/munge/socket" \
    --pid-file="$s/munge/munged.pid" --log-file="$s/munge/munged.log" \
    --seed-file="$s/munge/seed" || return 1
  started="$started $s/munge/munged.pid"
  host=$(hostname)
  port=$((20000 + $$ % 20000))
  cat > "$s/slurm.conf" << EOF
ClusterName=zelshards
SlurmctldHost=$host
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$port
SlurmdPort=$((port + 1))
AuthType=auth/munge
AuthInfo=socket=$s/munge/socket
CredType=cred/munge
StateSaveLocation=$s/state
SlurmdSpoolDir=$s/spool
SlurmctldPidFile=$s/slurmctld.pid
SlurmdPidFile=$s/slurmd.pid
SlurmctldLogFile=$s/log/slurmctld.log
SlurmdLogFile=$s/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName=$host CPUs=$(nproc) State=UNKNOWN
PartitionName=zel Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
  export SLURM_CONF="$s/slurm.conf"
  slurmctld -c -f "$s/slurm.conf" || return 1
  started="$started $s/slurmctld.pid"
  slurmd -f "$s/slurm.conf" || return 1
  started="$started $s/slurmd.pid"
  tries=0
  until sinfo -h -o %t 2> /dev/null | grep -q idle; do
    tries=$((tries + 1))
    [ "$tries" -le 60 ] || return 1
    sleep 0.5
  done
  return 0
}

engine=""
# ZEL_SHARDS_ENGINE=parallel tries the fallback on a machine that has Slurm.
if [ "${ZEL_SHARDS_ENGINE:-}" != parallel ] && start_slurm; then
  engine="Slurm job array"
  ZEL_CLI="$cli" timeout 300 sbatch --wait --array=1-3 --chdir="$work" \
    --output="$work/task-%a.log" "$script" "$work/sharded" 3 --appdir "$appdir" > /dev/null
  cat "$work"/task-*.log > "$work/sharded.log"
elif command -v parallel > /dev/null; then
  engine="GNU parallel (no single-node Slurm here)"
  parallel -j 3 "$cli" batch "$work/sharded" --appdir "$appdir" --shard {}/3 --jobs 1 \
    ::: 1 2 3 > "$work/sharded.log" 2>&1
else
  echo "SKIP: neither Slurm nor GNU parallel is installed"
  exit 77
fi

# The shards together wrote every file the local batch wrote, with the same
# content but for the first line (the date and time of the run).
for f in "$work/local/"*; do
  name=$(basename "$f")
  [ -e "$work/sharded/$name" ] || fail "$name is missing after the shards ($engine)"
  tail -n +2 "$f" > "$work/a"
  tail -n +2 "$work/sharded/$name" > "$work/b"
  cmp -s "$work/a" "$work/b" || fail "$name differs after the shards ($engine)"
done
for f in "$work/sharded/"*; do
  [ -e "$work/local/$(basename "$f")" ] || fail "the shards wrote $(basename "$f"), the local batch did not"
done
outs=$(ls "$work/sharded" | grep -c 'out$')
[ "$outs" -eq "$plans" ] || fail "$outs outputs for $plans plans"
# Each shard counted its own part: the counts add up to the whole.
reports=$(awk -F"[:,] *" '/^Reports written:/ { n += $2 } END { print n + 0 }' "$work/sharded.log")
[ "$reports" -eq $((plans - 1)) ] || fail "the shards wrote $reports reports, not $((plans - 1))"
echo "PASS: $plans plans in three shards through $engine"
