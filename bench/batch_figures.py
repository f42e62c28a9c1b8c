#!/usr/bin/python3
"""Timed runs of the batch tool on generated projects.

    bench/batch_figures.py side-by-side [--readings N] [--runs R]
        the batch tool and bench/numpy_pipeline.py on one generated project:
        median times, peak memory per reading, and K of both (they must agree
        to 1e-12)
    bench/batch_figures.py linearity [--runs R] [--core K | --instructions]
        cost per reading from 10,000 to 4,000,000 readings, the fixed cost of
        a run (the worked example) taken off: wall-clock medians, on core K
        alone (taskset) when given, or with --instructions the instructions
        that callgrind counts in one run, which the machine's load does not
        change
    bench/batch_figures.py jobs [--files F] [--readings N] [--runs R]
        F files analysed with --jobs 1 and with the default --jobs, beside the
        speed-up that the machine's free cores allowed in the same turns
    bench/batch_figures.py site-report [--files F] [--readings N] [--runs R]
        one site report (--site-report) of F files: the median time and its
        pages (pdfinfo, from Debian's poppler-utils)

Options common to all: --build DIR (default: build) names the build tree with
src/app/quenzo-batch and bench/make_recovering_well. NumPy comes from Debian's
python3-numpy, installed here when it is missing.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEBIAN_PYTHON = "/usr/bin/python3"


def ensure_numpy():
    if subprocess.run([DEBIAN_PYTHON, "-c", "import numpy"], capture_output=True).returncode == 0:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", "python3-numpy"],
                   check=True, env=env)


def generate(args, readings, path):
    subprocess.run([os.path.join(args.build, "bench", "make_recovering_well"), str(readings), path],
                   check=True)


def batch_tool(args):
    return os.path.join(args.build, "src", "app", "quenzo-batch")


def timed_runs(command, runs):
    """The wall-clock seconds and the standard output of each run."""
    results = []
    for _ in range(runs):
        start = time.perf_counter()
        output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
        results.append((time.perf_counter() - start, output))
    return results


def median_seconds(command, runs):
    return statistics.median(seconds for seconds, _ in timed_runs(command, runs))


def runs_in_turns(commands, runs):
    """The runs of each named command, taken in turns so that a change in the
    machine's load touches all alike."""
    results = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            results[name] += timed_runs(command, 1)
    return results


def median_of(results):
    return statistics.median(seconds for seconds, _ in results)


def peak_kilobytes(command):
    result = subprocess.run(["/usr/bin/time", "-v"] + command, check=True,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))


def plot_available(args):
    # A build without Qt refuses --plot before it looks at the files.
    refusal = subprocess.run([batch_tool(args), "--plot", "x.png"], capture_output=True,
                             text=True).stderr
    return "needs Qt" not in refusal


def side_by_side(args, folder):
    ensure_numpy()
    project = os.path.join(folder, "readings.qz2")
    generate(args, args.readings, project)
    ours = [batch_tool(args), "--results", os.path.join(folder, "ours.res"), project]
    numpy_run = [DEBIAN_PYTHON, os.path.join(HERE, "numpy_pipeline.py"), project,
                 os.path.join(folder, "numpy.res")]

    our_json = json.loads(subprocess.run([batch_tool(args), "--json", project], check=True,
                                         capture_output=True, text=True).stdout)
    our_k = our_json["k_cm_per_s"]

    commands = {"ours": ours, "numpy": numpy_run}
    if plot_available(args):
        commands["plot"] = ours[:-1] + ["--plot", os.path.join(folder, "ours.png"), project]
    runs = runs_in_turns(commands, args.runs)
    median = {name: median_of(results) for name, results in runs.items()}
    inside = statistics.median(float(re.search(r"seconds (\S+)", output).group(1))
                               for _, output in runs["numpy"])
    numpy_k = float(re.search(r"k_cm_per_s (\S+)", runs["numpy"][0][1]).group(1))
    agree = abs(our_k - numpy_k) <= 1e-12 * abs(numpy_k)
    peak = peak_kilobytes(ours)

    print(f"{args.readings} readings, one in ten marked Ignore; medians of {args.runs} runs")
    print(f"  quenzo-batch --results          {median['ours']:8.3f} s")
    if "plot" in median:
        print(f"  quenzo-batch --results --plot   {median['plot']:8.3f} s")
    print(f"  numpy_pipeline.py               {median['numpy']:8.3f} s"
          f"   ({inside:.3f} s inside the interpreter, imports excluded)")
    print(f"  ratio                           {median['numpy'] / median['ours']:8.2f} x")
    print(f"  peak memory (--results)         {peak * 1024 / args.readings:8.0f} bytes per reading"
          f"   ({peak} kB)")
    print(f"  K, cm/s                         {our_k!r} (ours), {numpy_k!r} (NumPy): "
          + ("agree to 1e-12" if agree else "DIFFER"))
    return 0 if agree else 1


