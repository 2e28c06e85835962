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
    scripts/mutate.py --check-docs             docs/mutants.md against the source, no build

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

Each mutant has a name for the run, "file:line:operator:before->after" (with
"#2" for the second such change on the line, and so on), which --list prints
and --names reads. docs/mutants.md lists the equivalent mutants, and a few
kept on purpose, each with its reason, under a key that holds no line
number; its opening section says how an entry names its mutant. The script
reports a listed survivor as "equivalent"; --list --entries prints the
mutants as entries, and --check-docs fails naming every entry that matches
no mutant of the source. The scope of an entry is found by following the
braces of the clang-formatted source: a brace opened directly in a
namespace or class opens a namespace, a class, a function (its head has a
parameter list) or a variable's initialiser.
The build folder (build-mutate/ unless named) is an optimised build with the
project's own compiler settings, without benchmarks.
"""
import argparse
import concurrent.futures
import difflib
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
DOCS = os.path.join("docs", "mutants.md")  # the mutants that no test should kill
LABELS = "^(unit|widget)$"
# docs/mutants.md against the source: a mutant on a listed line fails it
# without changing any behaviour, so the runs leave it out.
DOCS_TEST = "^mutants_doc$"
TEST_TIMEOUT = 120  # s per test: a mutant that loops for ever counts as killed

OPERATORS = ["arith", "compare", "logic", "const", "zero", "bool", "incdec", "unary", "round",
             "negate", "delete"]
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
    def __init__(self, path, line, operator, before, after, text, scope, marked):
        self.path, self.line, self.operator = path, line, operator
        self.before, self.after, self.text = before, after, text  # text: the mutated line
        self.scope = scope  # the function (or class, variable, namespace) that holds it
        self.marked = marked  # the line's code, the change marked: "x ⟦+ → -⟧ y"
        self.occurrence = 1  # the how-manieth same change on its line
        self.ordinal = 1  # the how-manieth mutant of its file with the same key
        self.alike = 1  # how many mutants of its file have that key

    @property
    def name(self):
        before = self.before.strip() or self.before
        after = self.after.strip() or "(deleted)"
        name = f"{self.path}:{self.line}:{self.operator}:{before}->{after}"
        return name if self.occurrence == 1 else f"{name}#{self.occurrence}"

    @property
    def key(self):
        """What names the mutant in docs/mutants.md, whatever line it is on."""
        return (self.path, self.scope, self.operator, squeeze(self.marked))

    @property
    def entry(self):
        """The mutant as an entry of docs/mutants.md, under its file's heading."""
        ordinal = f" #{self.ordinal}" if self.alike > 1 else ""
        return f"- `{self.scope}` {self.operator}: `{self.marked}`{ordinal}"


def squeeze(code):
    """Code without its whitespace, so that a line wrapped or indented anew
    still reads the same."""
    return re.sub(r"\s+", "", code)


def code_part(line, in_comment):
    """The line with comments and string and character literals blanked out,
    the line with only its comments blanked out (both of the same length),
    and whether a block comment runs on."""
    out = []
    plain = []
    i = 0
    while i < len(line):
        if in_comment:
            end = line.find("*/", i)
            if end < 0:
                out.append(" " * (len(line) - i))
                plain.append(" " * (len(line) - i))
                return "".join(out), "".join(plain), True
            out.append(" " * (end + 2 - i))
            plain.append(" " * (end + 2 - i))
            i = end + 2
            in_comment = False
            continue
        c = line[i]
        if line.startswith("//", i):
            out.append(" " * (len(line) - i))
            plain.append(" " * (len(line) - i))
            break
        if line.startswith("/*", i):
            in_comment = True
            continue
        if c in "\"'":
            j = i + 1
            while j < len(line) and line[j] != c:
                j += 2 if line[j] == "\\" else 1
            out.append(c + " " * (min(j, len(line)) - i - 1) + (c if j < len(line) else ""))
            plain.append(line[i:j + 1])
            i = j + 1
            continue
        out.append(c)
        plain.append(c)
        i += 1
    return "".join(out), "".join(plain), in_comment


def nudge(literal):
    """The literal with its last significant digit changed by one."""
    mantissa, exponent = NUMBER.fullmatch(literal).groups()
    digits = [i for i, c in enumerate(mantissa) if c.isdigit()]
    last = digits[-1]
    d = int(mantissa[last])
    new = str(d + 1) if d < 9 else "8"
    return mantissa[:last] + new + mantissa[last + 1:] + (exponent or "")


