"""Stages 64 to 73: each stageN() returns the scene of StageN."""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


# 64 · Pull Back -------------------------------------------------------------------------------------------------
def paper_plane(order):
    """A folded paper plane pointing right: two wings and the fold between them."""
    return [obj("WingTop", sprite("triangle", (0.32, 0.8), [0.97, 0.97, 1, 1], order=order), pos=(0, 0.07),
                rot=(0, 0, -90)),
            obj("WingLow", sprite("triangle", (0.2, 0.8), [0.82, 0.85, 0.92, 1], order=order + 1), pos=(0, -0.05),
                rot=(0, 0, -90)),
            obj("Fold", sprite("rect", (0.72, 0.025), [0.55, 0.58, 0.68, 1], order=order + 2), pos=(0.02, -0.01))]


def stage64():
    wall = [0.78, 0.7, 0.6, 1]
    edge = [0.6, 0.52, 0.44, 1]
    sky = [0.6, 0.82, 0.98, 1]
    # Solid walls: the room's left side, and the right side with the window gap at y 0..1.
    walls = [obj("LeftWall", sprite("rect", (0.3, 6.0), wall, order=1), box(0.3, 6.0), pos=(-2.65, 0.2)),
             obj("RightLow", sprite("rect", (0.8, 2.5), wall, order=1), box(0.8, 2.5), pos=(2.4, -1.55)),
             obj("RightHigh", sprite("rect", (0.8, 1.9), wall, order=1), box(0.8, 1.9), pos=(2.4, 2.25))]
    window = obj("Window", sprite("rect", (0.8, 1.6), sky, order=0), pos=(2.4, 0.5), children=[
        obj("Sill", sprite("rect", (1.0, 0.1), WHITE, order=2), pos=(-0.1, -0.84)),
        obj("Lintel", sprite("rect", (1.0, 0.1), WHITE, order=2), pos=(-0.1, 0.84)),
        obj("Sun", sprite("circle", (0.35, 0.35), [1, 0.85, 0.3, 1], order=1), pos=(0.15, 0.45)),
        obj("Cloud", sprite("roundrect", (0.5, 0.2), WHITE, order=1, corner=0.5), pos=(-0.05, -0.3))])
    # The launcher: a rail and a fork at the front; the band runs from the fork's pegs back to the plane's tail.
    launcher = obj("Launcher", pos=(-0.8, 0.5), children=[
        obj("Rail", sprite("roundrect", (2.0, 0.14), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -0.3)),
        obj("Stand", sprite("rect", (0.14, 2.6), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -1.65)),
        obj("Foot", sprite("roundrect", (1.0, 0.16), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -2.95)),
        obj("Fork", sprite("rect", (0.1, 0.9), [0.45, 0.3, 0.2, 1], order=2), pos=(0.6, 0.05)),
        obj("PegTop", sprite("circle", (0.14, 0.14), [0.3, 0.2, 0.15, 1], order=3), pos=(0.6, 0.45)),
        obj("PegLow", sprite("circle", (0.14, 0.14), [0.3, 0.2, 0.15, 1], order=3), pos=(0.6, -0.35)),
        obj("BandTop", sprite("rect", (1.05, 0.04), [0.85, 0.35, 0.3, 1], order=3), pos=(0.1, 0.23),
            rot=(0, 0, 22)),
        obj("BandLow", sprite("rect", (1.05, 0.04), [0.85, 0.35, 0.3, 1], order=3), pos=(0.1, -0.13),
            rot=(0, 0, -22))])
    objects = backdrop([0.86, 0.8, 0.72, 1], floor=[0.62, 0.5, 0.38, 1]) + walls + [
        window, launcher,
        # Dragged, the plane keeps its height; let go, it is thrown against the drag.
        obj("Plane", box(0.8, 0.5), {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1, "freezeRotation": True},
            {"type": "Drag_ObjectMove", "lerp": True}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1),
            pos=(-0.8, 0.5), children=paper_plane(5)),
        # Past the window, farther than a dragged plane can reach.
        obj("Outside", box(0.4, 3.0, trigger=True),
            slot(1, set_active("Plane", False), call("Whoosh", "AudioSource", "Play"), CLEAR), pos=(4.2, 0.5)),
        # A plane shot into the back wall goes back onto the launcher once it has stopped, for another try.
        obj("Bump", box(0.15, 6.0, trigger=True), slot(1, BUZZ, *pop("Canvas/WrongWay"), call("Home", "DelayEventTrigger", "Active")),
            pos=(-2.425, 0.2)),
        obj("Home", delay(0.8, call("Plane", "Drag_ObjectMove", "PositionInitialize"))),
        obj("Whoosh", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("종이비행기를 창밖으로 날려 보내 주세요.", "Send the paper plane out of the window.",
                     obj("Sticker", rect(-1.2 * 96, -0.45 * 96, 150, 44), image([1, 0.95, 0.55, 1], raycast=False),
                         children=[obj("Head", rect(-56, 0, 22, 22), image(INK, shape="triangle", raycast=False),
                                       rot=(0, 0, 90)),
                                   obj("Shaft", rect(-38, 0, 24, 5), image(INK, shape="rect", raycast=False)),
                                   text_pair("Label", "당기기", "pull", 18, 0, 100, 44, 22)]),
                     popup_pair("WrongWay", "앗, 반대 방향이에요!", "Oops — wrong way!", 0, 240)),
    ]
    return scene(objects)