def callgrind_instructions(command):
    """The instructions that one run of the command executes, all threads
    together, as callgrind counts them: the same figure whatever the load."""
    with tempfile.NamedTemporaryFile(prefix="quenzo-callgrind-", dir="/dev/shm") as counts:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={counts.name}"]
                       + command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return int(re.search(rb"^summary: (\d+)", counts.read(), re.MULTILINE).group(1))


def linearity_measure(args):
    """How one run is measured: (cost of a command, the unit of the cost,
    its format, the factor from it to the unit of a reading's cost, that
    unit, what was measured)."""
    if args.instructions:
        return (callgrind_instructions, "instructions", ",.0f", 1, "instr/reading",
                "instructions counted by callgrind, one run each")
    pinned = ["taskset", "-c", str(args.core)] if args.core is not None else []
    where = f"on core {args.core} alone" if args.core is not None else "on all cores"
    return (lambda command: median_seconds(pinned + command, args.runs), "seconds", ".4f", 1e9,
            "ns/reading", f"medians of {args.runs} runs {where}")


def linearity(args, folder):
    cost, unit, total_format, per_reading_factor, per_reading_unit, how = linearity_measure(args)
    # The results file goes to memory, so that the disk's speed is not in
    # the figures.
    results = tempfile.mkdtemp(prefix="quenzo-figures-", dir="/dev/shm")
    try:
        run = lambda project: cost([batch_tool(args), "--results", os.path.join(results, "r.res"),
                                    project])
        # The worked example's three readings stand for the fixed cost of a
        # run: starting the tool, the well, the report lines.
        load_before = os.getloadavg()[0]
        baseline = run(os.path.join(os.path.dirname(HERE), "examples", "complete_run.qz2"))
        rows = []
        for readings in (10_000, 30_000, 100_000, 300_000, 1_000_000, 2_000_000, 4_000_000):
            project = os.path.join(folder, f"r{readings}.qz2")
            generate(args, readings, project)
            total = run(project)
            rows.append((readings, total, (total - baseline) / readings * per_reading_factor))
            os.remove(project)
        load_after = os.getloadavg()[0]
    finally:
        shutil.rmtree(results)
    reference = rows[-3][2]
    print(f"fixed cost of a run (the worked example): {baseline:{total_format}} {unit}; {how};"
          f" load average {load_before:.1f} before, {load_after:.1f} after")
    print(f"{'readings':>10} {unit:>14} {per_reading_unit:>14} {'vs 1M':>7}")
    for readings, total, per_reading in rows:
        print(f"{readings:>10} {total:14{total_format}} {per_reading:14.1f} "
              f"{(per_reading / reference - 1) * 100:+6.1f}%")
    spread = max(abs(r[2] / reference - 1) for r in rows)
    print(f"largest difference from the 1M cost per reading: {spread * 100:.1f} %")
    return 0


