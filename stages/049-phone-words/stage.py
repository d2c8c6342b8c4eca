"""Phone Words"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    letters = {2: "ABC", 3: "DEF", 4: "GHI", 5: "JKL", 6: "MNO", 7: "PQRS", 8: "TUV", 9: "WXYZ"}
    # The telephone stands on a shelf; the contact card is pinned to the wall beside it.
    objects = backdrop(pal("sand")) + [
        obj("Shelf", sprite("rect", (1.8, 0.14), pal("wood-deep"), order=1), pos=(-1.5, 0.95), children=[
            obj("Bracket", sprite("triangle", (0.3, 0.3), pal("wood-deep"), order=1), pos=(0, -0.2), rot=(0, 0, 180))]),
        obj("Handset", art("telephone.svg", (1.2, 1.2), order=3), pulse("Handset"), pos=(-1.5, 1.51)),
        obj("Line", {"type": "MatchValueEventTrigger",
                     "activeEvent": [call("Handset", "ScaleEventTrigger", "Active")],
                     "finishEvent": [BUZZ] + pop("Canvas/WrongNumber")}),
        buzz(), exit_obj(),
        stage_canvas(obj("Contact", rect(0.9 * 96, 1.5 * 96, 200, 150), image(WHITE, raycast=False, corner=0.1), children=[
                         obj("Photo", rect(0, 20, 90, 90), image(WHITE, raycast=False, svg="cat.svg")),
                         obj("Name", rect(0, -50, 180, 40), label("CAT", 28, INK))]),
                     number_pad(228, "Call", [call("Line", "MatchValueEventTrigger", "Finish")],
                                letters=letters, on_input=[call("Line", "MatchValueEventTrigger", "Active")]),
                     popup("WrongNumber", 0, 30)),
    ]
    return scene(objects)
