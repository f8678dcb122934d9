#!/usr/bin/env python3
"""Checks the code's shape: includes point down the layers, SDL stays in its two folders, no
library depends on another in a cycle, the headless libraries (the model, the console,
the simulator) link no SDL, the model neither includes nor links the interface kit or
frame's presentation, and no folder of src holds more than MAX_FILES files of its own (group
them by feature before that). Prints each breach; exits 1 when there is any.

    scripts/check-layers.py [BUILD_DIR]   # BUILD_DIR: a configured build for the library graph
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
MODEL = {"frame", "refdata", "economy", "progression", "ads"}
# What each folder of src may include besides itself (platform folders are checked below).
ALLOWED = {
    "frame": {"platform"},
    "refdata": {"frame", "platform"},
    "ads": {"frame", "refdata", "platform"},
    "economy": {"frame", "refdata", "ads", "platform"},
    "progression": {"frame", "refdata", "ads", "economy", "platform"},
    "view": MODEL | {"platform", "ui"},
    "ui": MODEL | {"platform", "view"},
    "app": None,  # everything
}
BACKENDS = {"sdl", "headless"}
# frame's own layers, bottom up: what each subfolder may include of frame besides itself.
FRAME = {
    "core": set(),
    "text": {"core"},
    "save": {"core", "text"},
    "present": {"core", "text", "save"},
    "launch": {"core", "text", "save", "present"},
}
# The model: the folders and frame layers that may neither include nor link the interface kit
# or frame's presentation.
MODEL_CODE = {"refdata", "economy", "progression", "ads", "frame/core", "frame/text", "frame/save"}
INTERFACE_HEADERS = ("frame/present/", "frame/launch/", "platform/uikit/")
# More files of its own than this and a folder is split by feature.
MAX_FILES = 60
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer(path):
    parts = path.relative_to(SRC).parts
    if parts[0] in {"platform", "frame"} and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def frame_breach(here, name):
    """Why `here` (a frame layer) may not include frame header `name`, or None."""
    there = name.split("/")[1] if name.count("/") > 1 else None
    if there is None or "/" not in here:
        return "frame's headers live in its layers: core, text, save, present, launch"
    if there != here.split("/")[1] and there not in FRAME.get(here.split("/")[1], set()):
        return f"{here} may not include frame/{there}"
    return None


def include_breaches():
    found = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        here = layer(path)
        top = here.split("/")[0]
        for kind, name in INCLUDE.findall(path.read_text(errors="replace")):
            where = f"{path.relative_to(ROOT)}: includes {name}"
            if kind == "<":
                if name.startswith("SDL") and here not in {"platform/sdl"} and top != "app":
                    found.append(where + " (only platform/sdl and app include SDL)")
                continue
            target = name.split("/")
            there = "/".join(target[:2]) if target[0] == "platform" else target[0]
            if here in MODEL_CODE and name.startswith(INTERFACE_HEADERS):
                found.append(where + " (the model includes no interface kit, frame/present or frame/launch)")
                continue
            if top == "frame" and there == "frame":
                why = frame_breach(here, name)
                if why:
                    found.append(f"{where} ({why})")
                continue
            if there.split("/")[0] == top and top != "platform":
                continue
            if top == "platform":
                if there.startswith("platform/") and there.split("/")[1] in BACKENDS and there != here \
                        and here not in {"platform/sdl"}:
                    found.append(where + " (no platform family includes a backend)")
                elif not there.startswith("platform"):
                    found.append(where + " (platform includes only platform)")
                continue
            allowed = ALLOWED.get(top)
            if allowed is not None and there.split("/")[0] not in allowed:
                found.append(where + f" ({top} may not include {there.split('/')[0]})")
            if top != "app" and there.startswith("platform/") and there.split("/")[1] in BACKENDS:
                found.append(where + " (only app chooses a backend)")
    return found


def folder_breaches():
    found = []
    for folder in sorted(p for p in [SRC, *SRC.rglob("*")] if p.is_dir()):
        own = sum(1 for f in folder.iterdir() if f.is_file())
        if own > MAX_FILES:
            found.append(f"{folder.relative_to(ROOT)}: {own} files of its own (at most {MAX_FILES}; "
                         "group them by feature)")
    return found


# Libraries that must run without a window: none of them may reach SDL.
HEADLESS = re.compile(r"^bs_(frame_\w+|refdata|ads|economy|prog_\w+|app_console|app_sim)$")


def library_graph(build):
    with tempfile.TemporaryDirectory() as tmp:
        dot = pathlib.Path(tmp) / "graph.dot"
        subprocess.run(["cmake", f"--graphviz={dot}", str(build)], check=True, capture_output=True)
        text = dot.read_text()
    names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    edges = {}
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        edges.setdefault(names[a], set()).add(names[b])
    return edges


# The model's libraries: none may link the interface kit or frame's presentation above it.
MODEL_LIBS = re.compile(r"^bs_(refdata|ads|economy|prog_\w+|frame_(core|save|text))$")
INTERFACE_LIBS = {"bs_platform_uikit", "bs_frame_present", "bs_frame_launch"}


def reachable(edges, lib):
    seen, todo = set(), [lib]
    while todo:
        for w in edges.get(todo.pop(), ()):
            if w not in seen:
                seen.add(w)
                todo.append(w)
    return seen


def library_breaches(build):
    edges = library_graph(build)
    found = ["library cycle: " + " <-> ".join(sorted(c)) for c in strongly_connected(edges) if len(c) > 1]
    for lib in sorted(edges):
        seen = reachable(edges, lib)
        sdl = sorted(w for w in seen if w == "bs_platform_sdl" or "SDL" in w)
        if sdl and HEADLESS.match(lib):
            found.append(f"{lib} links SDL through {', '.join(sdl)}")
        kit = sorted(seen & INTERFACE_LIBS)
        if kit and MODEL_LIBS.match(lib):
            found.append(f"{lib} (model) links the interface through {', '.join(kit)}")
    return found


def strongly_connected(edges):
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in edges.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            out.append(group)

    sys.setrecursionlimit(10000)
    for v in list(edges):
        if v not in index:
            visit(v)
    return out


def main():
    breaches = include_breaches() + folder_breaches()
    if len(sys.argv) > 1:
        breaches += library_breaches(pathlib.Path(sys.argv[1]))
    for b in breaches:
        print(b)
    print(f"layers: {len(breaches)} breach(es)" if breaches else "layers: clean")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