# 65 · Invisible Guest ------------------------------------------------------------------------------------------
def stage65():
    ghost = "Ghost"
    seated = "Canvas/Seated"
    wood = [0.62, 0.42, 0.28, 1]

    def chair(name, x, y, side, children=None):
        return obj(name, pos=(x, y), children=[
            obj("Back", sprite("roundrect", (0.9, 1.2), wood, order=1, corner=0.2), pos=(0.2 * side, 0.55)),
            obj("Seat", sprite("rect", (1.0, 0.16), wood, order=2), pos=(0, -0.1)),
            obj("LegA", sprite("rect", (0.1, 0.6), wood, order=1), pos=(-0.4, -0.45)),
            obj("LegB", sprite("rect", (0.1, 0.6), wood, order=1), pos=(0.4, -0.45))] + (children or []))

    def spot(name, pos, w, h):
        return obj(name, box(w, h), touch_point(BUZZ, *pop("Canvas/Nobody")), pos=pos)
    objects = backdrop([0.93, 0.88, 0.92, 1]) + [
        obj("Floor", sprite("rect", (5.6, 2.1), [0.78, 0.65, 0.55, 1], order=-9), pos=(0, -3.1)),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Window", sprite("rect", (1.4, 1.3), [0.7, 0.85, 0.98, 1], order=-8), pos=(1.5, 2.2), children=[
            obj("CurtainL", sprite("rect", (0.35, 1.5), [0.85, 0.45, 0.5, 1], order=-7), pos=(-0.75, 0)),
            obj("CurtainR", sprite("rect", (0.35, 1.5), [0.85, 0.45, 0.5, 1], order=-7), pos=(0.75, 0))]),
        obj("Door", sprite("roundrect", (1.1, 2.0), [0.6, 0.4, 0.3, 1], order=-8, corner=0.1), pos=(-1.9, 1.6),
            children=[obj("Knob", sprite("circle", (0.12, 0.12), [0.95, 0.8, 0.3, 1], order=-7), pos=(0.35, -0.1))]),
        chair("TeddyChair", -2.1, -1.3, -1, children=[obj("Teddy", glyph("🧸", (1.0, 1.0), order=3), pos=(0.05, 0.4))]),
        chair("EmptyChair", 1.4, -1.3, 1),
        obj("Table", sprite("roundrect", (2.2, 0.2), [0.95, 0.95, 0.95, 1], order=4), pos=(-0.4, -1.0), children=[
            obj("Cloth", sprite("rect", (2.0, 0.5), [0.95, 0.8, 0.85, 1], order=3), pos=(0, -0.3)),
            obj("Leg", sprite("rect", (0.16, 1.0), wood, order=2), pos=(0, -0.6)),
            obj("Cake", glyph("🍰", (0.5, 0.5), order=5), pos=(0.5, 0.32)),
            obj("Pot", glyph("🫖", (0.55, 0.55), order=5), pos=(-0.2, 0.35))]),
        # Nobody can be seen holding the cup until it is pressed: then he shows under the finger.
        obj(ghost, circle(0.6), kinematic(), {"type": "Drag_ObjectSummon", "thisImage": ghost + "/Look/Art"},
            match_obj(9), pos=(-1.2, 0.5), children=[
                world_canvas("Look", (130, 130), obj("Art", rect(0, 0, 130, 130),
                                                   image(WHITE, raycast=False, glyph="👻", enabled=False)),
                             pos=(-0.25, 0.25), order=6),
                obj("Teacup", glyph("☕", (0.5, 0.5), order=7), pos=(0.1, -0.1))]),
        obj("Chair", box(1.0, 1.2, trigger=True),
            slot(9, set_active(ghost, False), set_active("Canvas/SeatedCup", True),
                 call(seated, "FadeEffectEventTrigger", "ActiveFadeIn"), call("Sit", "AudioSource", "Play")),
            pos=(1.4, -0.9)),
        spot("Curtain", (1.5, 2.2), 1.4, 1.3), spot("Doorway", (-1.9, 1.6), 1.1, 2.0),
        spot("UnderTable", (-0.4, -1.7), 1.6, 0.6),
        obj("Sit", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("투명한 손님이 다과회에 왔어요. 빈 의자에 앉혀 주세요.",
                     "An invisible guest came to the tea party. Seat him in the empty chair.",
                     obj("Seated", rect(*ui_to(1.45, -0.55), 120, 120),
                         image([1, 1, 1, 0], raycast=False, glyph="👻"),
                         {"type": "FadeEffectEventTrigger", "fadeImage": seated, "speed": 1,
                          "fadeInFinishEvent": [CLEAR]}),
                     # He keeps his cup: it lands in his hand at once, over the guest fading in.
                     obj("SeatedCup", rect(*ui_to(1.2, -0.75), 48, 48), image(WHITE, raycast=False, glyph="☕"),
                         active=False),
                     popup_pair("Nobody", "여긴 아무도 없어요…", "Nobody here…", 0, 240)),
    ]
    return scene(objects)


# 66 · Family Photo ----------------------------------------------------------------------------------------------
def family_member(name, pos, face, shirt, order):
    """A standing figure 0.6 x 1.2 centred on its object: a face glyph over a shirt; the dog is one glyph."""
    if shirt is None:
        art = [obj("Art", glyph(face, (0.9, 0.9), order=order), pos=(0, -0.15))]
    else:
        art = [obj("Body", sprite("roundrect", (0.5, 0.62), shirt, order=order, corner=0.35), pos=(0, -0.27)),
               obj("Face", glyph(face, (0.58, 0.58), order=order + 1), pos=(0, 0.3))]
    return obj(name, box(0.6, 1.2), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=pos, children=art)


