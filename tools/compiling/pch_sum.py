#!/usr/bin/env python3
"""Writes what a precompiled header was made of, for the compiler cache to go by in place of the header itself.

The precompiled header differs from build to build, so the cache is told to hash a sum beside it instead: a sum of the
contents of every header that went into it, as its compile listed them, so that a change to any of them changes the
sum. Paths below the source folder are written from there, so that every checkout of the same sources gets one sum.

usage: pch_sum.py DEPFILE SOURCE_FOLDER SUM
"""
import hashlib
import os
import sys


def headers(depfile):
    """The files after the target in a make rule, which may run over lines."""
    text = open(depfile, encoding='utf-8').read().replace('\\\n', ' ')
    rule = text.split(': ', 1)[1] if ': ' in text else ''
    return sorted(set(rule.split()))


def main(depfile, out, *folders):
    folders = [os.path.realpath(folder) for folder in folders]
    lines = []
    for header in headers(depfile):
        path = os.path.realpath(header)
        below = [folder for folder in folders if path.startswith(folder + os.sep)]
        shown = os.path.relpath(path, max(below, key=len)) if below else path
        with open(path, 'rb') as file:
            lines.append(f'{hashlib.sha256(file.read()).hexdigest()} {shown}\n')
    text = ''.join(lines)
    old = open(out, encoding='utf-8').read() if os.path.exists(out) else None
    if text != old:
        with open(out, 'w', encoding='utf-8') as file:
            file.write(text)
    else:
        os.utime(out)
    return 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