def at_once(command, count):
    """The seconds that `count` runs of the command take, all started at once."""
    start = time.perf_counter()
    running = [subprocess.Popen(command) for _ in range(count)]
    for process in running:
        process.wait()
    return time.perf_counter() - start


# A fixed CPU-bound loop of about a tenth of a second: the time of one
# against that of one per core at once tells the speed-up the machine's free
# cores allow at that moment, which others' work on a shared machine lowers.
CPU_BOUND_LOOP = [DEBIAN_PYTHON, "-c", "x = 0\nfor i in range(4_000_000): x += i"]


def well_copies(args, folder):
    """args.files copies of one generated project of args.readings readings."""
    template = os.path.join(folder, "template.qz2")
    generate(args, args.readings, template)
    files = []
    for i in range(args.files):
        files.append(os.path.join(folder, f"well{i:04}.qz2"))
        shutil.copyfile(template, files[-1])
    return files


def jobs(args, folder):
    files = well_copies(args, folder)
    sequential = [batch_tool(args), "--jobs", "1"] + files
    parallel = [batch_tool(args)] + files
    cores = os.cpu_count()
    load_before = os.getloadavg()[0]
    runs = {"one": [], "default": []}
    loop_one, loop_all = [], []
    for _ in range(args.runs):
        runs["one"] += timed_runs(sequential, 1)
        runs["default"] += timed_runs(parallel, 1)
        loop_one.append(at_once(CPU_BOUND_LOOP, 1))
        loop_all.append(at_once(CPU_BOUND_LOOP, cores))
    load_after = os.getloadavg()[0]
    outputs = {output for results in runs.values() for _, output in results}
    one, default = median_of(runs["one"]), median_of(runs["default"])
    ceiling = cores * statistics.median(loop_one) / statistics.median(loop_all)
    print(f"{args.files} files of {args.readings} readings; medians of {args.runs} runs; {cores} cores;"
          f" load average {load_before:.1f} before, {load_after:.1f} after")
    print(f"  --jobs 1        {one:8.3f} s")
    print(f"  default --jobs  {default:8.3f} s")
    print(f"  speed-up        {one / default:8.2f} x  (target {0.7 * cores:.1f} x)")
    print(f"  ceiling         {ceiling:8.2f} x  (what the free cores allowed: {cores} processes of"
          f" a fixed loop at once against one, in the same turns)")
    print("  output " + ("identical" if len(outputs) == 1 else "DIFFERS"))
    return 0 if len(outputs) == 1 else 1


def site_report(args, folder):
    files = well_copies(args, folder)
    pdf = os.path.join(folder, "site.pdf")
    load_before = os.getloadavg()[0]
    seconds = median_seconds([batch_tool(args), "--site-report", pdf] + files, args.runs)
    load_after = os.getloadavg()[0]
    pages = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    pages = re.search(r"Pages:\s+(\d+)", pages).group(1)
    print(f"{args.files} files of {args.readings} readings; median of {args.runs} runs;"
          f" load average {load_before:.1f} before, {load_after:.1f} after")
    print(f"  --site-report   {seconds:8.3f} s  (target 5 s), {pages} pages")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("figure", choices=["side-by-side", "linearity", "jobs", "site-report"])
    parser.add_argument("--build", default="build")
    parser.add_argument("--readings", type=int)
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=5)
    measure = parser.add_mutually_exclusive_group()
    measure.add_argument("--instructions", action="store_true")
    measure.add_argument("--core", type=int)
    args = parser.parse_args()
    if args.readings is None:
        args.readings = 1000 if args.figure in ("jobs", "site-report") else 1_000_000
    with tempfile.TemporaryDirectory(prefix="quenzo-figures-") as folder:
        return {"side-by-side": side_by_side, "linearity": linearity, "jobs": jobs,
                "site-report": site_report}[args.figure](args, folder)


if __name__ == "__main__":
    sys.exit(main())
