#!/usr/bin/env python3
"""Fails where two sources of one library each keep a name to themselves under the same name, or a source's macro
outlives it.

The sources of a library are compiled merged in batches, where what a source keeps to itself, in its anonymous
namespace or as a `static` function or variable or a `const` one of a namespace, is shared with the sources after it
in its batch: a second definition of a name is an error there, or an overload that
a later source may pick silently. Which sources share a batch changes as sources come and go, so every such name is
one of its own in the whole library, and none that a header the library can include declares as well. Reads the
declarations that start a line, as the sources are formatted.

A macro that a source defines reaches the sources after it in its batch unless the source undefines it, and one
defined before an include reaches a header only if no source before it in the batch included that header already: so
every macro is undefined by the end of its source, and none is defined before an include (a library that wants a
header so defines it for all its sources).

usage: own_names.py STAMP SOURCE... [--headers HEADER...]
"""
import collections
import re
import sys

from verdict import settle

DECLARATION = re.compile(r'^[\w:<>,\s\*&\[\]]*?\b(\w+)\s*(?:\(|\{|=|\[|;)')
TYPE = re.compile(r'^(?:template ?<.*>\s*)?(?:struct|class|enum(?: class)?|union)\s+(\w+)')
ENUMERATORS = re.compile(r'^enum\s+\w*\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}')
WORDS = {'namespace', 'void', 'return', 'operator', 'static_assert'}


def declared(line):
    """The names that a declaration starting the line gives, if it gives any."""
    # An alias of a namespace or a using-declaration may be repeated: it names what it names elsewhere.
    if re.match(r'^(namespace|using (namespace|enum|[\w:]+::\w+;)|extern|static_assert|public|private)', line):
        return []
    found = []
    enumerators = ENUMERATORS.match(line)
    if enumerators:  # those of an enumeration without a scope are names of the namespace as well
        found += [e.split('=')[0].strip() for e in enumerators.group(1).split(',') if e.strip()]
    match = TYPE.match(line) or re.match(r'^using (\w+) =', line) or DECLARATION.match(line)
    if match and match.group(1) not in WORDS:
        found.append(match.group(1))
    return found


def code_lines(path):
    """The lines of a file with their numbers, but those within a raw string, such as a shader's source."""
    raw = None
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        if raw:
            if raw in line:
                raw = None
            continue
        opened = re.search(r'R"([^(\s"]*)\((?!.*\)\1")', line)
        if opened:
            raw = ')' + opened.group(1) + '"'
        yield number, line


def kept_at_namespace_scope(line):
    """The name that a declaration starting the line outside an anonymous namespace keeps to its source, if it keeps
    one: a `static` function or variable, or a variable of a `const` type that is neither `extern` nor `inline`."""
    storage = re.match(r'^(?:template ?<.*>\s*)?(static|constexpr|const)\b', line)
    if not storage or re.match(r'^[^=({]*\b(?:extern|inline)\b', line) and storage.group(1) != 'static':
        return None
    match = DECLARATION.match(line)
    if not match or match.group(1) in WORDS:
        return None
    before, after = line[storage.end():match.start(1)], line[match.end(1):].lstrip()[:1]
    if before.rstrip().endswith('::'):  # a member of a class, or of a named namespace, defined here
        return None
    if storage.group(1) != 'static':
        if after == '(':  # a function: one that is constexpr is inline, one that returns a const is not const
            return None
        while re.search(r'<[^<>]*>', before):
            before = re.sub(r'<[^<>]*>', '', before)
        # A reference is no object, and of a pointer only one that is const itself is kept: constexpr makes it so.
        pointer = r'&' if storage.group(1) == 'constexpr' else r'[*&]'
        if re.search(pointer, before) and not re.search(r'\*[^*&]*\bconst\b[^*&]*$', before):
            return None
    return match.group(1)


def own_names(path):
    """The names that the source keeps to itself, with the line of each: those that it declares in its anonymous
    namespaces, and those of its other declarations at the scope of a namespace that have internal linkage."""
    names = {}
    inside = False
    nested = 0  # named namespaces within, whose names are theirs
    for number, line in code_lines(path):
        if line.startswith('namespace {'):
            inside = True
        elif line.startswith('}  // namespace') and line.strip() == '}  // namespace':
            inside = False
        elif inside and re.match(r'^namespace [\w:]+ \{', line):
            nested += 1
        elif inside and nested and line.startswith('}  // namespace '):
            nested -= 1
        elif inside and not nested and line[:1].isalpha():
            for name in declared(line):
                names.setdefault(name, number)
        elif line[:1].isalpha():
            name = kept_at_namespace_scope(line)
            if name:
                names.setdefault(name, number)
    return names


def macro_faults(path):
    """Where the source defines a macro before an include, or leaves one defined at its end."""
    defined = {}
    for number, line in code_lines(path):
        directive = re.match(r'^#\s*(define|undef|include)\s+(\w*)(\(?)', line)
        if not directive:
            continue
        kind, name, takes = directive.groups()
        if kind == 'define':
            defined[name] = (number, takes)
        elif kind == 'undef':
            defined.pop(name, None)
        else:
            # A macro that takes arguments, which a list included after it expands, is the list's to use.
            settings = [(name, where) for name, (where, takes) in defined.items() if not takes]
            if settings:
                name, where = settings[0]
                yield (f'{path}:{where}: error: `{name}` is defined before an include, which a header that a source '
                       f'before this one in its batch included already does not see; define it for the whole library')
                for name, _ in settings:
                    defined.pop(name)
    for name, (where, _) in defined.items():
        yield (f'{path}:{where}: error: `{name}` is left defined, which reaches the sources after this one in its '
               f'batch; undefine it at the end of the source')


def header_names(path):
    """The names that a header declares at the start of a line, in whichever namespace, with the line of each."""
    names = {}
    for number, line in code_lines(path):
        if line[:1].isalpha():
            for name in declared(line):
                names.setdefault(name, number)
    return names


def main(stamp, files):
    sources, headers = (files[:files.index('--headers')], files[files.index('--headers') + 1:]) \
        if '--headers' in files else (files, [])
    where = collections.defaultdict(list)
    for source in sources:
        for name, line in own_names(source).items():
            where[name].append(f'{source}:{line}')
    declared_by = {}
    for header in headers:
        for name, line in header_names(header).items():
            declared_by.setdefault(name, f'{header}:{line}')
    faults = [fault for source in sources for fault in macro_faults(source)]
    for name, places in sorted(where.items()):
        if len(places) > 1:
            faults.append(f'{places[0]}: error: `{name}` is kept to itself by another source of its library as well, '
                          f'which a batch of them compiled as one would take for one name; give each its own:')
            for place in places[1:]:
                faults.append(f'{place}: note: here')
        elif name in declared_by:
            faults.append(f'{places[0]}: error: `{name}` is kept to itself under a name that a header declares, '
                          f'which the sources after it in a batch would take for the header\'s; give it its own:')
            faults.append(f'{declared_by[name]}: note: declared here')
    return settle(stamp, faults)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
