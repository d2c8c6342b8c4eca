"""Steady Table"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


MARBLES = [(1.1, -0.8, [0.3, 0.55, 0.95, 1]), (0.5, 0.7, [0.95, 0.35, 0.35, 1]), (-0.1, -0.1, [0.35, 0.8, 0.45, 1])]
TRACK = 0.85  # the tracks' x scale: the gauges' -2..2 stays inside the tray


def build():
    # Spinning: a band round the marble seen from turning sides.
    band = [{"shape": "roundrect", "size": [0.42, 0.07]}, {"shape": "roundrect", "size": [0.3, 0.07]},
            {"shape": "roundrect", "size": [0.12, 0.07]}, {"shape": "roundrect", "size": [0.3, 0.07]}]
    def track(i, y, x, color):
        return obj(f"Track{i}", pos=(0, y), scale=(TRACK, 1, 1), children=[
            obj("Marble", {"type": "Gyro_Gauge"}, pos=(x, 0), children=[
                obj("Glass", sprite("circle", (0.5, 0.5), color, order=3), scale=(1 / TRACK, 1, 1), children=[
                    obj("Spin", sprite("roundrect", (0.42, 0.07), [1, 1, 1, 0.3], order=4, corner=0.5),
                        {"type": "SpriteEffect", "thisSprite": f"Track{i}/Marble/Glass/Spin", "changeSprite": band}),
                    obj("Shine", sprite("circle", (0.14, 0.14), [1, 1, 1, 0.85], order=5), pos=(-0.1, 0.11))])])])
    spins = [f"Track{i}/Marble/Glass/Spin" for i in range(len(MARBLES))]
    # Seen from above: the tray lies on a wooden table top that fills the view.
    objects = backdrop(pal("wood")) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Tray", sprite("roundrect", (4.4, 2.3), [0.55, 0.36, 0.2, 1], order=1), pos=(0, 0.5), children=[
            obj("Felt", sprite("roundrect", (4.0, 1.9), [0.2, 0.5, 0.35, 1], order=2))]),
        *[track(i, y, x, c) for i, (y, x, c) in enumerate(MARBLES)],
        # Any frame not lying flat starts the two quiet seconds over; flat, the marbles settle in them.
        obj("Level", {"type": "Gyro_RotationY", "range": -0.95,
                      "activeEvent": [call("Still", "DelayEventTrigger", "Active")]}),
        obj("Still", delay(2.0, *[set_active(p, False) for p in spins], *WIN)),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("StopSign", rect(0, -2.2 * 96, 120, 120), image(pal("berry"), shape="circle"),
                         button(BUZZ, *pop("Canvas/NoListen")), children=[
                             obj("Hand", rect(0, 0, 80, 80), image(WHITE, raycast=False, svg="hand-raised.svg"))]),
                     popup("NoListen", 0, 240)),
    ]
    return scene(objects)
