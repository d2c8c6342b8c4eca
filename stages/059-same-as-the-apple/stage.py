"""Same as the Apple"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    green, grey = "Green", "Grey"
    def colour_events(i, path, extra_white=()):
        def both(g, w):
            return [call(green, "MatchCountEventTrigger", g, i), call(grey, "MatchCountEventTrigger", w, i)]
        return {"thisImage": path,
                "whiteColorEvent": both("CountDown", "CountUp") + list(extra_white),
                "greenColorEvent": both("CountUp", "CountDown"),
                "blueColorEvent": both("CountDown", "CountDown"),
                "redColorEvent": both("CountDown", "CountDown")}
    def tap(path):
        return button(call(path, "TouchpadColorChange", "Active"), call("Click", "AudioSource", "Play"))
    def soft(w, h):
        """A cream veil over a pad's pure colour, so red, green and blue read as the palette's."""
        return obj("Soft", rect(0, 0, w, h), image(pal("cream", 0.45), shape="circle", raycast=False))
    apple_path = "Canvas/Apple"
    # The apple's colour is its pad's: it starts red, and its first tap turns it green.
    apple = obj("Apple", rect(0, 1.7 * 96, 130, 120), image([1, 0, 0, 1], shape="circle"),
                {"type": "TouchpadColorChange", "maxCount": 3, **colour_events(0, apple_path)}, tap(apple_path),
                children=[soft(130, 120),
                          obj("Stem", rect(0, 68, 8, 30), image([0.45, 0.3, 0.15, 1], shape="rect", raycast=False)),
                          obj("Leaf", rect(22, 72, 34, 18), image([0.3, 0.6, 0.25, 1], shape="circle", raycast=False),
                              rot=(0, 0, 25)),
                          obj("Shine", rect(-30, 25, 24, 30), image([1, 1, 1, 0.45], shape="circle", raycast=False))])
    def lamp(name, i, x, max_count, extra_white=()):
        path = f"Canvas/{name}"
        return obj(name, rect(x, -0.6 * 96, 110, 110), image(WHITE, shape="circle"),
                   {"type": "TouchpadColorChange", "maxCount": max_count, **colour_events(i, path, extra_white)},
                   tap(path), children=[
                       soft(110, 110),
                       obj("Base", rect(0, -72, 50, 36), image(pal("stone-deep"), shape="rect", raycast=False)),
                       obj("Letter", rect(0, -125, 60, 40), label(name[-1], 30, INK))])
    objects = backdrop(pal("sky"), floor=pal("wood"), horizon=-1.69) + [
        obj("Plate", sprite("circle", (2.0, 0.5), WHITE, order=1), pos=(0, 1.05), children=[shadow(2.0, -0.2, 0)]),
        obj("Ledge", sprite("rect", (5.6, 0.12), pal("wood-deep"), order=0), pos=(0, 0.86)),
        obj("Wall", sprite("rect", (5.6, 2.2), pal("cream"), order=-9), pos=(0, -0.24)),
        obj("Shelf", sprite("rect", (5.6, 0.18), pal("wood-deep"), order=1), pos=(0, -1.6)),
        *[obj(f"Holder{i}", sprite("circle", (1.3, 1.3), pal("stone"), order=1), pos=(x / 96, -0.6))
          for i, x in enumerate([-170, 0, 170])],
        obj(green, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": WIN}),
        obj(grey, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": WIN}),
        # The lamps start white (off); the apple starts red, in no set.
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call(grey, "MatchCountEventTrigger", "CountUp", i) for i in (1, 2, 3)]}),
        sound("Click", "click.wav"),
        exit_obj(latched=True),
        stage_canvas(apple,
                     # Lamp A only knows white and green: each time it is back to white it says so.
                     lamp("LampA", 1, -170, 1, extra_white=pop("Canvas/TwoOnly")),
                     lamp("LampB", 2, 0, 3), lamp("LampC", 3, 170, 3),
                     popup("TwoOnly", 0, -2.6 * 96)),
    ]
    return scene(objects)
