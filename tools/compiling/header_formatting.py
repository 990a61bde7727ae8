#!/usr/bin/env python3
"""Fails where a header formats into an output of the formatting library's own, as fmt::format_to() does.

The library compiled its formatting once, and a source reaches it through fmt::format() at the cost of a call. A
formatting into an output, written in a header, is compiled instead wherever the header's code is used by a source that
also includes <fmt/format.h>, and with it all of the library's formatting of numbers, texts and pointers: some 500 KB
of code in each such batch of sources under the sanitizers. So a header formats by way of fmt::format() and copies the
text where it must go; a source may do as it likes.

usage: header_formatting.py STAMP HEADER...
"""
import pathlib
import re
import sys

from verdict import settle

INTO_AN_OUTPUT = re.compile(r'\b(?:fmt::)?(v?format_to(?:_n)?|formatted_size)\s*\(')


def faults(header):
    """The lines of the header that format into an output, leaving out comments."""
    for number, line in enumerate(pathlib.Path(header).read_text(encoding='utf-8').splitlines(), 1):
        code = line.split('//', 1)[0]
        match = INTO_AN_OUTPUT.search(code)
        if match:
            yield (f'{header}:{number}: error: `{match.group(1)}` in a header compiles the formatting library\'s own '
                   f'formatting again in every source that uses it and includes <fmt/format.h>; format with '
                   f'fmt::format() and copy the text instead')


def main(stamp, headers):
    return settle(stamp, (fault for header in headers for fault in faults(header)))


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