def without_template(header):
    """A declaration without its leading "template <...>"."""
    match = re.match(r"\s*template\s*<", header)
    if not match:
        return header
    depth, i = 1, match.end()
    while i < len(header) and depth:
        depth += {"<": 1, ">": -1}.get(header[i], 0)
        i += 1
    return without_template(header[i:])


def classify(header):
    """What a brace opened outside any function opens, from the code before it
    since the last declaration: ("namespace", name), ("type", name),
    ("function", name as written) or ("init", the variable it initialises);
    the name is None where there is none (an anonymous namespace)."""
    h = re.sub(r"^\s*(?:(?:public|private|protected)\s*:)+", "", header)
    h = without_template(h).strip()
    match = re.match(r"(?:inline\s+)?namespace\b\s*([\w:]*)", h)
    if match:
        return "namespace", match.group(1) or None
    if re.match(r'extern\s*"', h):
        return "namespace", None
    paren = h.find("(")
    match = re.search(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\b\s*(\w*)", h)
    if match and (paren < 0 or match.start() < paren) and "=" not in h[:match.start()]:
        return "type", match.group(1) or None
    match = re.search(r"((?:[\w~]+::)*operator\s*(?:\(\)|[^\s(]+))\s*\(", h)
    if match:
        return "function", re.sub(r"\s+", "", match.group(1))
    equals = h.find("=")
    if paren >= 0 and (equals < 0 or equals > paren):
        match = re.search(r"((?:\w+::)*~?\w+)\s*$", h[:paren])
        return "function", match.group(1) if match else None
    match = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)*=", h) if equals >= 0 else \
        re.search(r"(\w+)\s*$", h)
    return "init", match.group(1) if match else None


def scope_name(stack):
    return "::".join(name for _, name in stack if name) or "::"


def scan(lines):
    """Per line: the code with comments and literals blanked, the code with
    only comments blanked, the scope that holds the line, and whether the line
    starts inside code (a function's body or a braced initialiser) rather than
    directly in a namespace or a class.

    The scope is the enclosing function, qualified by its named namespaces and
    classes as "charts::MarkerList::Add" (a member defined outside
    its class is named as written there, under its namespaces); outside
    functions it is the class ("ephemeris::CalendarDate"), the variable whose braced
    initialiser holds the line ("observation::kCities") or the namespace. A
    lambda belongs to its function. The lines of a function's head (its
    parameters) belong to the function. Code formatted by clang-format is
    assumed: braces balanced on code lines, no macros that open or close one."""
    rows = []
    stack = []  # per open brace: (what it opened, its name or None)
    header, header_line = "", None  # the declaration read so far outside functions
    in_comment = False
    for number, line in enumerate(lines):
        code, plain, in_comment = code_part(line, in_comment)
        inside = bool(stack) and stack[-1][0] not in ("namespace", "type")
        scope = scope_name(stack)
        if code.strip().startswith("#"):
            rows.append([code, plain, scope, inside])
            continue
        opened = None  # the scope named by a function, type or variable this line opens
        for c in code:
            outside = not stack or stack[-1][0] in ("namespace", "type")
            if c == "{" and outside and re.search(r"\)[\s\w]*:(?!:).*\w$", header.rstrip()):
                stack.append(("member", None))  # a member's braced initialiser: "x_{x}"
            elif c == "{":
                kind, name = classify(header) if outside else ("block", None)
                stack.append((kind, name))
                if outside and kind != "namespace" and opened is None:
                    opened = (scope_name(stack), header_line)
                header, header_line = "", None
            elif c == "}":
                if stack and stack.pop()[0] == "member":
                    header += "{}"  # the constructor's head goes on
                    continue
                header, header_line = "", None
            elif outside and c == ";":
                header, header_line = "", None
            elif outside:
                if header_line is None and not c.isspace():
                    header_line = number
                header += c
        if not stack or stack[-1][0] in ("namespace", "type"):
            header += " "
        if opened:
            scope, first = opened
            for row in rows[first if first is not None else number:]:
                row[2] = scope
        rows.append([code, plain, scope, inside])
    return rows


