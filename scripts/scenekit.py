"""Small builders for scene files: objects, UI pieces and event bindings.

The main scene and the stage scenes have many near-identical pieces (a button per
stage, texts shown by key, number-pad keys); their makers in scripts/ build them
with these and write assets/scenes/NAME.json.
World units: the camera shows x -2.8..2.8, y -5..5; the canvas is 540 x 960,
96 canvas units per world unit, (0, 0) at the centre, y up.
"""
import contextlib
import json
import os

PX = 96.0  # canvas units per world unit

INK = [0.16, 0.15, 0.2, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def obj(name, *components, children=None, active=True, pos=None, rot=None, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos) + [0] * (3 - len(pos))
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    o["components"] = [c for c in components if c]
    if children:
        o["children"] = children
    return o


def call(target, component, method, arg=None, index=0):
    """A binding; index picks the target's second (1), third (2)... component of that type."""
    b = {"target": target, "component": component}
    if index:
        b["index"] = index
    b["method"] = method
    if arg is not None:
        b["arg"] = arg
    return b


def set_active(target, on):
    return call(target, "GameObject", "SetActive", on)


def delay(seconds, *then):
    return {"type": "DelayEventTrigger", "delayTime": seconds, "finishEvent": list(then)}


# UI -------------------------------------------------------------------------

def rect(x, y, w, h, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(color, shape="roundrect", raycast=True, **extra):
    c = {"type": "Image", "shape": shape, "color": color}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def label(s, size, color=INK, align="middleCenter"):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def button(*on_click, interactable=True):
    c = {"type": "Button", "onClick": list(on_click)}
    if not interactable:
        c["interactable"] = False
    return c


def world_canvas(name, size, *children, order=None, per_unit=0.01, pos=None):
    """A canvas placed in the world by its object: per_unit world units to a canvas unit,
    `size` (w, h) canvas units around its middle (None: the reference size), sorted among
    the sprites at `order` (None: the default)."""
    c = {"type": "Canvas", "renderMode": "worldSpace"}
    if order is not None:
        c["sortingOrder"] = order
    rt = {"type": "RectTransform", "sizeDelta": list(size)} if size else None
    return obj(name, c, rt, pos=pos, scale=(per_unit, per_unit, 1), children=list(children))


def canvas(sorting=0):
    c = {"type": "Canvas", "referenceResolution": [540, 960]}
    if sorting:
        c["sortingOrder"] = sorting
    return c


# Texts ----------------------------------------------------------------------
# A scene's words are shown by key: a `text` component beside a Text takes the words
# of the language shown from assets/text/strings/CODE.json. A stage source names its
# keys by themselves ("NotIt"), and they are filed under the stage while it builds
# ("stage3.NotIt", see keys_under); a key with a dot is the game's ("pad.Del").

_under = [""]


@contextlib.contextmanager
def keys_under(prefix):
    """Files the keys named while building under `prefix` ("stage3")."""
    _under.append(prefix + ".")
    try:
        yield
    finally:
        _under.pop()


def key_of(key):
    return key if "." in key else _under[-1] + key


def said(key, size, color=INK, align="middleCenter"):
    """The components of a Text showing `key`."""
    return [label("", size, color, align), {"type": "text", "key": key_of(key)}]


def words(name, x, y, w, h, size, color=INK, active=True, hidden=False, key=None, align="middleCenter"):
    """A text shown by key (the object's name unless given). hidden: it starts at
    alpha 0 (pop-ups that fade in)."""
    col = list(color[:3]) + [0] if hidden else color
    return obj(name, rect(x, y, w, h), *said(key or name, size, col, align), active=active)


_strings = {}


def strings(key):
    """{language code: words} of `key` in every language of assets/text/languages.json."""
    if not _strings:
        text = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "text")
        with open(os.path.join(text, "languages.json"), encoding="utf-8") as f:
            for language in json.load(f)["languages"]:
                with open(os.path.join(text, "strings", language["code"] + ".json"), encoding="utf-8") as g:
                    _strings[language["code"]] = json.load(g)
    key = key_of(key)
    return {code: table[key] for code, table in _strings.items() if key in table}


def fix_paths(o, path):
    """Turns "." and "./child" in reference fields into paths from the scene's root."""
    here = path + "/" + o["name"] if path else o["name"]
    for c in o.get("components", []):
        for key in ("popupText", "popupImge", "targetText", "targetTransform", "text", "targetSprite",
                    "targetImage", "thisCollider", "thisSprite", "destinationTarget", "languageText", "outlineEffect"):
            v = c.get(key)
            if c.get("type") == "Text" and key == "text":
                continue  # a Text's own words, not a reference
            if v == ".":
                c[key] = here
            elif isinstance(v, str) and v.startswith("./"):
                c[key] = here + v[1:]
    for ch in o.get("children", []):
        fix_paths(ch, here)


def popup(name, x, y, w=460, h=70, size=26, color=INK, key=None):
    """A message that pops up (fades in, holds, fades out) on Active of its
    PopupEventTrigger (pop)."""
    p = words(name, x, y, w, h, size, color, hidden=True, key=key)
    p["components"].append({"type": "PopupEventTrigger", "popupText": "."})
    return p


def pop(path):
    """The binding that shows a popup."""
    return [call(path, "PopupEventTrigger", "Active")]


# World ----------------------------------------------------------------------

def sprite(shape="rect", size=(1, 1), color=INK, order=0, **extra):
    c = {"type": "SpriteRenderer", "shape": shape, "size": list(size), "color": color}
    if order:
        c["sortingOrder"] = order
    c.update(extra)
    return c


def glyph(g, size=(1, 1), color=WHITE, order=0):
    return sprite("rect", size, color, order, glyph=g)


def art(svg, size=(1, 1), color=WHITE, order=0):
    """A drawing from assets/art/ (docs/art.md), fitted to its box; the colour tints it."""
    return {"type": "SpriteRenderer", "svg": svg, "size": list(size), "color": color,
            **({"sortingOrder": order} if order else {})}


def box(w, h, trigger=False, offset=None):
    c = {"type": "BoxCollider2D", "size": [w, h]}
    if trigger:
        c["isTrigger"] = True
    if offset:
        c["offset"] = list(offset)
    return c


def circle(r, trigger=False):
    c = {"type": "CircleCollider2D", "radius": r}
    if trigger:
        c["isTrigger"] = True
    return c


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": "kinematic"}


def curve(*keys, **extra):
    c = {"keys": [list(k) for k in keys]}
    c.update(extra)
    return c


def ease(t):
    return curve((0, 0), (t, 1))


PULSE = curve((0, 0), (0.5, 0.15), (1, 0))
SNAP = curve((0, 1), (0.03, 1))


def scene(objects, root_path=""):
    for o in objects:
        fix_paths(o, root_path)
    return {"objects": objects}


WIDTH = 120  # a value whose JSON fits a line this wide stays on one line


def compact(value, indent=0, column=0):
    """JSON with short values on one line: a list or an object that fits within WIDTH
    from `column` is written inline, a longer one a member per line, indented one space
    a level. Diffs of a changed value stay on its line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or not value or column + len(flat) <= WIDTH:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        items = [pad + compact(v, indent + 1, len(pad)) for v in value]
    else:
        items = []
        for k, v in value.items():
            head = pad + json.dumps(k, ensure_ascii=False) + ": "
            items.append(head + compact(v, indent + 1, len(head)))
    opening, closing = "[]" if isinstance(value, list) else "{}"
    return opening + "\n" + ",\n".join(items) + "\n" + " " * indent + closing


def write(name, data, root=None, generated=None):
    """Writes assets/scenes/NAME.json (or ROOT/NAME.json), marked as written by
    `generated` ("by scripts/make_stages.py from stages/017-lefty-loosey/stage.py")."""
    root = root or os.path.join(os.path.dirname(__file__), "..", "assets", "scenes")
    path = os.path.join(root, name + ".json")
    if generated:
        data = {"generated": generated + "; edit that and run the script, not this file", **data}
    with open(path, "w", encoding="utf-8") as f:
        f.write(compact(data) + "\n")
    return path
