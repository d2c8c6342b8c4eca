"""Other Tongue"""
import json
import os

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def languages():
    """The codes of the game's languages, by their stored id (assets/text/languages.json)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "text", "languages.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["languages"]
    by_id = sorted(table, key=lambda entry: entry["id"])
    # The trigger's startLanguageObjects are indexed by id, so the ids must run 0, 1, 2...
    if [entry["id"] for entry in by_id] != list(range(len(by_id))):
        raise ValueError(f"{path}: languages/id: stage 84 needs the ids 0 to {len(by_id) - 1}, one each")
    return [entry["code"] for entry in by_id]


def bubble(name, on_click, active):
    """The player's greeting: a speech bubble that says hello in the language shown."""
    return obj(name, rect(1.0 * 96, -1.5 * 96, 220, 100), image(WHITE, corner=0.4), button(*on_click), active=active,
               children=[obj("Tail", rect(60, -58, 36, 30), image(WHITE, shape="triangle", raycast=False), rot=(0, 0, 180)),
                         words("Label", 0, 0, 200, 90, 40, key="Hello")])


def build():
    codes = languages()
    tilt = call("Parrot", "RotationEventTrigger", "Active")
    # The parrot's name tag, in the language shown.
    tag = words("Tag", -0.6 * 96, -0.55 * 96, 160, 36, 22, WHITE)
    objects = backdrop(pal("meadow"), floor=pal("wood"), horizon=-2.7) + [
        obj("Leaves", art("herb.svg", (1.4, 1.4), order=1), pos=(2.0, 2.5)),
        obj("Perch", sprite("roundrect", (3.2, 0.22), [0.5, 0.33, 0.18, 1], order=2), pos=(-0.6, -0.1), children=[
            obj("Stand", sprite("rect", (0.16, 2.6), [0.5, 0.33, 0.18, 1], order=1), pos=(0, -1.3)),
            obj("Foot", sprite("roundrect", (0.9, 0.14), [0.5, 0.33, 0.18, 1], order=1), pos=(0, -2.55)),
            shadow(1.1, -2.62, 0)]),
        obj("Parrot", {**art("parrot.svg", (2.0, 2.0), order=3), "flipX": True},
            {"type": "RotationEventTrigger", "targetTransform": "Parrot", "animationCurve": ease(0.25),
             "destination": [0, 0, 18], "finishEvent": [call("Parrot", "RotationEventTrigger", "ReverseActive")]},
            pos=(-0.6, 0.9)),
        # The parrot knows every language but the one the stage opened in; the question names
        # that one, so it stays true in whatever language is shown after a switch.
        obj("Lang", {"type": "LanguageEventTrigger",
                     "startLanguageEvent": [set_active("Canvas/BubbleHi", False), set_active("Canvas/BubbleHuh", True)],
                     "otherLanguageEvent": [set_active("Canvas/BubbleHuh", False), set_active("Canvas/BubbleHi", True)],
                     "startLanguageObjects": [f"Canvas/Question/Opened{code.title()}" for code in codes]}),
        obj("Reply", delay(1.5, CLEAR)),
        obj("Chirp", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(question(*[obj(f"Opened{code.title()}", rect(0, 0, 500, 110), active=False, children=[
                         words("Words", 0, 0, 500, 110, 28, key=f"Question{code.title()}")]) for code in codes]),
                     obj("TagBack", rect(-0.6 * 96, -0.55 * 96, 130, 36), image([0.35, 0.25, 0.15, 1], raycast=False)),
                     tag,
                     # The two replies share a place: each one showing hides the other, which may still be fading.
                     bubble("BubbleHuh", [set_active("Canvas/Hi", False), set_active("Canvas/Huh", True), tilt, BUZZ]
                            + pop("Canvas/Huh"), True),
                     bubble("BubbleHi", [call("Canvas/BubbleHi", "Button", "SetInteractable", False),
                                         set_active("Canvas/Huh", False), set_active("Canvas/Hi", True),
                                         call("Chirp", "AudioSource", "Play")] + pop("Canvas/Hi")
                            + [call("Reply", "DelayEventTrigger", "Active")], False),
                     popup("Huh", 0.3 * 96, 2.6 * 96, w=200, size=40),
                     popup("Hi", 0.3 * 96, 2.6 * 96, w=240, size=40)),
    ]
    return scene(objects)
