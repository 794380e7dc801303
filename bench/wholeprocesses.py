#!/usr/bin/env python3
"""Times the tool and the editor as whole processes, each against its floor in the same run.

Usage: wholeprocesses.py BIN_FOLDER WORK_FOLDER RUNS

Each pair of commands runs in turn (A B A B ...), RUNS times after one warm-up of each. CPU time is
the user + system time the kernel accounted to the finished process (wait4), wall time is from
start to exit; every case is judged on CPU time, which a busy shared machine disturbs far less than
wall time (a sync's wall time is the disk's, not the program's). The figures are medians, and a ratio is the median of the ratios pair by pair, so a
drift in the machine's speed between runs does not skew it. Prints each case with its goal.
"""

import os
import statistics
import subprocess
import sys
import time

bin_folder, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
tool = os.path.join(bin_folder, "quillet-tool")
process = os.path.join(bin_folder, "quillet-bench-process")
max_table = os.path.join(work, "max.txt.strings.bin")
changed = os.path.join(work, "max-changed.txt.strings.bin")
spaced = os.path.join(work, "max-namespaced.txt.strings.bin")
languages = os.path.join(work, "languages")


def run_once(command):
    """Runs a shell command line; returns (cpu seconds, wall seconds, peak KiB)."""
    start = time.perf_counter()
    child = subprocess.Popen(["sh", "-c", "exec " + command], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode not in (0, 1):
        sys.exit(f"failed ({child.returncode}): {command}")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss


def pair(name, goal, a, b, field):
    """Runs a and b in turn; prints the medians and the median ratio of field (0 cpu, 1 wall)."""
    run_once(a)
    run_once(b)
    first, second, ratios = [], [], []
    for _ in range(runs):
        x, y = run_once(a), run_once(b)
        first.append(x)
        second.append(y)
        ratios.append(x[field] / y[field] if y[field] > 0 else float("inf"))

    def median_ms(results, index):
        return statistics.median(r[index] for r in results) * 1000

    ratio = statistics.median(ratios)
    judged = "cpu " if field == 0 else "wall"
    print(f"{name:<34} {median_ms(first, 0):7.1f} {median_ms(first, 1):7.1f}   "
          f"{median_ms(second, 0):7.1f} {median_ms(second, 1):7.1f}   {judged} {ratio:5.2f} "
          f"{goal:5.2f}x  {'yes' if ratio <= goal else 'NO'}")
    return first, second


copy = f"cp {max_table} {work}/copy.bin && sync {work}/copy.bin"
copy_spaced = f"cp {spaced} {work}/copy.bin && sync {work}/copy.bin"
print(f"Whole processes, {runs} runs of each after a warm-up; medians in ms.")
print(f"{'case':<34} {'cpu':>7} {'wall':>7}   {'floor':>7} {'wall':>7}   {'ratio':>10} {'goal':>6}  met")
pair("convert bin->txt / cp+sync", 2, f"{tool} convert {max_table} {work}/out.txt", copy, 0)
pair("sort namespaced / cp+sync", 2, f"{tool} sort {spaced} -o {work}/sorted.txt.strings.bin",
     copy_spaced, 0)
pair("dedupe namespaced / cp+sync", 2,
     f"{tool} dedupe {spaced} -o {work}/deduped.txt.strings.bin", copy_spaced, 0)
pair("diff two max tables / cat both", 3, f"{tool} diff {max_table} {changed}",
     f"cat {max_table} {changed}", 0)
pair("stats of four max tables / cat them", 2, f"{tool} stats {languages}/max.txt.strings.bin",
     f"cat {languages}/*.txt.strings.bin", 0)
pair("editor start max / empty", 1.25, f"{process} editor {max_table}", f"{process} editor", 0)
empty, minimal = pair("editor start empty / minimal window", 1.15, f"{process} editor",
                      f"{process} minimal", 0)
loaded, _ = pair("editor start max / minimal window", 99, f"{process} editor {max_table}",
                 f"{process} minimal", 0)

print()
faults, pages = (int(word) for word in subprocess.run(
    [process, "read", max_table], capture_output=True, text=True, check=True).stdout.split())
print(f"page faults reading the max table in a fresh process: {faults} "
      f"(the file: {pages} pages of 4 KiB); ratio {faults / pages:.2f}, goal <= 1.30: "
      f"{'yes' if faults <= 1.3 * pages else 'NO'}")
empty_peak = statistics.median(r[2] for r in empty)
loaded_peak = statistics.median(r[2] for r in loaded)
file_kib = os.path.getsize(max_table) / 1024
limit = empty_peak + 1.5 * file_kib
print(f"editor peak memory: empty {empty_peak / 1024:.1f} MiB, with the max table "
      f"{loaded_peak / 1024:.1f} MiB (the file {file_kib / 1024:.1f} MiB); goal <= empty + 1.5 x "
      f"the file = {limit / 1024:.1f} MiB: {'yes' if loaded_peak <= limit else 'NO'}")