def stage66():
    family = [("Mum", (-2.0, -1.8), "👩", [0.9, 0.4, 0.5, 1]), ("Kid", (-1.0, -2.0), "🧒", [0.35, 0.6, 0.9, 1]),
              ("Dog", (0.0, -2.2), "🐕", None), ("Dad", (2.3, -3.5), "👨", [0.35, 0.65, 0.4, 1])]
    marks = [obj(f"M{i + 1}", box(0.5, 0.3, trigger=True),
                 {"type": "MatchEventTrigger", "matchNumber": 1, "matchGroupEventTrigger": "Photo"},
                 pos=(x, -0.2), children=[
                     obj("TapeA", sprite("rect", (0.5, 0.07), [0.95, 0.75, 0.2, 1], order=2), rot=(0, 0, 25)),
                     obj("TapeB", sprite("rect", (0.5, 0.07), [0.95, 0.75, 0.2, 1], order=2), rot=(0, 0, -25))])
             for i, x in enumerate([-2.1, -0.7, 0.7, 2.1])]
    lamp = [{"shape": "circle", "size": [0.16, 0.16]}, {"shape": "none", "size": [0.16, 0.16]}]
    objects = backdrop([0.9, 0.88, 0.85, 1]) + [
        obj("Cloth", sprite("rect", (5.4, 3.1), [0.72, 0.82, 0.9, 1], order=-8), pos=(0, 1.5), children=[
            obj("Rod", sprite("rect", (5.6, 0.1), [0.45, 0.35, 0.3, 1], order=-7), pos=(0, 1.55))]),
        obj("Stage", sprite("rect", (5.6, 0.6), [0.8, 0.72, 0.62, 1], order=-7), pos=(0, -0.25)),
        *marks,
        obj("Tripod", pos=(1.5, -3.3), children=[
            obj("LegL", sprite("rect", (0.06, 0.8), [0.25, 0.25, 0.28, 1], order=1), pos=(-0.15, -0.45),
                rot=(0, 0, -15)),
            obj("LegR", sprite("rect", (0.06, 0.8), [0.25, 0.25, 0.28, 1], order=1), pos=(0.15, -0.45),
                rot=(0, 0, 15)),
            obj("Camera", glyph("📷", (0.8, 0.8), order=2), pos=(0, -0.05)),
            obj("Lamp", sprite("circle", (0.16, 0.16), [1, 0.2, 0.15, 1], order=3),
                {"type": "SpriteEffect", "thisSprite": "Tripod/Lamp", "changeSprite": lamp},
                pos=(0.28, 0.3), active=False)]),
        *[family_member(n, p, g, c, 5) for n, p, g, c in family],
        # Four on the marks start the self-timer; anyone stepping off stops it (a stopped timer sleeps inactive).
        obj("Photo", {"type": "MatchGroupEventTrigger", "matchEventTriggers": [f"M{i}" for i in range(1, 5)],
                      "matchClearEvent": [set_active("Canvas/Shutter", False), set_active("SelfTimer", True),
                                          call("SelfTimer", "DelayEventTrigger", "Active")],
                      "finishEvent": [set_active("SelfTimer", False), set_active("Tripod/Lamp", False),
                                      set_active("Canvas/Shutter", True)]}),
        obj("SelfTimer", {"type": "DelayEventTrigger", "delayTime": 2.0,
                          "activeEvent": [set_active("Tripod/Lamp", True)],
                          "finishEvent": [set_active("Tripod/Lamp", False), call("Snap", "AudioSource", "Play"),
                                          call("Canvas/Flash", "FadeEffectEventTrigger", "ActiveFadeOut")]},
            active=False),
        obj("Snap", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("가족 모두를 사진에 담아 주세요.", "Get the whole family into the photo.",
                     obj("Shutter", rect(*ui_to(1.5, -2.8), 60, 60), image([0.85, 0.25, 0.25, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/Missing")), children=[
                             obj("Ring", rect(0, 0, 36, 36), image([1, 0.55, 0.5, 1], shape="circle", raycast=False))]),
                     popup_pair("Missing", "누군가 빠졌어요!", "Someone's missing!", 0, 240),
                     obj("Flash", rect(0, -46, 540, 707), image([1, 1, 1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Flash", "speed": 3,
                          "fadeOutFinishEvent": WIN})),
    ]
    return scene(objects)


# 67 · Freeze! --------------------------------------------------------------------------------------------------
def stage67():
    clock = "Clock"
    digits = clock + "/Face/Digits"
    red = [0.85, 0.25, 0.25, 1]
    frost = [0.85, 0.95, 1, 1]
    face = world_canvas("Face", (110, 110), obj("Dial", rect(0, 0, 110, 110), image(WHITE, shape="circle", raycast=False)),
                        obj("Digits", rect(0, 0, 100, 70), label("10", 54, INK)), order=4, pos=(0, 0))
    objects = backdrop([0.95, 0.93, 0.9, 1]) + [
        obj("Floor", sprite("rect", (5.6, 1.2), [0.75, 0.65, 0.55, 1], order=-9), pos=(0, -2.2)),
        obj("Fridge", sprite("roundrect", (2.0, 4.2), [0.92, 0.94, 0.96, 1], order=0, corner=0.08), pos=(1.6, 0.5),
            children=[
                obj("Split", sprite("rect", (2.0, 0.05), [0.6, 0.65, 0.7, 1], order=1), pos=(0, -0.35)),
                obj("Handle", sprite("rect", (0.08, 0.8), [0.6, 0.65, 0.7, 1], order=1), pos=(-0.8, -1.1)),
                # The freezer compartment, door open.
                obj("Compartment", sprite("rect", (1.6, 1.4), [0.55, 0.75, 0.92, 1], order=1), pos=(0, 0.6)),
                obj("Shelf", sprite("rect", (1.6, 0.05), WHITE, order=2), pos=(0, 0.35)),
                obj("Ice", glyph("🧊", (0.45, 0.45), order=2), pos=(-0.5, 1.05)),
                obj("Snow", glyph("❄️", (0.35, 0.35), order=2), pos=(0.55, 1.1)),
                obj("Door", sprite("rect", (0.3, 1.6), [0.85, 0.88, 0.92, 1], order=1), pos=(-1.15, 0.6),
                    children=[obj("Seal", sprite("rect", (0.05, 1.5), [0.6, 0.65, 0.7, 1], order=2), pos=(0.1, 0))])]),
        obj("Freezer", box(1.4, 1.2, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.0,
             "activeEvent": [call(clock, "TimerFake", "Stop"), call(clock, "ColorChangeEventTrigger", "ColorChange"),
                             set_active(clock + "/Frost", True)],
             "completeEvent": [call(clock, "Drag_ObjectMove", "SetEnabled", False), call("Chill", "AudioSource", "Play"),
                               *WIN]}, pos=(1.6, 1.1)),
        obj(clock, circle(0.65), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
            {"type": "TimerFake", "remainingTime": 10, "second": digits,
             # At 00 the stage fails, and the latch settles: a clock in hand can no longer clear.
             "failEvent": [call(clock, "TimerFake", "Fail"), call("Exit", "BoxUp", "Fail"),
                           call("Exit", "BoxUp", "Active")]},
            {"type": "ColorChangeEventTrigger", "targetSprite": clock + "/Body", "targetImage": clock + "/Face/Dial",
             "r": frost[0], "g": frost[1], "b": frost[2], "a": 1}, pos=(-1, -0.85), children=[
                obj("BellL", sprite("circle", (0.45, 0.45), red, order=2), pos=(-0.45, 0.55)),
                obj("BellR", sprite("circle", (0.45, 0.45), red, order=2), pos=(0.45, 0.55)),
                obj("FootL", sprite("rect", (0.08, 0.3), INK, order=2), pos=(-0.4, -0.65), rot=(0, 0, -25)),
                obj("FootR", sprite("rect", (0.08, 0.3), INK, order=2), pos=(0.4, -0.65), rot=(0, 0, 25)),
                obj("Body", sprite("circle", (1.35, 1.35), red, order=3)),
                face,
                obj("Frost", glyph("❄️", (0.4, 0.4), order=6), pos=(0.45, 0.45), active=False)]),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(clock, "TimerFake", "Initialize")]}),
        obj("Chill", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("시간이 0이 되기 전에 시계를 멈춰 주세요!", "Stop the clock before it reaches zero!",
                     obj("StopBtn", rect(0, -3.1 * 96, 220, 90), image([0.85, 0.2, 0.2, 1]),
                         button(BUZZ, *pop("Canvas/NiceTry")),
                         children=[obj("Label", rect(0, 0, 220, 90), label("STOP", 44, WHITE))]),
                     popup_pair("NiceTry", "그렇게 쉽진 않죠!", "Nice try!", 0, 240)),
    ]
    return scene(objects)


# 68 · Rock-a-Bye -----------------------------------------------------------------------------------------------
def rocker_arc(r, half_angle, n, color):
    """The cradle's rocker: short planks along an arc of radius r below the cradle's origin, so that
    turning the cradle about its origin rolls the rocker on the floor."""
    parts = []
    for i in range(n):
        a = math.radians(-90 - half_angle + i * 2 * half_angle / (n - 1))
        parts.append(obj(f"Rocker{i}", sprite("rect", (2 * r * math.sin(math.radians(half_angle)) / (n - 1) + 0.06,
                                                       0.12), color, order=2),
                         pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 90)))
    return parts


