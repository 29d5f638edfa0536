#!/usr/bin/python3
"""Waits for a program's passing notice, as a screen reader hears of it.

    atspi-notice.py PROGRAM TEXT --ready FILE [--timeout SECONDS]

Listens on the accessibility bus; once it listens, it creates FILE, so the caller knows when to
press the keys that bring the notice. A tool tip of PROGRAM told to show (what a screen reader
speaks a tip on), with TEXT as its name, ends the wait. Prints what is wrong and exits 1, or exits 0.
"""

import argparse
import sys
import threading

import pyatspi


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("text")
    parser.add_argument("--ready", required=True)
    parser.add_argument("--timeout", type=float, default=10)
    args = parser.parse_args()

    heard = []
    seen = []

    def on_event(event):
        if heard:
            return
        try:
            part = event.source
            application = part.getApplication()
            if application is None or application.name != args.program:
                return
            seen.append(f"{event.type} {part.getRoleName()} {part.name!r}")
            if part.name == args.text and part.getRoleName() == "tool tip" and event.detail1:
                heard.append(f"{event.type} {part.getRoleName()}")
                pyatspi.Registry.stop()
        except Exception:  # the part went away meanwhile
            return

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    open(args.ready, "w").close()
    timer = threading.Timer(args.timeout, pyatspi.Registry.stop)
    timer.start()
    pyatspi.Registry.start()
    timer.cancel()
    if not heard:
        print(f"{args.program!r} told of no {args.text!r}; heard: {seen}", file=sys.stderr)
        return 1
    print(f"heard {args.text!r}: {heard[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
