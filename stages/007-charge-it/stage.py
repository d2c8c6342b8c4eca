"""Charge It"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    glow = curve((0, 0.2), (0.5, 1), (1, 0.2))
    label_path = "Canvas/ChargeText"
    def stop_label():
        return [call(label_path, "TextOutlineEventTrigger", "Finish"), call(label_path, "Text", "SetAlpha", 0.0)]
    charge_text = words("ChargeText", 0, -120, 300, 50, 30, [0.2, 0.6, 0.3, 1], hidden=True)
    charge_text["components"].append({"type": "TextOutlineEventTrigger", "outlineEffect": ".",
                                      "animationCurve": glow, "performanceTime": 1})
    green, battery = [0.3, 0.75, 0.35, 1], "Canvas/Phone/Battery"
    levels_off = [set_active(f"{battery}/Level{i + 1}", False) for i in range(2)]
    phone = obj("Phone", rect(0, 100, 220, 380), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.12), children=[
        obj("Screen", rect(0, 0, 190, 320), image([0.85, 0.9, 0.95, 1], shape="rect", raycast=False)),
        obj("Battery", rect(0, 10, 110, 190), image([0.3, 0.3, 0.35, 1], raycast=False, corner=0.1), children=[
            obj("Cap", rect(0, 104, 44, 18), image([0.3, 0.3, 0.35, 1], shape="rect", raycast=False)),
            obj("Inside", rect(0, 0, 90, 170), image([0.95, 0.95, 0.95, 1], shape="rect", raycast=False)),
            obj("Low", rect(0, -68, 86, 30), image([0.9, 0.3, 0.25, 1], shape="rect", raycast=False)),
            # The charge while the plug is held: a third more each second (the third is Full).
            *[obj(f"Level{i + 1}", rect(0, -56 + 56 * i, 86, 54), image(green, shape="rect", raycast=False),
                  active=False) for i in range(2)],
            # The waits live under the bolt, so letting go (which hides it) stops them too.
            obj("ChargeAnim", rect(0, 0, 60, 60),
                image(WHITE, raycast=False, svg="bolt.svg"),
                {"type": "ImageEffect", "changeTime": 0.3, "thisImage": "Canvas/Phone/Battery/ChargeAnim",
                 "changeSprite": [{"svg": "bolt.svg"}, {"shape": "none"}]}, active=False, children=[
                    obj(f"Third{i + 1}", delay(i + 1.0, set_active(f"{battery}/Level{i + 1}", True)))
                    for i in range(2)]),
            obj("Full", rect(0, 0, 86, 166), image(green, shape="rect", raycast=False), active=False),
        ])])
    objects = backdrop([0.92, 0.9, 0.96, 1]) + [
        # The phone's cable ends in the plug, which hangs over the wall socket.
        obj("Cable", sprite("rect", (0.06, 1.2), INK, order=1), pos=(0, -1.55)),
        obj("Socket", art("socket.svg", (1.0, 1.0), order=1), pos=(0, -3.5)),
        obj("Plug", art("plug-hanging.svg", (1.1, 1.1), order=3), box(0.8, 0.8),
            {"type": "Touch_Keep", "keepTime": 3,
             "touchEnterEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", True),
                                 call(battery + "/ChargeAnim/Third1", "DelayEventTrigger", "Active"),
                                 call(battery + "/ChargeAnim/Third2", "DelayEventTrigger", "Active"),
                                 call(label_path, "TextOutlineEventTrigger", "Active")],
             "touchExitEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", False)] + levels_off + stop_label() + pop(
                 "Canvas/NotYet"),
             "finishEvent": [call("Plug", "Touch_Keep", "SetEnabled", False),
                             set_active("Canvas/Phone/Battery/ChargeAnim", False)] + stop_label() + [
                                 set_active("Canvas/Phone/Battery/Full", True), CLEAR]},
            pos=(0, -2.55), children=[rim(1.4, -0.55)]),
        exit_obj(),
        stage_canvas(phone, charge_text,
                     plated_popup("NotYet", 0, -340)),
    ]
    return scene(objects)