def stage68():
    wood = [0.6, 0.4, 0.25, 1]
    night = "Canvas/Night"
    ends = "Track"
    cradle = obj("Cradle", {"type": "RotationEventTrigger", "targetTransform": "Cradle", "animationCurve": ease(0.5),
                            "destination": [0, 0, 12]}, pos=(0, 1.2), rot=(0, 0, -6), children=[
        *rocker_arc(2.2, 28, 9, wood),
        obj("Post", sprite("rect", (0.12, 0.7), wood, order=2), pos=(0, -1.65)),
        obj("Basket", sprite("roundrect", (2.6, 1.1), [0.85, 0.7, 0.5, 1], order=3, corner=0.4), pos=(0, -1.3)),
        obj("Baby", glyph("😭", (0.8, 0.8), order=4), pos=(-0.55, -0.75)),
        obj("Blanket", sprite("roundrect", (1.9, 0.55), [0.95, 0.75, 0.85, 1], order=5, corner=0.5), pos=(0.25, -0.95)),
        obj("Bow", glyph("🎀", (0.45, 0.45), order=6), pos=(1.05, -0.85))])
    objects = backdrop([0.96, 0.9, 0.8, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Rug", sprite("roundrect", (4.6, 0.5), [0.75, 0.55, 0.5, 1], order=-5, corner=0.5), pos=(0, -1.1)),
        obj("Mobile", glyph("⭐", (0.5, 0.5), order=1), pos=(1.9, 2.5)),
        cradle,
        # The rocking weight: invisible, sliding with the tilt inside -0.5..0.5 (the gauge's -2..2 scaled).
        obj(ends, pos=(0, -2.0), scale=(0.25, 1, 1), children=[
            obj("Weight", box(0.2, 0.2), kinematic(), {"type": "Gyro_Gauge"}, match_obj(1))]),
        # Each end arms the other, so only swings from end to end count.
        obj("LeftEnd", box(0.16, 0.5, trigger=True),
            slot(1, set_active("LeftEnd", False), set_active("RightEnd", True),
                 call("Cradle", "RotationEventTrigger", "Active"), call("Swings", "CountEventTrigger", "TouchCountUp")),
            pos=(-0.42, -2.0)),
        obj("RightEnd", box(0.16, 0.5, trigger=True),
            slot(1, set_active("RightEnd", False), set_active("LeftEnd", True),
                 call("Cradle", "RotationEventTrigger", "ReverseActive"),
                 call("Swings", "CountEventTrigger", "TouchCountUp")), pos=(0.42, -2.0)),
        obj("Swings", {"type": "CountEventTrigger", "maxTouchNumber": 6, "maxTouchEvent": WIN}),
        buzz(),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [set_active("Cradle/Baby", False),
                                               call(night, "FadeEffectEventTrigger", "ActiveFadeIn")]}),
        stage_canvas("아기가 울고 있어요. 잠들 수 있게 도와주세요.", "The baby is crying. Help her fall asleep.",
                     pill_button("Rattle", "딸랑이", "Rattle", 0, -300, [BUZZ] + pop("Canvas/Louder"), w=150,
                                 color=(0.9, 0.55, 0.7, 1)),
                     popup_pair("Louder", "으앙! 더 크게 울어요!", "Waaah! Even louder!", 0, 240),
                     # Night falls over the play area; the sleeping baby and the moon show on top of it.
                     obj("Night", rect(0, -46, 540, 707), image([0.08, 0.1, 0.25, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": night, "speed": 1,
                          "fadeInActiveEvent": [set_active(night + "/Sky", True)], "fadeInFinishEvent": [CLEAR]},
                         children=[obj("Sky", rect(0, 65, 540, 576), children=[
                             obj("Moon", rect(150, 190, 90, 90), image(WHITE, raycast=False, glyph="🌙")),
                             obj("Asleep", rect(*ui_to(-0.6, 0.45), 80, 80), image(WHITE, raycast=False, glyph="😴")),
                             obj("Zzz", rect(*ui_to(0.1, 1.2), 60, 60), image(WHITE, raycast=False, glyph="💤"))],
                             active=False)])),
    ]
    return scene(objects)


