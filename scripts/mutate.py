#!/usr/bin/env python3
"""Mutation testing of the numeric core and the charts: does a plausible slip
in the code make a test fail?

Applies classic mutants one at a time to the C++ sources of ephemeris/,
observation/ and charts/ (or the folders or files named), rebuilds
incrementally and runs the tests labelled unit and widget. A mutant is
"killed" when a test fails (or times out), "survived" when every test passes,
and "did not build" when the compiler rejects it. The build has the standard
library's assertions on, so an index past an array's end fails a test. The
source file is put back after each mutant, also on an error or Ctrl+C.

    scripts/mutate.py                          every mutant of the three folders
    scripts/mutate.py observation              one folder (or file)
    scripts/mutate.py --sample 40 --seed 7     40 mutants drawn at random
    scripts/mutate.py --list                   the mutants, without running them
    scripts/mutate.py --names survivors.txt    the mutants named in a file, one a line

Mutants (each on code outside comments, strings and preprocessor lines):
  arith   a binary + - * / (and += -= *= /=) swapped for its counterpart
  compare < <= > >= == != swapped: < for <=, > for >=, == for !=, and back;
          and each comparison for its opposite (< for >=, > for <=, and back)
  logic   && for || and back
  const   a numeric literal nudged: its last digit changed by one
  zero    a numeric literal replaced by 0 (and 0 by 1)
  bool    true for false and back
  incdec  ++ for -- and back
  unary   a unary minus or a logical not removed
  round   std::trunc, std::floor and std::ceil swapped
  negate  the condition of an if or while negated
  delete  a statement line deleted (not a declaration or a return)

Each mutant has a stable name, "file:line:operator:before->after" (with "#2"
for the second such change on the line, and so on); equivalent
mutants, which cannot change any result, are listed in docs/mutants.md by that
name and reported as such. The build folder (build-mutate/ unless named) is an
optimised build with the project's own compiler settings, without benchmarks.
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["ephemeris", "observation", "charts"]
LABELS = "^(unit|widget)$"
TEST_TIMEOUT = 120  # s per test: a mutant that loops for ever counts as killed

SWAPS = {
    "arith": [(" + ", " - "), (" - ", " + "), (" * ", " / "), (" / ", " * "),
              (" += ", " -= "), (" -= ", " += "), (" *= ", " /= "), (" /= ", " *= ")],
    "compare": [(" < ", " <= "), (" <= ", " < "), (" > ", " >= "), (" >= ", " > "),
                (" == ", " != "), (" != ", " == "),
                (" < ", " >= "), (" <= ", " > "), (" > ", " <= "), (" >= ", " < ")],
    "logic": [(" && ", " || "), (" || ", " && ")],
    "incdec": [("++", "--"), ("--", "++")],
    "round": [("std::trunc(", "std::floor("), ("std::floor(", "std::ceil("),
              ("std::ceil(", "std::floor(")],
}
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*|\.\d+|\d+)([eE][-+]?\d+)?(?![\w.])")
CONDITION = re.compile(r"\b(if|while) \((.*)\) \{$")
BOOLEAN = re.compile(r"\b(true|false)\b")
# A minus or a not in front of an operand: after an opening bracket, an
# operator, a comma or "return" (a binary minus has an operand before it).
UNARY = re.compile(r"(?:(?<=[(=,?:+*/<>!&|])|(?<=return)|^)\s*([-!])(?![-=>])(?=[\w(.])")
DECLARATION = re.compile(r"^\s*(?:[\w:<>,]+[\s*&]+)+\w+( = .*|\{.*\}|\(.*\))?;$")


class Mutant:
    def __init__(self, path, line, operator, before, after, text):
        self.path, self.line, self.operator = path, line, operator
        self.before, self.after, self.text = before, after, text  # text: the mutated line
        self.occurrence = 1  # the how-manieth same change on its line

    @property
    def name(self):
        before = self.before.strip() or self.before
        after = self.after.strip() or "(deleted)"
        name = f"{self.path}:{self.line}:{self.operator}:{before}->{after}"
        return name if self.occurrence == 1 else f"{name}#{self.occurrence}"


def code_part(line, in_comment):
    """The line with comments and string and character literals blanked out
    (same length), and whether a block comment runs on."""
    out = []
    i = 0
    while i < len(line):
        if in_comment:
            end = line.find("*/", i)
            if end < 0:
                out.append(" " * (len(line) - i))
                return "".join(out), True
            out.append(" " * (end + 2 - i))
            i = end + 2
            in_comment = False
            continue
        c = line[i]
        if line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        if line.startswith("/*", i):
            in_comment = True
            continue
        if c in "\"'":
            j = i + 1
            while j < len(line) and line[j] != c:
                j += 2 if line[j] == "\\" else 1
            out.append(c + " " * (min(j, len(line)) - i - 1) + (c if j < len(line) else ""))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out), in_comment


def nudge(literal):
    """The literal with its last significant digit changed by one."""
    mantissa, exponent = NUMBER.fullmatch(literal).groups()
    digits = [i for i, c in enumerate(mantissa) if c.isdigit()]
    last = digits[-1]
    d = int(mantissa[last])
    new = str(d + 1) if d < 9 else "8"
    return mantissa[:last] + new + mantissa[last + 1:] + (exponent or "")


def track(braces, code):
    """Follows the braces a line opens and closes."""
    kind = "type" if re.search(r"\b(namespace|class|struct|enum|union)\b", code) else "code"
    for c in code:
        if c == "{":
            braces.append(kind)
        elif c == "}" and braces:
            braces.pop()


def mutants_of(path):
    rel = os.path.relpath(path, ROOT)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    in_comment = False
    braces = []  # what each open brace opened: "type" (namespace, class, ...) or "code"
    previous = ";"  # the last code line, to tell a statement's first line from its others
    for number, line in enumerate(lines, 1):
        code, in_comment = code_part(line, in_comment)
        stripped = code.strip()
        if not stripped or stripped.startswith("#") or "static_assert" in code:
            track(braces, code)
            continue

        def add(operator, start, before, after):
            text = line[:start] + after + line[start + len(before):]
            found.append(Mutant(rel, number, operator, before, after, text))

        for operator, swaps in SWAPS.items():
            for before, after in swaps:
                start = code.find(before)
                while start >= 0:
                    # " - " that follows an operator or an opening bracket is unary
                    if not (before == " - " and re.search(r"[(=,<>+\-*/]\s*$", code[:start])):
                        add(operator, start, before, after)
                    start = code.find(before, start + 1)
        for match in NUMBER.finditer(code):
            literal = match.group(0)
            if re.match(r"^[\w:]*\[$", code[max(0, match.start() - 1):match.start()]):
                continue
            nudged = nudge(literal)
            add("const", match.start(), literal, nudged)
            floating = any(c in literal for c in ".eE")  # keeps the literal's type
            zero = ("1" if float(literal) == 0 else "0") + (".0" if floating else "")
            if zero != nudged:  # a whole 0 nudged is already 1
                add("zero", match.start(), literal, zero)
        for match in BOOLEAN.finditer(code):
            literal = match.group(1)
            add("bool", match.start(), literal, "false" if literal == "true" else "true")
        for match in UNARY.finditer(code):
            start = match.start(1)
            operand = re.match(r"[\w:.]+|\(", code[start + 1:]).group(0)
            add("unary", start, code[start] + operand, operand)
        condition = CONDITION.search(code)
        if condition:
            start = condition.start(2)
            inner = line[start:condition.end(2)]
            found.append(Mutant(rel, number, "negate", inner, f"!({inner})",
                                line[:start] + f"!({inner})" + line[condition.end(2):]))
        inside_function = bool(braces) and braces[-1] == "code"
        starts_statement = previous.endswith((";", "{", "}"))
        if (inside_function and starts_statement and stripped.endswith(";")
                and not stripped.startswith(("return", "using "))
                and not DECLARATION.match(code.rstrip()) and "{" not in stripped
                and "}" not in stripped and not stripped.startswith(("case ", "default"))):
            found.append(Mutant(rel, number, "delete", line, "", ""))
        track(braces, code)
        previous = stripped
    # The same change twice on one line: the second is named with "#2", and so on.
    seen = {}
    for m in found:
        seen[m.name] = seen.get(m.name, 0) + 1
        if seen[m.name] > 1:
            m.occurrence = seen[m.name]
    return found


def sources(targets):
    paths = []
    for target in targets:
        full = os.path.join(ROOT, target)
        if os.path.isfile(full):
            paths.append(full)
            continue
        for folder, _, names in sorted(os.walk(full)):
            paths += [os.path.join(folder, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    return paths


def equivalents():
    """Names of the mutants docs/mutants.md lists as equivalent."""
    path = os.path.join(ROOT, "docs", "mutants.md")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return set(re.findall(r"`([^`\s]+:\d+:\w+:[^`]*)`", f.read()))


def run(args, log, timeout=None):
    return subprocess.run(args, cwd=ROOT, stdout=log, stderr=subprocess.STDOUT,
                          timeout=timeout).returncode


def configure(build):
    """An optimised build without debug information, on Ninja and lld where
    they are installed: a mutant's rebuild is then a compile and a few links."""
    # The standard library's assertions turn a slip that indexes past an array
    # into a failing test instead of a silent out-of-bounds write.
    settings = ["-DCMAKE_BUILD_TYPE=Release", "-DZENITRION_BUILD_TESTS=ON",
                "-DZENITRION_BUILD_BENCH=OFF", "-DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS"]
    if shutil.which("ninja") and not os.path.exists(os.path.join(build, "Makefile")):
        settings += ["-G", "Ninja"]
    if shutil.which("ld.lld"):
        settings += ["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"]
    subprocess.run(["cmake", "-S", ROOT, "-B", build] + settings,
                   check=True, stdout=subprocess.DEVNULL)


