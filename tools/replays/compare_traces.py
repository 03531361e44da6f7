#!/usr/bin/env python3
"""Compares two folders of traces (tools/replays/traces.sh) field by field.

   tools/replays/compare_traces.py OLD_DIR NEW_DIR

A field is a float field when any of its values, in either folder, is a number
with a fraction; a field path leaves out array positions, so every shot's X is
one field. Every other field (screens, levels, flags, counts, frames) and the
shape of each line (keys, array lengths, line counts) must be equal; float
fields may differ, and the largest difference of each is reported. Exits 1
when a discrete field or the shape differs, or a trace is missing on one side.
"""
import json
import sys
from pathlib import Path


def leaves(value, path, out):
    """Appends (field path, position path, value) for every leaf of value."""
    if isinstance(value, dict):
        for k, v in value.items():
            leaves(v, path + (k,), out)
    elif isinstance(value, list):
        out.append((path + ("#len",), len(value)))
        for i, v in enumerate(value):
            leaves(v, path + ("[]",), out)
    else:
        out.append((path, value))


def read(path):
    lines = []
    with open(path, encoding="utf-8") as f:
        for n, text in enumerate(f, 1):
            try:
                obj = json.loads(text)
            except json.JSONDecodeError as e:
                sys.exit(f"{path}:{n}: not a JSON line: {e}")
            out = []
            leaves(obj, (), out)
            lines.append(out)
    return lines


def is_fractional(v):
    return isinstance(v, float) and not v.is_integer()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    a_dir, b_dir = Path(sys.argv[1]), Path(sys.argv[2])
    a_names = {p.name for p in a_dir.glob("*.jsonl")}
    b_names = {p.name for p in b_dir.glob("*.jsonl")}
    bad = False
    for name in sorted(a_names ^ b_names):
        print(f"{name}: only in {a_dir if name in a_names else b_dir}")
        bad = True
    for name in sorted(a_names & b_names):
        a, b = read(a_dir / name), read(b_dir / name)
        floats = {p for lines in (a, b) for line in lines for p, v in line if is_fractional(v)}
        problems, deltas, changed = [], {}, 0
        if len(a) != len(b):
            problems.append(f"{len(a)} lines against {len(b)}")
        for n, (la, lb) in enumerate(zip(a, b)):
            if [p for p, _ in la] != [p for p, _ in lb]:
                problems.append(f"line {n + 1}: the fields or array lengths differ")
                continue
            for (p, va), (_, vb) in zip(la, lb):
                if va == vb and type(va) == type(vb):
                    continue
                numbers = all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in (va, vb))
                if p in floats and numbers:
                    changed += 1
                    key = ".".join(x for x in p if x != "[]")
                    deltas[key] = max(deltas.get(key, 0.0), abs(va - vb))
                else:
                    problems.append(f"line {n + 1}: {'.'.join(p)} {va!r} -> {vb!r}")
        worst = ", ".join(f"{k} {v:.3g}" for k, v in sorted(deltas.items(), key=lambda kv: -kv[1])[:4])
        status = "DISCRETE FIELDS DIFFER" if problems else ("identical" if not changed else "floats only")
        print(f"{name}: {len(a)} lines, {status}; {changed} float values changed" +
              (f"; largest: {worst}" if worst else ""))
        for p in problems[:10]:
            print(f"  {p}")
        bad = bad or bool(problems)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