# 69 · Bottoms Up -----------------------------------------------------------------------------------------------
def stage69():
    empty = "Canvas/Glass/Juice/Empty"
    glass_tint = [0.88, 0.94, 0.98, 1]
    stripes = [obj(f"Stripe{i}", rect(0, 150 - i * 60, 22, 18), image([0.95, 0.3, 0.35, 1], shape="rect", raycast=False))
               for i in range(6)]
    glass = obj("Glass", rect(-20, 10, 300, 500), image([0.7, 0.82, 0.9, 1], raycast=False, corner=0.08), children=[
        obj("Inside", rect(0, 6, 276, 476), image(glass_tint, shape="rect", raycast=False)),
        obj("Juice", rect(0, -20, 276, 420), image([1, 0.6, 0.15, 1], shape="rect", raycast=False), children=[
            obj("Pulp", rect(-60, 60, 40, 40), image([1, 0.75, 0.35, 1], shape="circle", raycast=False)),
            obj("Pulp2", rect(70, -90, 30, 30), image([1, 0.75, 0.35, 1], shape="circle", raycast=False)),
            # The drunk part, growing down from the top as the glass drains.
            obj("Empty", rect(0, 0, 276, 420), image(glass_tint, shape="rect", raycast=False, fillMethod="vertical",
                                                      fillReverse=True, fillAmount=0),
                {"type": "GaugeBar", "targetImage": empty, "maxValue": 90, "maxValueEvent": WIN})]),
        obj("Orange", rect(-105, 245, 100, 100), image(WHITE, raycast=False, glyph="🍊"))])
    # The straw takes a press a finger wide; the tube drawn in it is thin.
    straw = obj("Straw", rect(60, 80, 60, 380), image([1, 1, 1, 0], shape="rect"), button(BUZZ, *pop("Canvas/Hole")),
                children=[obj("Tube", rect(0, 0, 22, 380), image([1, 1, 1, 1], shape="rect", raycast=False))] + stripes
                + [obj("Hole", rect(0, 40, 14, 14), image(INK, shape="circle", raycast=False))])
    objects = backdrop([0.98, 0.93, 0.85, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        # Tipped up past level, top below bottom (as a glass is when drained): a sip every frame.
        obj("Sip", {"type": "Gyro_RotationZ", "range": 0.3,
                    "activeEvent": [call(empty, "GaugeBar", "CountPlus")]}),
        obj("Gulp", delay(1.0, CLEAR)),
        buzz(),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": pop("Canvas/Ahh") + [call("Gulp", "DelayEventTrigger", "Active")]}),
        stage_canvas("주스를 마셔 주세요.", "Drink the juice.", glass, straw,
                     popup_pair("Hole", "빨대에 구멍이 났어요!", "The straw has a hole!", 0, -300),
                     popup_pair("Ahh", "캬!", "Ahh!", 0, 240, size=44)),
    ]
    return scene(objects)


# 70 · Cold Start -----------------------------------------------------------------------------------------------
def stage70():
    engine = "Canvas/Engine/Fill"
    puffs = [{"glyph": "💨", "size": [0.6, 0.6]}, {"glyph": "💨", "size": [0.85, 0.85]}]
    dash = [0.2, 0.2, 0.24, 1]
    objects = [
        obj("Sky", sprite("rect", (5.6, 3.4), [0.75, 0.87, 0.97, 1], order=-10), pos=(0, 1.5)),
        obj("Road", sprite("rect", (5.6, 0.7), [0.45, 0.45, 0.48, 1], order=-9), pos=(0, 0.15), children=[
            obj(f"Line{i}", sprite("rect", (0.5, 0.06), WHITE, order=-8), pos=(-2.2 + i * 1.1, 0))
            for i in range(5)]),
        obj("Grass", sprite("rect", (5.6, 1.0), [0.55, 0.75, 0.45, 1], order=-10), pos=(0, -0.7)),
        obj("Car", {"type": "PositionEventTrigger", "targetTransform": "Car", "animationCurve": ease(1),
                    "destination": [6, 0, 0], "finishEvent": WIN}, pos=(-0.3, 1.0), children=[
            obj("Body", {**glyph("🚗", (2.2, 2.2), order=2), "flipX": True}),
            # Exhaust at the back, so the smoke leaves with the car.
            obj("Smoke", glyph("💨", (0.6, 0.6), order=3), {"type": "SpriteEffect", "thisSprite": "Car/Smoke",
                                                            "changeSprite": puffs},
                pos=(-1.35, -0.4), active=False)]),
        obj("Dashboard", sprite("roundrect", (5.4, 3.2), dash, order=0, corner=0.08), pos=(0, -2.55)),
        obj("Ignition", sprite("circle", (1.1, 1.1), [0.55, 0.55, 0.6, 1], order=1), pos=(-1.3, -2.2), children=[
            obj("Slot", sprite("rect", (0.5, 0.08), INK, order=2))]),
        obj("Key", glyph("🔑", (0.8, 0.8), order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(engine, "GaugeBarKeepClick", "Active")],
             "touchExitEvent": [call(engine, "GaugeBarKeepClick", "Finish")]}, pos=(-1.3, -2.2), rot=(0, 0, -30)),
        # Stiff until the engine coughs: a press only buzzes. Then it swipes down to pump the gas.
        obj("Pedal", sprite("roundrect", (0.8, 1.1), [0.12, 0.12, 0.14, 1], order=2, corner=0.15), box(0.8, 1.1),
            {"type": "Touch_Keep", "keepTime": 999, "touchEnterEvent": [BUZZ] + pop("Canvas/Stiff")},
            {"type": "Drag_Direction", "enabled": False,
             "downDragEvent": [call(engine, "GaugeBarKeepClick", "CountPlus"), call("Pump", "AudioSource", "Play")]},
            pos=(1.4, -2.4), children=[
                obj(f"Ridge{i}", sprite("rect", (0.56, 0.06), [0.35, 0.35, 0.38, 1], order=3), pos=(0, 0.3 - i * 0.2))
                for i in range(4)]),
        obj("Pump", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Vroom", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("낡은 자동차의 시동을 걸어 주세요.", "Start the old car.",
                     text_pair("EngineLabel", "엔진", "ENGINE", -1.9 * 96, -1.35 * 96, 100, 30, 18, [0.8, 0.8, 0.85, 1]),
                     obj("Engine", rect(0.25 * 96, -1.35 * 96, 300, 30), image([0.4, 0.4, 0.45, 1], raycast=False, corner=0.5),
                         children=[
                             obj("Fill", rect(0, 0, 290, 22), image([0.95, 0.55, 0.2, 1], shape="rect", raycast=False,
                                                                    fillAmount=0),
                                 {"type": "GaugeBarKeepClick", "targetImage": engine, "maxValue": 12,
                                  "halfValueEvent": [call("Pedal", "Touch_Keep", "SetEnabled", False),
                                                     call("Pedal", "Drag_Direction", "SetEnabled", True),
                                                     set_active("Car/Smoke", True), BUZZ] + pop("Canvas/Cough"),
                                  "maxValueEvent": [call("Pedal", "Drag_Direction", "SetEnabled", False),
                                                    call("Vroom", "AudioSource", "Play"),
                                                    call("Car", "PositionEventTrigger", "Active")]}),
                             obj("Half", rect(0, 0, 4, 36), image(WHITE, shape="rect", raycast=False))]),
                     popup_pair("Cough", "콜록콜록… 엔진에 기름이 더 가야 해요!", "Cough… cough… it needs gas!", 0, 240),
                     popup_pair("Stiff", "페달이 꿈쩍도 안 해요.", "The pedal won't budge.", 0, 240)),
    ]
    return scene(objects)