def test_runs(build):
    """The unit and widget tests as CTest knows them, with the GoogleTest cases
    of one executable merged into one run: CTest starts a process per case,
    which costs more than the cases themselves."""
    listing = subprocess.run(["ctest", "--test-dir", build, "-L", LABELS,
                              "--show-only=json-v1"], check=True, capture_output=True)
    runs = {}
    for test in json.loads(listing.stdout)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = tuple(properties.get("ENVIRONMENT", []))
        cwd = properties.get("WORKING_DIRECTORY", build)
        command = test["command"]
        filters = [a for a in command if a.startswith("--gtest_filter=")]
        if filters:
            rest = tuple(a for a in command if a not in filters)
            runs.setdefault((rest, env, cwd), []).append(filters[0].split("=", 1)[1])
        else:
            runs[(tuple(command), env, cwd)] = None
    commands = []
    for (command, env, cwd), cases in runs.items():
        command = list(command)
        if cases is not None:
            command.append("--gtest_filter=" + ":".join(cases))
        commands.append((command, dict(e.split("=", 1) for e in env), cwd))
    return commands


def run_tests(commands, log):
    """True when every test passes; stops at the first failure."""
    def one(command, env, cwd):
        try:
            done = subprocess.run(command, cwd=cwd, env={**os.environ, **env},
                                  capture_output=True, timeout=TEST_TIMEOUT)
        except subprocess.TimeoutExpired:
            return command, False, b"timed out\n"
        return command, done.returncode == 0, done.stdout + done.stderr
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        pending = [pool.submit(one, *c) for c in commands]
        for future in concurrent.futures.as_completed(pending):
            command, passed, output = future.result()
            if not passed:
                log.write(f"FAILED: {' '.join(command)[:300]}\n")
                log.write(output.decode(errors="replace")[-4000:] + "\n")
                for other in pending:
                    other.cancel()
                return False
    return True


