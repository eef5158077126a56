#!/usr/bin/python3
# The table `make bench` ends with: each benchmark beside its peer or floor, the ratio of the two
# measured side by side in the same run, and the goal its issue set, met or not. The goals are
# declared in bench/goals.tsv; the ratios are user counters in the JSON that each benchmark
# program writes with --benchmark_out. Values whose goal has a unit (milliseconds, megabytes)
# depend on the machine and are shown apart from the ratios.
#
# Usage: scripts/bench_report.py GOALS JSON_FOLDER [--results FILE]
#   JSON_FOLDER holds bench_<program>.json; --results also writes the table, the date and the
#   core count to FILE (bench/RESULTS.md).
import argparse
import datetime
import json
import os
import re
import sys

GOAL = re.compile(r"^(<=|<)\s*([0-9.]+)\s*([A-Za-z]*)$")


def read_goals(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 7:
                sys.exit(f"{path}:{number}: 7 tab-separated columns expected, found {len(fields)}")
            program, benchmark, counter, measured, against, goal, issue = fields
            if goal != "-" and not GOAL.match(goal):
                sys.exit(f"{path}:{number}: goal '{goal}' is neither '-' nor '<=N' / '<N' with a unit")
            rows.append(dict(program=program, benchmark=benchmark, counter=counter, measured=measured,
                             against=against, goal=goal, issue=issue))
    return rows


def read_runs(folder, program):
    """Every run in bench_<program>.json, or None when the program left no results."""
    path = os.path.join(folder, f"bench_{program}.json")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f).get("benchmarks", [])
    except (OSError, ValueError):
        return None


def programs_in(folder):
    names = os.listdir(folder) if os.path.isdir(folder) else []
    return [n[len("bench_"):-len(".json")] for n in names if n.startswith("bench_") and n.endswith(".json")]