# 71 · Z in a Hurry ---------------------------------------------------------------------------------------------
def stage71():
    wheel = "Canvas/Wheel"
    cx, cy, r = 0, 60, 180
    letters = [chr(65 + i) for i in range(26)]
    spots = [(cx + r * math.cos(math.radians(90 - i * 360 / 26)), cy + r * math.sin(math.radians(90 - i * 360 / 26)))
             for i in range(26)]
    # The letter shown: a highlight at its place on the ring and the big letter in the middle.
    shown = [obj(ch, rect(0, 0, 540, 540), children=[
        obj("Mark", rect(x, y, 44, 44), image([1, 0.8, 0.25, 1], shape="circle", raycast=False)),
        obj("Big", rect(cx, cy, 200, 200), label(ch, 140, INK))], active=(i == 0))
        for i, (ch, (x, y)) in enumerate(zip(letters, spots))]
    ring = obj("Ring", rect(0, 0, 540, 540), children=[
        obj(f"L{ch}", rect(x, y, 40, 40), label(ch, 26, INK)) for ch, (x, y) in zip(letters, spots)])
    first_press = [call("ClockGo", "BoxUp", "Success"), call("ClockGo", "BoxUp", "Active")]

    def arrow(name, x, method, turn):
        return obj(name, rect(x, -2.35 * 96, 120, 64), image([0.3, 0.5, 0.85, 1]),
                   button(*first_press, call(wheel, "EnglishPad", method), call("Tick", "AudioSource", "Play")),
                   children=[obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False),
                                 rot=(0, 0, turn))])
    objects = backdrop([0.94, 0.93, 0.9, 1]) + [
        obj("Dial", sprite("circle", (4.6, 4.6), [0.82, 0.85, 0.9, 1], order=1), pos=(0, 0.63), children=[
            obj("Face", sprite("circle", (3.0, 3.0), WHITE, order=2))]),
        # The clock starts with the first press, not with the stage.
        obj("ClockGo", {"type": "BoxUp", "successEvent": [call("Canvas/Clock/Time", "Timer", "Initialize")]}),
        obj("Tick", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Exit", {"type": "ClearButton"}, {"type": "BoxUp", "successEvent": [CLEAR]}),
        stage_canvas("3초 안에 알파벳 Z가 나오게 해 주세요!", "Show the letter Z — within 3 seconds!",
                     obj("Wheel", rect(0, 0, 540, 540),
                         {"type": "EnglishPad", "text": [f"{wheel}/{ch}" for ch in letters], "answer": 25,
                          "successEvent": [set_active("Canvas/Clock", False), *WIN]}, children=shown),
                     ring,
                     arrow("Down", -80, "Down", 180), arrow("Up", 80, "Up", 0),
                     obj("Clock", rect(180, 280, 130, 56), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.5),
                         children=[
                             obj("Icon", rect(-34, 0, 40, 40), image(WHITE, raycast=False, glyph="⏱️")),
                             obj("Time", rect(18, 0, 70, 50), label("03", 34, [1, 0.45, 0.4, 1]),
                                 {"type": "Timer", "remainingTime": 3, "second": "Canvas/Clock/Time",
                                  "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})])),
    ]
    return scene(objects)


# 72 · Pass the Note --------------------------------------------------------------------------------------------
def stage72():
    note = "Note"
    skin = [1, 0.85, 0.7, 1]
    desk = [0.7, 0.5, 0.3, 1]

    def arm(name, angle, active=False, chalk=True):
        return obj(name, pos=(0.35, 0.55), rot=(0, 0, angle), active=active, children=[
            obj("Sleeve", sprite("roundrect", (0.2, 0.8), [0.55, 0.3, 0.45, 1], order=3, corner=0.5), pos=(0, 0.35))]
            + ([obj("Chalk", sprite("rect", (0.06, 0.18), WHITE, order=4), pos=(0, 0.8))] if chalk else []))
    teacher = obj("Teacher", pos=(0, 1.0), children=[
        obj("Dress", sprite("roundrect", (1.1, 1.5), [0.55, 0.3, 0.45, 1], order=2, corner=0.3)),
        obj("Hair", sprite("circle", (0.8, 0.8), [0.35, 0.22, 0.15, 1], order=2), pos=(0, 1.05)),
        obj("Bun", sprite("circle", (0.35, 0.35), [0.35, 0.22, 0.15, 1], order=2), pos=(0, 1.5)),
        arm("Resting", 160, active=True, chalk=False),
        # Writing: the arm up at the board, in two places by turns.
        arm("Chalk1", 20), arm("Chalk2", -15),
        # Turned round: her face, and her gaze down the aisle.
        obj("Look", active=False, children=[
            obj("Face", glyph("👩‍🏫", (1.0, 1.0), order=5), pos=(0, 1.05)),
            obj("Beam", sprite("rect", (2.0, 5.0), [1, 0.85, 0.2, 0.45], order=-6), pos=(0, -3.1)),
            obj("Gaze", box(2.0, 10.0, trigger=True),
                slot(3, call(note, "Drag_ObjectMove", "DragFinish"), call(note, "Drag_ObjectMove", "PositionInitialize"),
                     BUZZ, *pop("Canvas/Caught")), pos=(0, -1.0))])])
    objects = backdrop([0.93, 0.9, 0.82, 1]) + [
        obj("Aisle", sprite("rect", (2.0, 5.0), [0.89, 0.85, 0.76, 1], order=-8), pos=(0, -2.1)),
        obj("Board", sprite("rect", (4.6, 1.9), [0.2, 0.4, 0.3, 1], order=0), pos=(0, 2.15), children=[
            obj("Frame", sprite("rect", (4.8, 2.1), [0.55, 0.4, 0.25, 1], order=-1)),
            obj("Sum", sprite("rect", (1.6, 0.5), [0.95, 0.95, 0.9, 1], order=1, glyph="2+3=5", font=TEXT_FONT),
                pos=(-1.3, 0.3)),
            obj("Sum2", sprite("rect", (1.2, 0.5), [0.95, 0.95, 0.9, 1], order=1, glyph="4×2=", font=TEXT_FONT),
                pos=(1.3, 0.3))]),
        teacher,
        obj("Glance", {"type": "ButtonLight", "onButtons": ["Teacher/Look", "Teacher/Chalk1", "Teacher/Chalk2"],
                       "finishEvent": [call("Glance", "ButtonLight", "Active")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Glance", "ButtonLight", "Active")]}),
        obj("MyDesk", sprite("rect", (1.4, 0.7), desk, order=1), pos=(-2, -2.6), children=[
            obj("Me", glyph("🧒", (0.9, 0.9), order=0), pos=(0, 0.75))]),
        obj("FriendDesk", sprite("rect", (1.4, 0.7), desk, order=1), pos=(2, -2.6), children=[
            obj("Friend", glyph("👧", (0.9, 0.9), order=0), pos=(0, 0.75)),
            obj("Hand", glyph("🤚", (0.5, 0.5), order=2), pos=(-0.1, 0.05))]),
        obj("BackRow", children=[
            obj("DeskL", sprite("rect", (1.4, 0.6), desk, order=1), pos=(-2, -0.7), children=[
                obj("Kid", glyph("👦", (0.8, 0.8), order=0), pos=(0, 0.65))]),
            obj("DeskR", sprite("rect", (1.4, 0.6), desk, order=1), pos=(2, -0.7), children=[
                obj("Kid", glyph("🧑", (0.8, 0.8), order=0), pos=(0, 0.65))])]),
        # The collider is a little bigger than the folded note, so a finger can take it.
        obj(note, sprite("roundrect", (0.6, 0.4), WHITE, order=6, corner=0.1), box(0.7, 0.6), kinematic(),
            {"type": "Drag_ObjectMove"}, match_obj(3), pos=(-2, -2.5), children=[
                obj("Fold", sprite("rect", (0.5, 0.03), [0.7, 0.7, 0.75, 1], order=7)),
                obj("Heart", glyph("❤️", (0.16, 0.16), order=7), pos=(0.15, 0.09))]),
        obj("FriendHand", box(0.6, 0.6, trigger=True),
            slot(3, call(note, "Drag_ObjectMove", "DragFinish"), call(note, "Drag_ObjectMove", "SetEnabled", False),
                 call("Psst", "AudioSource", "Play"), CLEAR), pos=(2, -2.5)),
        obj("Psst", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("선생님 몰래 친구에게 쪽지를 전해 주세요.", "Pass the note to your friend without the teacher seeing.",
                     popup_pair("Caught", "딱 걸렸어요!", "Caught!", 0, -30, size=36, color=[0.85, 0.2, 0.2, 1])),
    ]
    return scene(objects)


# 73 · Around the World -----------------------------------------------------------------------------------------
def planet_rim(r, top_gap):
    """The ground as the top of a little planet: sand tiles along an arc of radius r whose top touches
    y -2 - top_gap, curving away at both screen edges, over a plain sand fill."""
    sand = [0.95, 0.85, 0.6, 1]
    cy = -2 - top_gap - r
    tiles = []
    for i in range(15):
        a = math.radians(-11 + i * 22 / 14)
        tiles.append(obj(f"Tile{i}", sprite("rect", (r * math.radians(22 / 14) + 0.05, 2.0), sand, order=-10),
                         pos=(math.sin(a) * (r - 1), cy + math.cos(a) * (r - 1)), rot=(0, 0, -math.degrees(a))))
    return obj("Planet", children=tiles + [obj("Fill", sprite("rect", (5.6, 2.2), sand, order=-10), pos=(0, -4.0))])


def stage73():
    crab = "Crab"
    mark = [0.95, 0.5, 0.3, 1]
    objects = [
        obj("Sky", sprite("rect", (5.6, 8.3), [0.7, 0.87, 0.98, 1], order=-12), pos=(0, -0.85)),
        obj("Sea", sprite("rect", (5.6, 1.0), [0.3, 0.6, 0.85, 1], order=-11), pos=(0, -2.05)),
        planet_rim(16, 0.2),
        obj("Sun", sprite("circle", (0.9, 0.9), [1, 0.85, 0.3, 1], order=-11), pos=(-1.6, 2.3)),
        obj("Globe", pos=(1.4, 1.6), children=[
            obj("Ball", sprite("circle", (1.3, 1.3), [0.3, 0.6, 0.85, 1], order=-9)),
            obj("Land", sprite("circle", (0.6, 0.5), [0.55, 0.75, 0.4, 1], order=-8), pos=(-0.2, 0.2)),
            obj("Path", sprite("circle", (1.6, 1.6), [1, 1, 1, 0.5], order=-10)),
            obj("Tiny", glyph("🦀", (0.35, 0.35), order=-7), pos=(0, 0.75))]),
        obj("Palm", glyph("🌴", (1.3, 1.3), order=1), pos=(-1.8, -1.65)),
        obj("Rock", sprite("roundrect", (1.1, 0.8), [0.55, 0.55, 0.6, 1], order=1, corner=0.45), pos=(1.45, -1.9),
            children=[obj("Moss", sprite("roundrect", (0.5, 0.15), [0.45, 0.65, 0.4, 1], order=2, corner=0.5),
                          pos=(-0.1, 0.35))]),
        # Matching marks at both edges: what leaves one comes in at the other.
        obj("MarkL", sprite("triangle", (0.3, 0.26), mark, order=2), pos=(-2.62, -1.3), rot=(0, 0, 90)),
        obj("MarkR", sprite("triangle", (0.3, 0.26), mark, order=2), pos=(2.62, -1.3), rot=(0, 0, -90)),
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Input", {"type": "CameraRaycast"}),
        obj(crab, glyph("🦀", (0.7, 0.7), order=4), box(0.6, 0.4), kinematic(),
            {"type": "Gyro_RotationX", "direction": "Left", "speed": 1.2, "range": 0.25},
            {"type": "TeleportObject", "targetTransform": crab}, match_obj(5),
            touch_point(BUZZ, *pop("Canvas/NotThatWay")), pos=(-0.5, -2.0)),
        obj("RightEntry", pos=(3.0, -2.0)),
        obj("LeftEdge", box(1.0, 3.0, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "RightEntry"},
            pos=(-3.5, -2.0)),
        # At the rock's right-hand foot: the crab stops on entering and stays its second.
        obj("RockZone", box(0.3, 1.0, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 5, "time": 1.0,
             "activeEvent": [call(crab, "Gyro_RotationX", "SetEnabled", False)],
             "completeEvent": [call("Home", "AudioSource", "Play"), CLEAR]}, pos=(1.95, -2.0)),
        obj("Home", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("이 게는 왼쪽으로만 걸어요. 오른쪽 바위까지 데려가 주세요.",
                     "This crab only walks left. Get it to the rock on the right.",
                     popup_pair("NotThatWay", "그쪽으로는 안 걸어요.", "It won't walk that way.", 0, 240)),
    ]
    return scene(objects)

STAGES = {64: stage64, 65: stage65, 66: stage66, 67: stage67, 68: stage68, 69: stage69, 70: stage70, 71: stage71, 72: stage72,
          73: stage73}
