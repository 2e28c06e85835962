#!/usr/bin/env python3
"""Runs Zenitrion's benchmarks and writes the performance table of the README.

    bench/performance_table.py BUILD/bench/zenitrion_bench README.md

The benchmarks run twice: on Qt's offscreen platform, and on xcb under a
virtual X server (xvfb-run), with a German locale as a user here has it. Every
figure in the table comes from that output; the goals are the project's. The
table replaces the lines between the two markers in the README:

    <!-- performance table: written by bench/performance_table.py -->
    <!-- end of performance table -->
"""
import json
import os
import platform
import subprocess
import sys
import tempfile

BEGIN = "<!-- performance table: written by bench/performance_table.py -->"
END = "<!-- end of performance table -->"

# What runs where: the window's measures on both platforms, the rest once.
ON_BOTH = "BM_Click|BM_StartupRatio"
OFFSCREEN_ONLY = "BM_ComputeCommand|BM_BaselineLibmCalls|BM_LongSession|BM_IdleCpu"


def run(bench, platform_name, pattern):
    env = dict(os.environ, QT_QPA_PLATFORM=platform_name, LANG="de_DE.UTF-8")
    env.pop("QT_SCALE_FACTOR", None)
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [bench, f"--benchmark_filter={pattern}",
                   f"--benchmark_out={out.name}", "--benchmark_out_format=json"]
        if platform_name == "xcb":
            command = ["xvfb-run", "--auto-servernum",
                       "--server-args=-screen 0 1024x768x24"] + command
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
        with open(out.name) as f:
            report = json.load(f)
    return {b["name"]: b for b in report["benchmarks"]}, report["context"]


def find(results, prefix):
    for name, bench in results.items():
        if name.startswith(prefix):
            return bench
    raise KeyError(prefix)


def click(results, name, moment):
    b = find(results, f"{name}/new_moment:{moment}")
    return f"{b['ratio']:.2f} ({b['together_us']:.0f} µs ÷ {b['repaint_us']:.0f} µs)"


def startup(results):
    b = find(results, "BM_StartupRatio")
    return (f"{b['ratio']:.2f} ({b['zenitrion_ms']:.1f} ms ÷ {b['empty_ms']:.1f} ms); "
            f"text window {b['text_ratio']:.2f}")


def memory(results):
    b = find(results, "BM_StartupRatio")
    extra = (b["zenitrion_peak_MiB"] - b["empty_peak_MiB"]) * 1.048576
    return (f"+{extra:.1f} MB ({b['zenitrion_peak_MiB']:.1f} MiB, "
            f"empty window {b['empty_peak_MiB']:.1f} MiB)")


def table(offscreen, xcb, context):
    compute = find(offscreen, "BM_ComputeCommand")
    libm = find(offscreen, "BM_BaselineLibmCalls")
    compute_bench = find(offscreen, "BM_LongSessionBerechne")
    day_arc_bench = find(offscreen, "BM_LongSessionTbSonne")
    idle = find(offscreen, "BM_IdleCpu")
    rows = [
        ("What", "offscreen", "xcb (virtual X server)", "Goal"),
        ("\"Berechne\" again for the same moment: click and the painting it "
         "causes ÷ one repaint of the whole window",
         click(offscreen, "BM_ClickBerechne", 0), click(xcb, "BM_ClickBerechne", 0), "≤ 1.0"),
        ("\"Berechne\" for a new moment each time (all nine read-outs change)",
         click(offscreen, "BM_ClickBerechne", 1), click(xcb, "BM_ClickBerechne", 1), "≤ 1.0"),
        ("\"TB-Sonne\" again for the same day, 27 dots",
         click(offscreen, "BM_ClickTbSonne", 0), click(xcb, "BM_ClickTbSonne", 0), "≤ 1.0"),
        ("\"TB-Sonne\" for a new day each time",
         click(offscreen, "BM_ClickTbSonne", 1), click(xcb, "BM_ClickTbSonne", 1), "≤ 1.0"),
        ("Start-up, exec to the first painted frame ÷ the smallest Qt window "
         "of the same size", startup(offscreen), startup(xcb), "≤ 1.10"),
        ("Peak resident memory at start-up, over the empty window's",
         memory(offscreen), memory(xcb), "≤ +5 MB"),
        ("Compute command without drawing (`observation::Berechne`)",
         f"{compute['real_time'] / 1e3:.2f} µs, {compute['real_time'] / libm['real_time']:.1f}× "
         "its own libm calls", "—", "≤ 1 ms for the whole click"),
        ("20 000 clicks, \"KS neu\" after every 1 000: median of the last "
         "thousand ÷ the first",
         f"\"Berechne\" {berechne['last_vs_first']:.2f}, "
         f"\"TB-Sonne\" {day_arc_bench['last_vs_first']:.2f}", "—", "no slower"),
        ("Heap each click keeps while its markers are shown (their words are "
         "written only when asked for)",
         f"\"Berechne\" {berechne['kept_bytes_per_click']:.0f} B, "
         f"\"TB-Sonne\" {day_arc_bench['kept_bytes_per_click']:.0f} B; after \"KS neu\" "
         f"{berechne['left_bytes_per_click']:.0f} B and "
         f"{day_arc_bench['left_bytes_per_click']:.0f} B", "—", "what the markers need"),
        ("Idle, window open on the clock's page, 10 s",
         f"{idle['cpu_percent']:.2f} % of one core", "—", "≤ 0.5 %"),
    ]
    lines = ["| " + " | ".join(rows[0]) + " |", "|" + "---|" * len(rows[0])]
    lines += ["| " + " | ".join(row) + " |" for row in rows[1:]]
    cpu = context.get("num_cpus", "?")
    mhz = context.get("mhz_per_cpu", 0)
    machine = (f"Medians on {cpu} cores at {mhz / 1000:.1f} GHz, {platform.system()} "
               f"{platform.release()}, written by `bench/performance_table.py` "
               "from one run of `zenitrion_bench` per platform.")
    return "\n".join([machine, "", *lines])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    bench, readme = sys.argv[1], sys.argv[2]
    offscreen, context = run(bench, "offscreen", f"{ON_BOTH}|{OFFSCREEN_ONLY}")
    xcb, _ = run(bench, "xcb", ON_BOTH)
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"{readme} has no performance table markers")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(readme, "w", encoding="utf-8") as f:
        f.write(f"{head}{BEGIN}\n{table(offscreen, xcb, context)}\n{END}{tail}")


if __name__ == "__main__":
    main()
