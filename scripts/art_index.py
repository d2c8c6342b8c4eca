#!/usr/bin/env python3
"""Writes assets/art/index.json: each glyph a scene draws as a sprite, the drawing
that replaces it (from the comment on each drawing's second line) and the scenes
that use it. Glyphs of plain text (digits, letters, signs) are listed under "text":
they need no emoji font and stay glyphs or become Text.
    scripts/art_index.py [--check]   (--check: exit 1 when the file is out of date)"""
import glob, json, os, re, sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def emoji(glyph):
    """Whether a glyph needs a colour emoji font: a pictograph, or an emoji presentation selector."""
    return any(ord(c) >= 0x1F000 or c == '\ufe0f' or 0x2300 <= ord(c) <= 0x23FF or
               (0x2600 <= ord(c) <= 0x27BF and c not in '★☆✓✗') or ord(c) in (0x2B50, 0x2B55) for c in glyph)


def glyph_uses():
    uses = {}
    def walk(v, scene):
        if isinstance(v, dict):
            for k, x in v.items():
                if k == 'glyph' and isinstance(x, str) and x:
                    uses.setdefault(x, []).append(scene)
                walk(x, scene)
        elif isinstance(v, list):
            for x in v:
                walk(x, scene)
    for f in sorted(glob.glob(os.path.join(ROOT, 'assets/scenes/*.json'))):
        walk(json.load(open(f, encoding='utf-8')), os.path.basename(f)[:-5])
    return uses


def drawings():
    """glyph -> file, from the '<!-- GLYPH what it is -->' line of each drawing."""
    out = {}
    for f in sorted(glob.glob(os.path.join(ROOT, 'assets/art/*.svg'))):
        m = re.search(r'<!-- (\S+) ', open(f, encoding='utf-8').read())
        if m and emoji(m.group(1)):
            out[m.group(1)] = os.path.basename(f)
    return out


def build():
    uses, art = glyph_uses(), drawings()
    def order(scene):
        m = re.match(r'Stage(\d+)$', scene)
        return (0, int(m.group(1))) if m else (-1, 0)
    glyphs, text = {}, {}
    for g in sorted(uses, key=lambda g: (-len(uses[g]), g)):
        scenes = sorted(set(uses[g]), key=order)
        entry = {"uses": len(uses[g]), "scenes": scenes}
        if emoji(g):
            entry = {"svg": art.get(g)} | entry
            glyphs[g] = entry
        else:
            text[g] = entry
    # Drawings for glyphs no scene names (yet): kept so a stage can use them.
    spare = sorted(f for g, f in art.items() if g not in uses)
    return {"about": "glyph -> drawing in assets/art/, and where the glyph is used; written by scripts/art_index.py",
            "glyphs": glyphs, "text": text, "spare": spare}


def main():
    text = json.dumps(build(), ensure_ascii=False, indent=1) + '\n'
    path = os.path.join(ROOT, 'assets/art/index.json')
    if '--check' in sys.argv:
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else ''
        if old != text:
            print('assets/art/index.json is out of date: run scripts/art_index.py')
            return 1
        return 0
    open(path, 'w', encoding='utf-8').write(text)
    missing = [g for g, e in build()["glyphs"].items() if not e["svg"]]
    print(f'assets/art/index.json: {len(build()["glyphs"])} glyphs, {len(missing)} without a drawing {" ".join(missing)}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
