#!/bin/sh
# A Slurm job array over a folder of plans: each task runs one shard of the
# folder's sorted plan files with zel-cli batch, writing each plan's .out
# beside it, as one batch on one machine would.
#
#   sbatch --array=1-N scripts/slurm-batch.sh FOLDER N [zel-cli options]
#
# FOLDER must be on storage every node sees. zel-cli is taken from $ZEL_CLI,
# else from PATH. Each task runs as many plans at once as Slurm gave it CPUs
# (--cpus-per-task). Options after N go to zel-cli (--resume, --appdir DIR,
# --allocation X, ...). A task fails (non-zero) when a plan of its shard got
# no report; its count of reports, error files, skipped and incomplete plans
# ends the task's output.
#
#SBATCH --job-name=zel-batch
#SBATCH --cpus-per-task=1
#SBATCH --output=zel-batch-%A_%a.log

set -eu

usage() {
  echo "usage: sbatch --array=1-N $0 FOLDER N [zel-cli options]" >&2
  exit 64
}

[ $# -ge 2 ] || usage
folder=$1
count=$2
shift 2

case $count in
  '' | *[!0-9]*) usage ;;
esac
[ "$count" -ge 1 ] || usage
task=${SLURM_ARRAY_TASK_ID:-}
case $task in
  '' | *[!0-9]*)
    echo "$0: not a task of a job array (SLURM_ARRAY_TASK_ID is not set)" >&2
    exit 64
    ;;
esac
if [ "$task" -lt 1 ] || [ "$task" -gt "$count" ]; then
  echo "$0: task $task is outside 1-$count; submit with --array=1-$count" >&2
  exit 64
fi
if [ ! -d "$folder" ]; then
  echo "$0: $folder is not a folder" >&2
  exit 2
fi

cli=${ZEL_CLI:-zel-cli}
jobs=${SLURM_CPUS_PER_TASK:-1}
exec "$cli" batch "$folder" --shard "$task/$count" --jobs "$jobs" "$@"
