#!/usr/bin/env python3
"""The pictures of screen runs.

    screen_pictures.py check STEPFILE PICTURE_DIR [WIDTH HEIGHT]
        Each `screenshot NAME` step of the step file (and of the files it includes) must have
        left NAME.png in the picture folder, of the screen's size (1920 x 1080 unless given),
        and not of one colour. One line per fault; exit 1 when there is any.

    screen_pictures.py page SCREENS_DIR
        Writes SCREENS_DIR/index.html: every run's pictures (one folder per run, as
        scripts/screen-run.sh leaves them), each under its step file's name and line, with the
        layout check's findings beside it; prints the page's path.
"""
import html
import os
import shlex
import sys


def screenshots(path, seen=()):
    """(step file, line, name) of every screenshot step, in playing order, through includes."""
    found = []
    with open(path, encoding="utf-8") as steps:
        for number, line in enumerate(steps, start=1):
            try:
                words = shlex.split(line, posix=True)
            except ValueError:
                continue
            if words and words[0].startswith("@"):
                words = words[1:]
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "screenshot" and len(words) == 2:
                found.append((path, number, words[1]))
            elif words[0] == "include" and len(words) == 2:
                target = os.path.normpath(os.path.join(os.path.dirname(path), words[1]))
                if target not in seen and os.path.exists(target):
                    found += screenshots(target, seen + (path,))
    return found


def check(steps, folder, size):
    from PIL import Image

    faults = []
    shots = screenshots(steps)
    for _, _, name in shots:
        path = os.path.join(folder, name + ".png")
        if not os.path.exists(path):
            faults.append(f"{path}: missing")
            continue
        with Image.open(path) as picture:
            if picture.size != size:
                faults.append(f"{path}: {picture.size[0]} x {picture.size[1]}, "
                              f"not {size[0]} x {size[1]}")
                continue
            low, high = zip(*picture.convert("RGB").getextrema())
            if low == high:
                faults.append(f"{path}: all one colour {low}")
    for fault in faults:
        print("screen run: picture " + fault, file=sys.stderr)
    if not faults:
        print(f"screen run: {len(shots)} picture(s) of {os.path.basename(steps)} checked")
    return 1 if faults else 0


def page(screens):
    parts = ["<!doctype html><meta charset=utf-8><title>Orlith screens</title>",
             "<style>body{font:14px sans-serif;background:#1c1e24;color:#ddd;margin:24px}"
             "h2{margin-top:32px}figure{display:inline-block;vertical-align:top;margin:0 16px 24px 0}"
             "img{width:640px;border:1px solid #444}figcaption{max-width:640px}"
             ".bad{color:#f77}.good{color:#7d7}pre{white-space:pre-wrap;max-width:640px}</style>",
             "<h1>Screens</h1>"]
    runs = sorted(d for d in os.listdir(screens) if os.path.isfile(os.path.join(screens, d, "steps.txt")))
    if not runs:
        parts.append("<p>No screen run has been played yet.</p>")
    for run in runs:
        folder = os.path.join(screens, run)
        with open(os.path.join(folder, "steps.txt"), encoding="utf-8") as f:
            steps = f.read().strip()
        status = ""
        status_path = os.path.join(folder, "status.txt")
        if os.path.exists(status_path):
            with open(status_path, encoding="utf-8") as f:
                status = f.read().strip()
        ok = status == "passed"
        parts.append(f"<h2>{html.escape(run)} <span class={'good' if ok else 'bad'}>"
                     f"{html.escape(status or 'not finished')}</span></h2>")
        for path, line, name in screenshots(steps):
            picture = os.path.join(folder, name + ".png")
            where = f"{os.path.relpath(path, os.path.dirname(os.path.dirname(steps)))}:{line}"
            parts.append("<figure>")
            if os.path.exists(picture):
                parts.append(f"<a href='{html.escape(run)}/{html.escape(name)}.png'>"
                             f"<img src='{html.escape(run)}/{html.escape(name)}.png'></a>")
            else:
                parts.append("<p class=bad>no picture</p>")
            parts.append(f"<figcaption><b>{html.escape(name)}</b> &middot; {html.escape(where)}")
            findings_path = os.path.join(folder, name + ".layout.txt")
            if os.path.exists(findings_path):
                with open(findings_path, encoding="utf-8") as f:
                    findings = f.read().strip()
                if findings:
                    parts.append(f"<pre class=bad>{html.escape(findings)}</pre>")
                else:
                    parts.append(" &middot; <span class=good>layout clean</span>")
            parts.append("</figcaption></figure>")
    index = os.path.join(screens, "index.html")
    with open(index + ".tmp", "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")
    os.replace(index + ".tmp", index)
    print(index)
    return 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "check" and len(argv) in (4, 6):
        size = (int(argv[4]), int(argv[5])) if len(argv) == 6 else (1920, 1080)
        return check(argv[2], argv[3], size)
    if len(argv) == 3 and argv[1] == "page":
        return page(argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
