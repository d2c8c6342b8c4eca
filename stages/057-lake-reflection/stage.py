"""Lake Reflection"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def window_art(pane, w=60, bars=(0.55, 0.4, 0.3, 1)):
    """A window pane with its cross bars."""
    return [obj("Pane", rect(0, 0, w, w), image(pane, shape="rect", raycast=False)),
            obj("BarV", rect(0, 0, 5, w), image(list(bars), shape="rect", raycast=False)),
            obj("BarH", rect(0, 0, w, 5), image(list(bars), shape="rect", raycast=False))]


def build():
    house = "Canvas/House"
    check, copy = "Check", "Copy"
    glow, unlit = [1, 0.85, 0.35, 1], [0.22, 0.26, 0.4, 1]
    # Check: 0 = BL lit, 1 = BR lit, 2 = TL dark, 3 = TR dark (the reflection read the right way up).
    # Copy: 0 = TL lit, 1 = TR lit, 2 = BL dark, 3 = BR dark (the reflection copied as it looks).
    roles = {"TL": ((check, 2, False), (copy, 0, True)), "TR": ((check, 3, False), (copy, 1, True)),
             "BL": ((check, 0, True), (copy, 2, False)), "BR": ((check, 1, True), (copy, 3, False))}
    def counts(name, on):
        return [call(target, "MatchCountEventTrigger", "CountUp" if up_when_lit == on else "CountDown", index)
                for target, index, up_when_lit in roles[name]]
    # The pad's own colour (white, green when on) lies under the pane and never shows.
    def window(name, x, y):
        path = f"{house}/{name}"
        return obj(name, rect(x, y, 60, 60), image(WHITE, shape="rect"),
                   {"type": "Touchpad", "thisImage": path,
                    "activeEvent": [set_active(path + "/Glow", True)] + counts(name, True),
                    "deactiveEvent": [set_active(path + "/Glow", False)] + counts(name, False)},
                   button(call(path, "Touchpad", "Active"), call("Click", "AudioSource", "Play")),
                   children=window_art(unlit) + [obj("Glow", children=window_art(glow), active=False)])
    house_ui = obj("House", rect(0, 0.95 * 96, 220, 190), image([0.92, 0.82, 0.7, 1], shape="rect", raycast=False),
                   children=[obj("Roof", rect(0, 140, 280, 90), image([0.6, 0.28, 0.25, 1], shape="triangle",
                                                                      raycast=False)),
                             window("TL", -50, 45), window("TR", 50, 45), window("BL", -50, -45),
                             window("BR", 50, -45)])
    # The reflection: the house upside down in duller colours, its upper row (the house's bottom row) lit.
    bars = (0.4, 0.35, 0.4, 1)
    def mirrored(name, x, y, lit):
        return obj(name, rect(x, y, 60, 60), children=window_art([0.85, 0.75, 0.45, 1] if lit else [0.16, 0.2, 0.34, 1],
                                                                 bars=bars))
    reflection = obj("Reflection", rect(0, -119, 220, 190), image([0.55, 0.58, 0.72, 1], shape="rect", raycast=False),
                     children=[obj("Roof", rect(0, -140, 280, 90), image([0.42, 0.3, 0.42, 1], shape="triangle",
                                                                         raycast=False), rot=(0, 0, 180)),
                               mirrored("Upper1", -50, 45, True), mirrored("Upper2", 50, 45, True),
                               mirrored("Lower1", -50, -45, False), mirrored("Lower2", 50, -45, False),
                               *[obj(f"Ripple{i}", rect(x, y, 110, 4), image([1, 1, 1, 0.45], shape="rect",
                                                                            raycast=False))
                                 for i, (x, y) in enumerate([(-70, 20), (60, -25), (-20, -100), (80, 80)])]])
    objects = [
        obj("Sky", sprite("rect", (5.6, 3.4), [0.35, 0.35, 0.6, 1], order=-10), pos=(0, 1.6)),
        obj("Moon", art("moon.svg", (0.6, 0.6), order=-9), pos=(-2.0, 2.6)),
        obj("Bank", sprite("rect", (5.6, 0.3), [0.3, 0.45, 0.3, 1], order=-9), pos=(0, -0.1)),
        obj("Lake", sprite("rect", (5.6, 4.8), [0.2, 0.3, 0.55, 1], order=-10), pos=(0, -2.6)),
        obj(check, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": WIN}),
        obj(copy, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": [BUZZ] + pop("Canvas/NotLike")}),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call(check, "MatchCountEventTrigger", "CountUp", 2),
                                      call(check, "MatchCountEventTrigger", "CountUp", 3),
                                      call(copy, "MatchCountEventTrigger", "CountUp", 2),
                                      call(copy, "MatchCountEventTrigger", "CountUp", 3)]}),
        sound("Click", "click.wav"),
        buzz(), exit_obj(latched=True),
        stage_canvas(house_ui, reflection,
                     popup("NotLike", 0, -362,
                                color=[1, 1, 1, 1])),
    ]
    return scene(objects)
