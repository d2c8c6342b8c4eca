"""Pattern Lock"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    # The U, in stroke order: down the left column, along the bottom row, up the right column.
    u = [("DotTL", -1, 0.8), ("DotML", -1, -0.2), ("DotBL", -1, -1.2), ("DotBM", 0, -1.2), ("DotBR", 1, -1.2),
         ("DotMR", 1, -0.2), ("DotTR", 1, 0.8)]
    others = [("DotTM", 0, 0.8), ("DotC", 0, -0.2)]
    lock = call("Lock", "MatchValueEventTrigger", "Active")
    # A stroke that has gone wrong stays dead until the finger lifts: the blade lets go of its collider.
    reset = ([call("Blade", "CircleCollider2D", "SetEnabled", False)]
             + [call("Pattern", "MatchCountEventTrigger", "CountDown", k) for k in range(7)]
             + [set_active(f"Dots/{name}/Lit", False) for name, _, _ in u] + [BUZZ] + pop("Canvas/WrongPattern"))
    grey = [0.75, 0.78, 0.85, 1]
    def dot(name, x, y, *on_enter, lit=False):
        kids = [obj("Lit", sprite("circle", (0.45, 0.45), [0.45, 0.85, 1, 1], order=4), active=False)] if lit else []
        return obj(name, sprite("circle", (0.24, 0.24), grey, order=5), circle(0.3, trigger=True), slot(7, *on_enter),
                   pos=(x, y), children=kids)
    dots = [dot(name, x, y, set_active(f"Dots/{name}/Lit", True), call("Pattern", "MatchCountEventTrigger", "CountUp", k),
                lit=True) for k, (name, x, y) in enumerate(u)]
    dots += [dot(name, x, y, lock) for name, x, y in others]
    # The owner's fingerprints: faint greasy blobs on the seven dots the pattern passes (not
    # the stroke itself), so the shape is to be worked out from which dots were touched.
    grease = [0.85, 0.85, 0.78, 0.13]
    smudge = [obj(f"Print{k}", sprite("circle", (0.5 + 0.05 * (k % 3), 0.42 + 0.04 * (k % 2)), grease, order=3),
                  pos=(x + 0.04 * ((k % 3) - 1), y + 0.03 * ((k % 2) * 2 - 1)), rot=(0, 0, 20 * k))
              for k, (_, x, y) in enumerate(u)]
    icons = [obj(f"App{i}", art(g, (0.6, 0.6), order=12), pos=(-0.9 + (i % 3) * 0.9, 1.4 - (i // 3) * 0.9))
             for i, g in enumerate(["camera.svg", "note.svg", "calendar.svg", "speech-bubble.svg", "map.svg", "gear.svg"])]
    phone = obj("Phone", sprite("roundrect", (3.4, 5.8), [0.12, 0.12, 0.14, 1], order=1, corner=0.12), pos=(0, 0.2),
                children=[
                    obj("Screen", sprite("rect", (3.1, 5.0), [0.16, 0.22, 0.38, 1], order=2)),
                    obj("Clock", sprite("rect", (1.6, 0.6), WHITE, order=3, glyph="12:30", font=TEXT_FONT), pos=(0, 1.9)),
                    obj("Padlock", art("padlock.svg", (0.4, 0.4), order=3), pos=(0, 1.3)),
                    obj("Smudge", children=smudge, pos=(0, -0.2)),
                    obj("Camera", sprite("circle", (0.12, 0.12), [0.3, 0.3, 0.35, 1], order=3), pos=(0, 2.7)),
                    obj("Unlocked", sprite("rect", (3.1, 5.0), [0.55, 0.8, 0.7, 1], order=11), children=icons,
                        active=False)])
    objects = backdrop([0.85, 0.82, 0.78, 1]) + [
        phone,
        obj("Dots", children=dots),
        obj("LockScreen", box(3, 3, trigger=True), {**slot(7), "finishEvent": [lock]}, pos=(0, -0.2)),
        # Follows the finger in one stroke; its collider is on only while the finger is down.
        obj("Blade", {**circle(0.15, trigger=True), "enabled": False}, {"type": "Drag_LineCut", "thisCollider": "Blade"},
            kinematic(), match_obj(7), pos=(0, -4.5)),
        obj("Pattern", {"type": "MatchCountEventTrigger", "count": 7,
                        "successEvent": [call("Blade", "Drag_LineCut", "SetEnabled", False),
                                         call("Lock", "MatchValueEventTrigger", "Finish")]}),
        # A relay both ways: Active resets the pattern, Finish opens the phone.
        obj("Lock", {"type": "MatchValueEventTrigger", "activeEvent": reset,
                     "finishEvent": [set_active("Phone/Unlocked", True), call("Open", "DelayEventTrigger", "Active"),
                                     call("Chime", "AudioSource", "Play")]}),
        obj("Open", delay(0.8, CLEAR)),
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("WrongPattern", 0, -2.0 * 96, color=WHITE)),
    ]
    return scene(objects)
