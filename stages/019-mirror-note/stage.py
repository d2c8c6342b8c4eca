"""Mirror Note"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wrong = [call("Handset", "ScaleEventTrigger", "Active"), BUZZ] + pop("Canvas/WrongNumber")
    # The note is world art: its number is a glyph sprite drawn flipped left to right.
    note = obj("Note", sprite("rect", (2.0, 1.6), [1, 0.93, 0.45, 1], order=1), pos=(-1.15, 1.77), children=[
        obj("Number", sprite("rect", (1.7, 0.75), INK, order=2, glyph="3841", font=TEXT_FONT, flipX=True))])
    mirror = obj("Mirror", rect(110, 170, 170, 190), image([0.55, 0.6, 0.65, 1], shape="circle", raycast=False),
                 children=[obj("Glass", rect(0, 0, 150, 170), image([0.85, 0.93, 0.97, 1], shape="circle",
                                                                        raycast=False)),
                           obj("Reflection", rect(0, 0, 140, 60), label("3841", 36, [0.3, 0.35, 0.45, 1]))])
    objects = backdrop([0.86, 0.78, 0.68, 1]) + [
        obj("Handset", glyph("📞", (0.8, 0.8), order=3), pulse("Handset"), pos=(-2.1, -1.95)),
        note,
        buzz(), exit_obj(),
        stage_canvas(mirror,
                     number_pad(3841, "Call", wrong),
                     plated_popup("WrongNumber", 0, 30)),
    ]
    return scene(objects)