def build(folder, log):
    """True when the build folder builds."""
    return run(["cmake", "--build", folder, "--parallel", str(os.cpu_count() or 2)], log) == 0


def build_and_test(folder, commands, log):
    if not build(folder, log):
        return "did not build"
    return "survived" if run_tests(commands, log) else "killed"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("targets", nargs="*", default=FOLDERS,
                        help="folders or files, relative to the project (default: %(default)s)")
    parser.add_argument("--sample", type=int, help="run only this many mutants, drawn at random")
    parser.add_argument("--seed", type=int, default=1, help="seed of the sample (default 1)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-mutate"),
                        help="build folder (default build-mutate/)")
    parser.add_argument("--names", help="run only the mutants named in this file, one a line")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--report", help="write the results as JSON to this file")
    options = parser.parse_args()

    mutants = [m for path in sources(options.targets) for m in mutants_of(path)]
    if options.names:
        with open(options.names, encoding="utf-8") as f:
            wanted = {line.strip() for line in f if line.strip() and not line.startswith("#")}
        mutants = [m for m in mutants if m.name in wanted]
    if options.sample is not None and options.sample < len(mutants):
        mutants = sorted(random.Random(options.seed).sample(mutants, options.sample),
                         key=lambda m: (m.path, m.line))
    if options.list:
        for m in mutants:
            print(m.name)
        print(f"{len(mutants)} mutants")
        return 0

    known = equivalents()
    os.makedirs(options.build, exist_ok=True)
    configure(options.build)
    env_log = open(os.path.join(options.build, "mutate.log"), "w")
    env_log.write("building the unmutated sources\n")
    env_log.flush()
    if not build(options.build, env_log):
        sys.exit(f"the unmutated sources do not build; see {env_log.name}")
    commands = test_runs(options.build)
    if not run_tests(commands, env_log):
        sys.exit(f"the tests fail without any mutant; see {env_log.name}")

    results = []
    interrupted = False

    def stop(*_):
        nonlocal interrupted
        interrupted = True
    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)

    started = time.time()
    for i, m in enumerate(mutants, 1):
        if interrupted:
            break
        path = os.path.join(ROOT, m.path)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        if m.operator == "delete":
            del lines[m.line - 1]
        else:
            lines[m.line - 1] = m.text
        env_log.write(f"\n=== {m.name}\n")
        env_log.flush()
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            outcome = build_and_test(options.build, commands, env_log)
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        if outcome == "survived" and m.name in known:
            outcome = "equivalent"
        results.append({"mutant": m.name, "file": m.path, "outcome": outcome})
        print(f"[{i}/{len(mutants)}] {outcome:13} {m.name}", flush=True)

    # Leave the build folder built from the real sources.
    build_and_test(options.build, commands, env_log)

    per_file = {}
    for r in results:
        per_file.setdefault(r["file"], {}).setdefault(r["outcome"], 0)
        per_file[r["file"]][r["outcome"]] += 1
    outcomes = ["killed", "survived", "equivalent", "did not build"]
    print(f"\n{'file':40}" + "".join(f"{o:>15}" for o in outcomes))
    for file, counts in sorted(per_file.items()):
        print(f"{file:40}" + "".join(f"{counts.get(o, 0):>15}" for o in outcomes))
    totals = {o: sum(r["outcome"] == o for r in results) for o in outcomes}
    print(f"{'all':40}" + "".join(f"{totals[o]:>15}" for o in outcomes))
    minutes = (time.time() - started) / 60
    print(f"{len(results)} mutants in {minutes:.0f} min; log in {env_log.name}")
    survivors = [r["mutant"] for r in results if r["outcome"] == "survived"]
    if survivors:
        print("\nsurvivors:\n  " + "\n  ".join(survivors))
    if options.report:
        with open(options.report, "w", encoding="utf-8") as f:
            json.dump({"results": results, "totals": totals}, f, indent=1)
    return 1 if interrupted else 0


if __name__ == "__main__":
    sys.exit(main())
