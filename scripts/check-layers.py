#!/usr/bin/env python3
"""Checks the #include lines of every layer against the layer rules.

Usage: check-layers.py LAYERS.tsv   (written by CMake: layer, source folder, include path, uses,
                                      flat: 1 when the layer is the files directly in the folder)

1. A layer includes only its own headers and those of the layers it uses (directly or through
   them): platform/afx nothing else, platform/kv_control afx, the core subsystem the platform, a
   later subsystem core and what kv_federal/CMakeLists.txt names for it. Nothing in a layer
   includes the host or the tests.
2. A data class never includes a page: no file named taxdata_* includes a header named taxform_*,
   dialogs_*, *_page*, *worksheet*, *view* or pagedriver/dialogwindow (worksheet dialogs and
   pages build on the data classes, never the other way round).
Prints every offending line and exits 1 when there is one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
PAGE = re.compile(r'^(taxform_|dialogs_)|_page|page_|worksheet|view|pagedriver|dialogwindow')


def load_layers(path):
    layers = {}
    with open(path) as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            name, src, include_as, uses, flat = line.split('\t')
            layers[name] = {
                'src': os.path.realpath(src),
                'as': include_as,
                'uses': [u for u in uses.split(',') if u],
                'flat': flat == '1',
            }
    return layers


def closure(layers, name):
    seen, todo = set(), [name]
    while todo:
        n = todo.pop()
        if n in seen or n not in layers:
            continue
        seen.add(n)
        todo.extend(layers[n]['uses'])
    return seen


def owner_of_path(layers, real):
    best = None
    for name, l in layers.items():
        if l['flat']:
            inside = os.path.dirname(real) == l['src']
        else:
            inside = real == l['src'] or real.startswith(l['src'] + os.sep)
        if inside:
            if best is None or len(l['src']) > len(layers[best]['src']):
                best = name
    return best


def owner_of_include(layers, inc):
    best = None
    for name, l in layers.items():
        if inc.startswith(l['as'] + '/') and not (l['flat'] and '/' in inc[len(l['as']) + 1:]):
            if best is None or len(l['as']) > len(layers[best]['as']):
                best = name
    return best


def is_data(name):
    return name.startswith('taxdata_')


def is_page(name):
    return not is_data(name) and PAGE.search(name) is not None


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    layers = load_layers(sys.argv[1])
    roots = {l['as'].split('/')[0] for l in layers.values()}
    faults = []
    checked = 0
    for name, layer in sorted(layers.items()):
        allowed = closure(layers, name)
        for folder, subdirs, files in os.walk(layer['src']):
            if layer['flat']:
                subdirs[:] = []
            for fn in sorted(files):
                if not fn.endswith(('.h', '.cpp', '.inc', '.def')):
                    continue
                path = os.path.join(folder, fn)
                with open(path, encoding='utf-8', errors='replace') as f:
                    lines = f.readlines()
                checked += 1
                for no, text in enumerate(lines, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    inc = m.group(1)
                    local = os.path.join(folder, inc)
                    if os.path.exists(local):
                        target = owner_of_path(layers, os.path.realpath(local))
                    else:
                        target = owner_of_include(layers, inc)
                        if target is None and inc.split('/')[0] in roots:
                            target = '?'
                    where = f'{os.path.relpath(path)}:{no}: #include "{inc}"'
                    if target is None:
                        faults.append(f'{where}: not a header of any layer (host or test code?)')
                    elif target not in allowed:
                        faults.append(f'{where}: layer {name} may not include layer {target}')
                    if is_data(fn) and is_page(os.path.basename(inc)):
                        faults.append(f'{where}: a data class includes a page')
    for fault in faults:
        print(fault)
    print(f'{checked} files of {len(layers)} layers checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
