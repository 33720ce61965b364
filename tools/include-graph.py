#!/usr/bin/env python3
"""Checks that the folders depend on each other downwards only and that no
header includes itself round a cycle. Prints the folder graph; exits 1 on a
fault. Usage: tools/include-graph.py [source root]"""
import os
import re
import sys

# Each folder and the folders it may include from: the layers of the README's map.
ALLOWED = {
    'game': set(),
    'storage': set(),
    'assets': set(),
    'controller': {'game', 'storage'},
    'audio': {'controller', 'game', 'storage'},
    'ui': {'storage', 'assets'},
    'table': {'ui', 'controller', 'audio', 'game', 'storage', 'assets'},
    'app': {'table', 'ui', 'controller', 'audio', 'game', 'storage', 'assets'},
    'sim': {'game', 'storage'},
}

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
owner = {}
for folder in ALLOWED:
    for base, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                owner.setdefault(name, folder)

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
edges = {}
faults = []
folders = {f: set() for f in ALLOWED}
for folder in ALLOWED:
    for base, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if not name.endswith(('.h', '.cpp')):
                continue
            text = open(os.path.join(base, name), encoding='utf-8').read()
            for target in include.findall(text):
                target = os.path.basename(target)
                to = owner.get(target)
                if to is None or target.endswith('.moc'):
                    continue
                if name.endswith('.h') and target.endswith('.h'):
                    edges.setdefault(name, set()).add(target)
                if to != folder:
                    folders[folder].add(to)
                    if to not in ALLOWED[folder]:
                        faults.append(f'{folder}/{name} includes {to}/{target}: an arrow up')

# Cycles among headers.
state = {}
def visit(node, path):
    state[node] = 1
    for nxt in edges.get(node, ()):
        if state.get(nxt) == 1:
            faults.append('include cycle: ' + ' -> '.join(path[path.index(nxt):] + [nxt]) if nxt in path else nxt)
        elif nxt not in state:
            visit(nxt, path + [nxt])
    state[node] = 2
for node in list(edges):
    if node not in state:
        visit(node, [node])

for folder in ALLOWED:
    print(f'{folder:10} -> {", ".join(sorted(folders[folder])) or "(Qt and the standard library only)"}')
for fault in faults:
    print('FAULT:', fault)
sys.exit(1 if faults else 0)