def mutants_of(path):
    rel = os.path.relpath(path, ROOT)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    previous = ";"  # the last code line, to tell a statement's first line from its others
    for number, (line, (code, plain, scope, inside_function)) in enumerate(
            zip(lines, scan(lines)), 1):
        stripped = code.strip()
        if not stripped or stripped.startswith("#") or "static_assert" in code:
            continue

        def add(operator, start, before, after):
            text = line[:start] + after + line[start + len(before):]
            # The change marked in the code it makes, without the spaces around it.
            first = start + len(before) - len(before.lstrip())
            last = start + len(before.rstrip())
            marked = (plain[:first] + "⟦" + before.strip() + " → " + after.strip() + "⟧"
                      + plain[last:]).strip()
            found.append(Mutant(rel, number, operator, before, after, text, scope, marked))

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
            # The whole condition, negated: the line as it stands names it.
            start = condition.start(2)
            inner = line[start:condition.end(2)]
            found.append(Mutant(rel, number, "negate", inner, f"!({inner})",
                                line[:start] + f"!({inner})" + line[condition.end(2):],
                                scope, plain.strip()))
        starts_statement = previous.endswith((";", "{", "}"))
        if (inside_function and starts_statement and stripped.endswith(";")
                and not stripped.startswith(("return", "using "))
                and not DECLARATION.match(code.rstrip()) and "{" not in stripped
                and "}" not in stripped and not stripped.startswith(("case ", "default"))):
            # The whole statement deleted: the line as it stands names it.
            found.append(Mutant(rel, number, "delete", line, "", "", scope, plain.strip()))
        previous = stripped
    # The same change twice on one line: the second is named with "#2", and so
    # on. The same key twice in a file (the same change on two lines that read
    # alike in one function): the second has ordinal 2, and so on.
    seen, keys = {}, {}
    for m in found:
        seen[m.name] = seen.get(m.name, 0) + 1
        m.occurrence = seen[m.name]
        keys[m.key] = keys.get(m.key, 0) + 1
        m.ordinal = keys[m.key]
    for m in found:
        m.alike = keys[m.key]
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


class Entry:
    """A mutant listed in docs/mutants.md: under the heading of its file, a
    line "- `scope` operator: `code`", where the code is the source line it
    changes with the change marked ("x ⟦+ → -⟧ y"; for delete and negate the
    line as it stands), and "#2" after it when only the second mutant with
    that key is meant."""

    def __init__(self, number, text, path, scope, operator, code, ordinal):
        self.number, self.text = number, text  # where it stands in the file
        self.path, self.scope, self.operator, self.code = path, scope, operator, code
        self.ordinal = ordinal  # None: every mutant with the key

    @property
    def key(self):
        return (self.path, self.scope, self.operator, squeeze(self.code))

    @property
    def every(self):
        """Whether the entry names every mutant of its kind in its scope: its
        code is "…", for data whose every line is alike (a table of cities)."""
        return self.code == EVERY

    def matches(self, mutant):
        if self.every:
            return mutant.key[:3] == self.key[:3]
        return mutant.key == self.key and self.ordinal in (None, mutant.ordinal)


EVERY = "…"  # an entry's code that names every mutant of its kind in its scope
ENTRY = re.compile(r"^- `([^`]+)` (\w+): `(.+)`(?: #(\d+))?$")
FILE_HEADING = re.compile(r"^#+ (\S+\.(?:cpp|h))$")


def read_docs():
    """The entries of docs/mutants.md, and its lines under a file's heading
    that start a list item but cannot be read as an entry."""
    path = os.path.join(ROOT, DOCS)
    entries, unreadable = [], []
    if not os.path.exists(path):
        return entries, unreadable
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    source = None  # the file whose heading the line is under
    for number, text in enumerate(lines, 1):
        text = text.rstrip()
        if text.startswith("#"):
            heading = FILE_HEADING.match(text)
            source = heading.group(1) if heading else None
            continue
        if source is None or not text.startswith("- "):
            continue
        match = ENTRY.match(text)
        if match and match.group(2) in OPERATORS:
            ordinal = int(match.group(4)) if match.group(4) else None
            entries.append(Entry(number, text, source, match.group(1), match.group(2),
                                 match.group(3), ordinal))
        else:
            unreadable.append((number, text))
    return entries, unreadable


def listed(mutants, entries):
    """The mutants that an entry of docs/mutants.md names."""
    by_key = {}
    for e in entries:
        by_key.setdefault(e.key[:3] if e.every else e.key, []).append(e)
    return {id(m) for m in mutants
            if any(e.matches(m) for e in by_key.get(m.key, []) + by_key.get(m.key[:3], []))}