def run_of(runs, benchmark):
    """The benchmark's run: the median of its repetitions where there are any, else its one run."""
    def name(run):
        return run.get("run_name", run.get("name", "")).split("/")[0]

    mine = [r for r in runs if name(r) == benchmark or name(r).endswith(benchmark)]
    medians = [r for r in mine if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
    if medians:
        return medians[0]
    plain = [r for r in mine if r.get("run_type", "iteration") == "iteration"]
    return plain[0] if plain else None


def is_ratio_name(counter):
    slash = "/" in counter and not counter.endswith("/s")
    return "_per_" in counter or "_over_" in counter or slash or counter == "ratio"


def find_value(runs, row):
    """The row's counter; when the benchmark has no counter of that name but exactly one ratio, that."""
    run = run_of(runs, row["benchmark"])
    if run is None:
        return None, "not measured"
    if run.get("error_occurred"):
        return None, "failed: " + run.get("error_message", "")
    if row["counter"] in run:
        value = run[row["counter"]]
        return (value, None) if value >= 0 else (None, "peer not run")
    ratios = [k for k in run if is_ratio_name(k) and isinstance(run[k], (int, float))]
    if len(ratios) == 1:
        return run[ratios[0]], None
    return None, f"no counter {row['counter']}"


def goal_parts(goal):
    m = GOAL.match(goal)
    return m.group(1), float(m.group(2)), m.group(3)


def met(value, goal):
    """Judged on the value as shown (two decimals of a ratio): the run cannot tell finer apart."""
    op, limit, unit = goal_parts(goal)
    if unit == "x":
        value = round(value, 2)
    return value <= limit if op == "<=" else value < limit


def shown_goal(goal):
    if goal == "-":
        return "none set"
    op, limit, unit = goal_parts(goal)
    sign = "≤" if op == "<=" else "<"
    return f"{sign} {limit:g}{unit}" if unit == "x" else f"{sign} {limit:g} {unit}"


def shown_value(value, unit):
    if value is None:
        return ""
    if unit == "x":
        return f"{value:.2f}x"
    return f"{value:.0f} {unit}" if value >= 10 else f"{value:.1f} {unit}"


def verdict(value, goal, problem):
    if value is None:
        return problem
    if goal == "-":
        return "-"
    return "met" if met(value, goal) else "NOT MET"


def unit_of(goal):
    return "x" if goal == "-" else goal_parts(goal)[2]


def table(rows, with_against):
    head = ["Measured", "Against", "Ratio", "Goal", "Met", "Issue", "Counter"]
    if not with_against:
        head = ["Measured", "Value", "Goal", "Met", "Issue", "Counter"]
    lines = ["| " + " | ".join(head) + " |", "|" + "|".join("---" for _ in head) + "|"]
    for row in rows:
        unit = unit_of(row["goal"])
        cells = [row["measured"]]
        if with_against:
            cells.append(row["against"])
        cells += [shown_value(row["value"], unit), shown_goal(row["goal"]),
                  verdict(row["value"], row["goal"], row["problem"]), row["issue"],
                  f"bench_{row['program']} {row['counter']}"]
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def report(goals_path, folder):
    rows = read_goals(goals_path)
    cache = {}
    for row in rows:
        if row["program"] not in cache:
            cache[row["program"]] = read_runs(folder, row["program"])
        runs = cache[row["program"]]
        if runs is None:
            row["value"], row["problem"] = None, "no results"
        else:
            row["value"], row["problem"] = find_value(runs, row)
    ratios = [r for r in rows if unit_of(r["goal"]) == "x"]
    absolute = [r for r in rows if unit_of(r["goal"]) != "x"]
    lines = ["Ratios, each measured side by side with its peer or floor in one run",
             "(ours over theirs; lower is better):", ""]
    lines += table(ratios, True)
    if absolute:
        lines += ["", "Goals the issues set in absolute units (these depend on the machine):", ""]
        lines += table(absolute, False)
    others = sorted(set(programs_in(folder)) - {r["program"] for r in rows})
    if others:
        names = ", ".join(f"bench_{p}" for p in others)
        lines += ["", f"Timed alone, with no peer or ratio asked for: {names}."]
    judged = [r for r in rows if r["value"] is not None and r["goal"] != "-"]
    missed = [r for r in judged if not met(r["value"], r["goal"])]
    unmeasured = [r for r in rows if r["value"] is None]
    lines += ["", f"{len(rows) - len(unmeasured)} of {len(rows)} rows measured; {len(missed)} goals not met."]
    return lines


def core_count():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count()


def run_context(folder):
    """The date the run's last program started (UTC) and the range of the one-minute load average
    seen as each program started, from the programs' JSON."""
    dates, loads = [], []
    for program in programs_in(folder):
        try:
            with open(os.path.join(folder, f"bench_{program}.json"), encoding="utf-8") as f:
                context = json.load(f).get("context", {})
        except (OSError, ValueError):
            continue
        if "date" in context:
            dates.append(datetime.datetime.fromisoformat(context["date"]).astimezone(datetime.timezone.utc))
        if context.get("load_avg"):
            loads.append(context["load_avg"][0])
    date = max(dates) if dates else datetime.datetime.now(datetime.timezone.utc)
    return date.strftime("%Y-%m-%d %H:%M UTC"), loads


def write_results(path, folder, lines):
    date, loads = run_context(folder)
    load = ""
    if loads:
        load = f"; one-minute load average {min(loads):.1f} to {max(loads):.1f} as the programs started"
    text = ["# Benchmark results", "",
            "The table that `make bench` printed last, written by `scripts/bench_report.py` from the",
            "programs' JSON output; the goals are declared in `bench/goals.tsv`. Each ratio is the median",
            "of the ratios of the repetitions (BENCH_REPETITIONS, 3 by default).", "",
            f"- Date: {date}",
            f"- Cores: {core_count()} (`nproc`){load}",
            ""] + lines
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(text) + "\n")


def main():
    parser = argparse.ArgumentParser(description="The table of benchmark ratios against their goals.")
    parser.add_argument("goals")
    parser.add_argument("folder")
    parser.add_argument("--results")
    args = parser.parse_args()
    lines = report(args.goals, args.folder)
    print("\n".join(lines))
    if args.results:
        write_results(args.results, args.folder, lines)


if __name__ == "__main__":
    main()