def check_docs(entries, unreadable):
    """The problems of docs/mutants.md against the current source: entries
    that name no mutant, entries given twice, lines that cannot be read. Each
    problem is a list of lines to print."""
    problems = [[f"{DOCS}:{n}: not an entry (- `scope` operator: `code`): {t}"]
                for n, t in unreadable]
    mutants = {}
    seen = {}
    for e in entries:
        full = os.path.join(ROOT, e.path)
        if e.path not in mutants:
            mutants[e.path] = mutants_of(full) if os.path.isfile(full) else []
        if (e.key, e.ordinal) in seen:
            problems.append([f"{DOCS}:{e.number}: given twice (first on line "
                             f"{seen[e.key, e.ordinal]}): {e.text}"])
            continue
        seen[e.key, e.ordinal] = e.number
        matched = [m for m in mutants[e.path] if e.matches(m)]
        if len(matched) > 1 and not e.every:
            print(f"{DOCS}:{e.number}: names {len(matched)} mutants, on lines "
                  + ", ".join(str(m.line) for m in matched) + " (with \"#1\", \"#2\", ... it names one)")
        if matched:
            continue
        problem = [f"{DOCS}:{e.number}: matches no mutant of {e.path}: {e.text}"]
        # The same change elsewhere in the file, to re-key the entry by.
        change = re.search(r"⟦.*⟧", e.code)
        near = [m for m in mutants[e.path] if m.operator == e.operator and (
            squeeze(change.group(0)) in squeeze(m.marked) if change
            else m.scope == e.scope)]
        near.sort(key=lambda m: (m.scope != e.scope, -difflib.SequenceMatcher(
            None, squeeze(m.marked), squeeze(e.code)).ratio()))
        for m in near[:5]:
            problem.append(f"    line {m.line}: {m.entry}")
        problems.append(problem)
    return problems, sum(len(m) for m in mutants.values())


def as_entries(mutants):
    """The mutants as entries of docs/mutants.md, under their files' headings."""
    out, path = [], None
    for m in mutants:
        if m.path != path:
            path = m.path
            out.append(f"### {path}")
        out.append(m.entry)
    return out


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
    listing = subprocess.run(["ctest", "--test-dir", build, "-L", LABELS, "-E", DOCS_TEST,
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
    parser.add_argument("--entries", action="store_true",
                        help="with --list: each mutant as an entry of docs/mutants.md")
    parser.add_argument("--check-docs", action="store_true",
                        help="check that every entry of docs/mutants.md names a mutant of the "
                             "current source, without building; exit 1 naming those that do not")
    parser.add_argument("--report", help="write the results as JSON to this file")
    options = parser.parse_args()

    entries, unreadable = read_docs()
    if options.check_docs:
        problems, count = check_docs(entries, unreadable)
        for problem in problems:
            print("\n".join(problem))
        if problems:
            print(f"{len(problems)} of the {len(entries)} entries of {DOCS} are stale or "
                  "unreadable; under a stale one, the mutants of its file that make the same "
                  "change, the likeliest first")
            return 1
        print(f"{len(entries)} entries of {DOCS}, each naming a mutant of the current source "
              f"({count} mutants in their {len({e.path for e in entries})} files)")
        return 0

    mutants = [m for path in sources(options.targets) for m in mutants_of(path)]
    if options.names:
        with open(options.names, encoding="utf-8") as f:
            wanted = {line.strip() for line in f if line.strip() and not line.startswith("#")}
        mutants = [m for m in mutants if m.name in wanted]
    if options.sample is not None and options.sample < len(mutants):
        mutants = sorted(random.Random(options.seed).sample(mutants, options.sample),
                         key=lambda m: (m.path, m.line))
    if options.list:
        print("\n".join(as_entries(mutants) if options.entries else [m.name for m in mutants]))
        print(f"{len(mutants)} mutants")
        return 0

    known = listed(mutants, entries)
    problems, _ = check_docs(entries, unreadable)
    if problems:
        print(f"warning: {len(problems)} entries of {DOCS} name no mutant of the current "
              "source; see scripts/mutate.py --check-docs", flush=True)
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
        if outcome == "survived" and id(m) in known:
            outcome = "equivalent"
        results.append({"mutant": m.name, "file": m.path, "outcome": outcome,
                        "entry": m.entry})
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
    survivors = [m for m, r in zip(mutants, results) if r["outcome"] == "survived"]
    if survivors:
        print("\nsurvivors:\n  " + "\n  ".join(m.name for m in survivors))
        print(f"\nas entries of {DOCS}, for those that are equivalent:\n"
              + "\n".join(as_entries(survivors)))
    if options.report:
        with open(options.report, "w", encoding="utf-8") as f:
            json.dump({"results": results, "totals": totals}, f, indent=1)
    return 1 if interrupted else 0


if __name__ == "__main__":
    sys.exit(main())
