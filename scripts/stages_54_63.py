"""Stages 54 to 63: each stageN() returns the scene of StageN."""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def sound(name, clip):
    return obj(name, {"type": "AudioSource", "clip": clip, "group": "effect"})


# 54 · Pop Them All ---------------------------------------------------------------------------------------------
# A tall wave: neighbours are 1.6 apart, so tapping them one by one takes longer than the clock
# gives, while one swipe along the wave takes under a second.
BALLOON_SPOTS = [(-2.45, 0.6), (-1.9, 2.1), (-1.35, 0.6), (-0.8, -0.9), (-0.25, 0.6), (0.3, 2.1), (0.85, 0.6),
                 (1.4, -0.9), (1.95, 0.6), (2.45, 2.1)]


def wave_dots(spots, step=0.2):
    """Faint dots along a smooth curve through the spots (Catmull-Rom), the wavy line the balloons hang on."""
    pts = [spots[0]] + list(spots) + [spots[-1]]
    dots = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(2, int(math.dist(p1, p2) / step))
        for k in range(n):
            t = k / n
            xy = [0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                         + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)]
            dots.append(obj(f"Dot{len(dots)}", sprite("circle", (0.07, 0.07), [1, 1, 1, 0.85], order=1),
                            pos=tuple(xy)))
    return dots
BALLOON_COLORS = [[0.95, 0.3, 0.35, 1], [1, 0.6, 0.2, 1], [0.98, 0.85, 0.25, 1], [0.45, 0.8, 0.4, 1],
                  [0.35, 0.65, 0.95, 1], [0.6, 0.45, 0.9, 1], [0.95, 0.45, 0.75, 1]]


def stage54():
    clock = "Canvas/Clock"
    balloons = []
    for i, (x, y) in enumerate(BALLOON_SPOTS):
        name = f"Balloon{i + 1}"
        color = BALLOON_COLORS[i % len(BALLOON_COLORS)]
        balloons.append(obj(name, sprite("circle", (0.5, 0.6), color, order=3), circle(0.25, trigger=True),
                            slot(2, set_active("Balloons/" + name, False), call("PopAudio", "AudioSource", "Play"),
                                 call("ClockGo", "BoxUp", "Success"), call("ClockGo", "BoxUp", "Active"),
                                 call("Popped", "CountEventTrigger", "TouchCountUp")),
                            pos=(x, y), children=[
                                obj("Shine", sprite("circle", (0.12, 0.16), [1, 1, 1, 0.55], order=4), pos=(-0.1, 0.12)),
                                obj("Knot", sprite("triangle", (0.12, 0.1), color, order=3), pos=(0, -0.33), rot=(0, 0, 180)),
                                obj("String", sprite("rect", (0.02, 0.6), [0.4, 0.4, 0.45, 1], order=2),
                                    pos=(0, -0.68))]))
    objects = backdrop([0.82, 0.92, 0.99, 1]) + [
        obj("Grass", sprite("rect", (5.6, 2.4), [0.55, 0.78, 0.45, 1], order=-9), pos=(0, -3.8)),
        obj("Cloud1", sprite("roundrect", (1.4, 0.5), [1, 1, 1, 0.8], order=-5, corner=0.5), pos=(-1.4, 2.7)),
        obj("Cloud2", sprite("roundrect", (1.0, 0.4), [1, 1, 1, 0.8], order=-5, corner=0.5), pos=(1.6, 2.2)),
        obj("Wave", children=wave_dots(BALLOON_SPOTS)),
        obj("Balloons", children=balloons),
        # The blade waits off screen with its collider off, so nothing pops before the first press.
        obj("Blade", sprite("circle", (0.3, 0.3), [1, 1, 1, 0], order=9), {**circle(0.15, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Blade"}, match_obj(2), kinematic(), pos=(0, -6)),
        # The three seconds start with the first pop, so reading the question costs nothing.
        obj("ClockGo", {"type": "BoxUp", "successEvent": [call(clock, "Timer", "Initialize")]}),
        obj("Popped", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                       "maxTouchEvent": [set_active(clock, False), *WIN]}),
        sound("PopAudio", "click.wav"),
        exit_obj(latched=True),
        stage_canvas("3초 안에 풍선 10개를 모두 터뜨려 주세요!", "Pop all 10 balloons in 3 seconds!",
                     obj("ClockFace", rect(205, 265, 100, 64), image([1, 1, 1, 0.9], raycast=False, corner=0.3)),
                     # At 00 the timer fails the stage itself; the latch is settled so a late pop clears nothing.
                     obj("Clock", rect(205, 265, 100, 64), label("03", 40, [0.85, 0.25, 0.2, 1]),
                         {"type": "Timer", "remainingTime": 3, "second": clock,
                          "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})),
    ]
    return scene(objects)


# 55 · Gone Fishing ---------------------------------------------------------------------------------------------
def stage55():
    hook, early = "Hook", "Early"
    water = [0.25, 0.5, 0.8, 1]
    red = [0.9, 0.2, 0.2, 1]
    # The rod's art hangs under the pad, so a pull lifts the whole rod and it springs back with it.
    rod = obj("Rod", box(1.2, 2.0),
              {"type": "Drag_Direction",
               "upDragEvent": [call("Wait", "DelayEventTrigger", "Active"),
                               call(hook, "MatchCountEventTrigger", "CountUp", 1),
                               call(hook, "MatchCountEventTrigger", "CountDown", 1),
                               call(early, "MatchCountEventTrigger", "CountUp", 1),
                               call(early, "MatchCountEventTrigger", "CountDown", 1)]},
              pos=(-1.6, -1.9), children=[
                  obj("Stick", sprite("rect", (0.08, 4.96), [0.45, 0.3, 0.2, 1], order=5), pos=(1.2, 1.35),
                      rot=(0, 0, -34.3)),
                  obj("Grip", sprite("roundrect", (0.22, 0.9), [0.2, 0.2, 0.25, 1], order=6), pos=(0.05, 0.1),
                      rot=(0, 0, -34.3)),
                  obj("Reel", sprite("circle", (0.36, 0.36), [0.6, 0.62, 0.66, 1], order=7), pos=(0.3, 0.35)),
                  obj("Line", sprite("rect", (0.02, 1.2), [0.95, 0.95, 0.95, 1], order=4), pos=(2.6, 2.8))])
    objects = [
        obj("Sky", sprite("rect", (5.6, 3.4), [0.8, 0.9, 0.98, 1], order=-10), pos=(0, 1.9)),
        obj("Hills", sprite("roundrect", (7, 1.2), [0.55, 0.75, 0.5, 1], order=-9, corner=0.5), pos=(0, 0.4)),
        obj("Water", sprite("rect", (5.6, 5.3), water, order=-8), pos=(0, -2.35)),
        obj("Dock", sprite("rect", (2.4, 0.5), [0.6, 0.42, 0.25, 1], order=1), pos=(-1.7, -3.1), children=[
            obj("PostL", sprite("rect", (0.15, 0.9), [0.45, 0.3, 0.18, 1], order=0), pos=(-0.9, -0.5)),
            obj("PostR", sprite("rect", (0.15, 0.9), [0.45, 0.3, 0.18, 1], order=0), pos=(0.9, -0.5))]),
        # Under the water a fish's shadow; caught, the fish itself rises on the line.
        obj("Fish", {"type": "PositionEventTrigger", "targetTransform": "Fish", "animationCurve": ease(0.5),
                     "destination": [0, 2.2, 0], "finishEvent": WIN}, pos=(1.0, -0.9), children=[
            obj("Shadow", glyph("🐟", (0.9, 0.7), [0.1, 0.2, 0.35, 0.45], order=2)),
            obj("Caught", glyph("🐟", (0.9, 0.7), order=8), rot=(0, 0, 60), active=False)]),
        obj("Float", pos=(1.0, 0.25), children=[
            obj("Top", sprite("circle", (0.26, 0.26), red, order=3), pos=(0, 0.08)),
            obj("Bottom", sprite("circle", (0.26, 0.26), WHITE, order=2), pos=(0, -0.05))]),
        # The bite: the float pulled under, only rings on the water.
        obj("Bite", {"type": "AbleEventTrigger",
                     "activeEvent": [call(hook, "MatchCountEventTrigger", "CountUp", 0)],
                     "finishEvent": [call(hook, "MatchCountEventTrigger", "CountDown", 0)]},
            pos=(1.0, 0.2), active=False, children=[
                obj("Ring", sprite("circle", (0.7, 0.22), [1, 1, 1, 0.8], order=2)),
                obj("Inside", sprite("circle", (0.55, 0.14), water, order=3)),
                obj("Tip", sprite("circle", (0.14, 0.1), red, order=4), pos=(0, -0.02))]),
        # Hook: 0 = biting, 1 = pulled. Early: 0 = the float is up, 1 = pulled (a pull with nothing biting).
        obj(hook, {"type": "MatchCountEventTrigger", "count": 2,
                   "successEvent": [call("Rod", "Drag_Direction", "SetEnabled", False), set_active("Wait", False),
                                    set_active("BiteEnd", False), set_active("Bite", False), set_active("Float", False),
                                    set_active("Fish/Shadow", False), set_active("Fish/Caught", True),
                                    call("Fish", "PositionEventTrigger", "Active"), call("Splash", "AudioSource", "Play")]}),
        obj(early, {"type": "MatchCountEventTrigger", "count": 2, "successEvent": [BUZZ] + pop("Canvas/Scared")}),
        obj("Wait", delay(3.0, set_active("Float", False), set_active("Bite", True),
                          call(early, "MatchCountEventTrigger", "CountDown", 0), call("BiteEnd", "DelayEventTrigger", "Active"))),
        obj("BiteEnd", delay(0.8, set_active("Bite", False), set_active("Float", True),
                             call(early, "MatchCountEventTrigger", "CountUp", 0), call("Wait", "DelayEventTrigger", "Active"))),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call(early, "MatchCountEventTrigger", "CountUp", 0),
                                      call("Wait", "DelayEventTrigger", "Active")]}),
        rod,
        sound("Splash", "chime.wav"),
        buzz(), exit_obj(latched=True),
        stage_canvas("물고기를 잡아 주세요.", "Catch a fish.",
                     popup_pair("Scared", "너무 일러요! 물고기가 놀라서 도망갔어요.", "Too soon! The fish got scared.",
                                0, 240, color=[0.1, 0.15, 0.3, 1])),
    ]
    return scene(objects)


# 56 · Widescreen -----------------------------------------------------------------------------------------------
def stage56():
    def turn(name, angle):
        return obj(name, {"type": "RotationEventTrigger", "targetTransform": "Film", "animationCurve": ease(0.4),
                          "destination": [0, 0, angle]})
    def side(name, x, turner):
        return obj(name, box(58.5, 1.0, trigger=True),
                   {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.0,
                    "activeEvent": [call("Film/" + turner, "RotationEventTrigger", "Active")],
                    "finishEvent": [call("Film/" + turner, "RotationEventTrigger", "ReverseActive")],
                    "completeEvent": WIN}, pos=(x, -4.0))
    # A 16:9 film wider than the screen: the two heroes at its edges are cut in half. Turned a quarter it
    # is 3.6 wide and 6.4 tall, and fits.
    film = obj("Film", sprite("rect", (6.6, 3.8), [0.08, 0.08, 0.1, 1], order=1), pos=(0, 0), children=[
        obj("Sky", sprite("rect", (6.4, 2.4), [0.98, 0.75, 0.5, 1], order=2), pos=(0, 0.6)),
        obj("Ground", sprite("rect", (6.4, 1.2), [0.45, 0.35, 0.3, 1], order=2), pos=(0, -1.2)),
        obj("Sun", sprite("circle", (1.0, 1.0), [1, 0.55, 0.3, 1], order=3), pos=(0, 0.1)),
        obj("Hill", sprite("triangle", (3.0, 1.2), [0.55, 0.4, 0.35, 1], order=4), pos=(-0.4, -0.2)),
        obj("Hero", glyph("🤠", (1.1, 1.1), order=5), pos=(-2.85, -0.6)),
        obj("Dragon", {**glyph("🐉", (1.1, 1.1), order=5), "flipX": True}, pos=(2.7, -0.55)),
        obj("Title", glyph("⚔️", (0.5, 0.5), order=5), pos=(0, -1.25)),
        turn("TurnR", 90), turn("TurnL", -90)])
    objects = backdrop([0.12, 0.1, 0.14, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        film,
        # The sensor moves only while the phone is almost fully sideways, and stays where it stops.
        obj("Sensor", circle(0.1), kinematic(), {"type": "Gyro_RotationX", "direction": "All", "range": 0.85,
                                                 "speed": 3}, match_obj(1), pos=(0, -4.0)),
        side("SideL", -31.0, "TurnL"), side("SideR", 31.0, "TurnR"),
        exit_obj(latched=True),
        stage_canvas("영화가 화면에 다 안 들어가요. 제대로 봐 주세요.", "The movie doesn't fit. Watch it properly.",
                     obj("Play", rect(0, -3.6 * 96, 96, 64), image([0.85, 0.2, 0.25, 1], corner=0.3),
                         button(call("Click", "AudioSource", "Play"), *pop("Canvas/CutOff")), children=[
                             obj("Arrow", rect(3, 0, 30, 30), image(WHITE, shape="triangle", raycast=False),
                                 rot=(0, 0, -90))]),
                     popup_pair("CutOff", "양옆이 잘려서 안 보여요!", "It's cut off at the sides!", 0, 270,
                                color=[1, 1, 1, 1])),
        sound("Click", "click.wav"),
    ]
    return scene(objects)


# 57 · Sleepy Bat -----------------------------------------------------------------------------------------------
def stage57():
    sleep, night = "Canvas/Sleep/Fill", "Canvas/Night"
    wall = [1, 0.93, 0.7, 1]
    curtain = [0.85, 0.35, 0.35, 1]
    exit_ = obj("Exit", {"type": "ClearButton"},
                {"type": "BoxUp", "successEvent": [call("Dark", "Gyro_RotationY", "SetEnabled", False),
                                                   call(night, "FadeEffectEventTrigger", "ActiveFadeIn"),
                                                   set_active("Canvas/Zzz", True), CLEAR]})
    # The window and its curtains are painted on the wall: pressing them only says so.
    window = obj("Window", rect(-1.3 * 96, 0.3 * 96, 150, 170), image([0.6, 0.85, 1, 1], shape="rect", raycast=False),
                 children=[
                     obj("Sun", rect(10, 30, 60, 60), image(WHITE, raycast=False, glyph="☀️")),
                     obj("Curtains", rect(0, 0, 190, 190), image([1, 1, 1, 0], shape="rect"),
                         button(BUZZ, *pop("Canvas/Painted")), children=[
                             obj("Left", rect(-70, 0, 50, 190), image(curtain, shape="rect", raycast=False)),
                             obj("Right", rect(70, 0, 50, 190), image(curtain, shape="rect", raycast=False)),
                             obj("Rail", rect(0, 98, 200, 10), image([0.5, 0.35, 0.2, 1], shape="rect", raycast=False))])])
    objects = [
        obj("Room", sprite("rect", (5.6, 8.3), wall, order=-10), pos=(0, -0.85)),
        obj("Floor", sprite("rect", (5.6, 2.0), [0.8, 0.6, 0.4, 1], order=-9), pos=(0, -3.9)),
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Lamp", glyph("💡", (0.7, 0.7), order=3), pos=(1.4, 2.3), children=[
            obj("Glow", sprite("circle", (1.7, 1.7), [1, 1, 0.6, 0.45], order=2)),
            obj("Cord", sprite("rect", (0.04, 0.55), INK, order=1), pos=(0, 0.6))]),
        obj("Beam", sprite("rect", (5.6, 0.3), [0.55, 0.38, 0.22, 1], order=1), pos=(0, 1.4)),
        obj("Bat", glyph("🦇", (1.2, 1.2), order=4), pos=(0.6, 0.75), rot=(0, 0, 180)),
        # Face down, every frame fills the sleep gauge a little; any other way up drains it.
        obj("Dark", {"type": "Gyro_RotationY", "range": 0.7,
                     "activeEvent": [call(sleep, "GaugeBar", "CountPlus")],
                     "finishEvent": [call(sleep, "GaugeBar", "CountMinus")]}),
        buzz(), exit_,
        stage_canvas("너무 밝아서 박쥐가 잠을 못 자요.", "It's too bright in here for the bat to sleep.",
                     window,
                     obj("Moon", rect(-150, -2.2 * 96, 50, 50), image(WHITE, raycast=False, glyph="🌙")),
                     obj("Sleep", rect(20, -2.2 * 96, 260, 30), image([1, 1, 1, 0.9], raycast=False, corner=0.5),
                         children=[obj("Fill", rect(0, 0, 250, 20),
                                       image([0.35, 0.35, 0.7, 1], shape="rect", raycast=False,
                                             fillMethod="horizontal", fillAmount=0),
                                       {"type": "GaugeBar", "targetImage": sleep, "maxValue": 120,
                                        "maxValueEvent": WIN})]),
                     popup_pair("Painted", "벽에 그린 그림이에요.", "They're only painted on.", 0, 250),
                     obj("Night", rect(0, -62, 540, 760), image([0.03, 0.03, 0.1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": night, "speed": 1.5}),
                     obj("Zzz", rect(0.95 * 96, 1.1 * 96, 80, 80), image(WHITE, raycast=False, glyph="💤"),
                         active=False)),
    ]
    return scene(objects)


# 58 · Lake Reflection ------------------------------------------------------------------------------------------
def window_art(pane, w=60, bars=(0.55, 0.4, 0.3, 1)):
    """A window pane with its cross bars."""
    return [obj("Pane", rect(0, 0, w, w), image(pane, shape="rect", raycast=False)),
            obj("BarV", rect(0, 0, 5, w), image(list(bars), shape="rect", raycast=False)),
            obj("BarH", rect(0, 0, w, 5), image(list(bars), shape="rect", raycast=False))]


def stage58():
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
        obj("Moon", glyph("🌙", (0.6, 0.6), order=-9), pos=(-2.0, 2.6)),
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
        stage_canvas("호수에 비친 모습과 똑같이 창문에 불을 켜 주세요.",
                     "Light the windows just like their reflection in the lake.",
                     house_ui, reflection,
                     popup_pair("NotLike", "호수에 비친 모습과 달라요…", "That's not how the lake shows it…", 0, -362,
                                color=[1, 1, 1, 1])),
    ]
    return scene(objects)

# 59 · Same as the Apple ----------------------------------------------------------------------------------------
def stage59():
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
    apple_path = "Canvas/Apple"
    # The apple's colour is its pad's: it starts red, and its first tap turns it green.
    apple = obj("Apple", rect(0, 1.7 * 96, 130, 120), image([1, 0, 0, 1], shape="circle"),
                {"type": "TouchpadColorChange", "maxCount": 3, **colour_events(0, apple_path)}, tap(apple_path),
                children=[obj("Stem", rect(0, 68, 8, 30), image([0.45, 0.3, 0.15, 1], shape="rect", raycast=False)),
                          obj("Leaf", rect(22, 72, 34, 18), image([0.3, 0.6, 0.25, 1], shape="circle", raycast=False),
                              rot=(0, 0, 25)),
                          obj("Shine", rect(-30, 25, 24, 30), image([1, 1, 1, 0.45], shape="circle", raycast=False))])
    def lamp(name, i, x, max_count, extra_white=()):
        path = f"Canvas/{name}"
        return obj(name, rect(x, -0.6 * 96, 110, 110), image(WHITE, shape="circle"),
                   {"type": "TouchpadColorChange", "maxCount": max_count, **colour_events(i, path, extra_white)},
                   tap(path), children=[
                       obj("Base", rect(0, -72, 50, 36), image([0.45, 0.45, 0.5, 1], shape="rect", raycast=False)),
                       obj("Letter", rect(0, -125, 60, 40), label(name[-1], 30, INK))])
    objects = backdrop([0.78, 0.8, 0.86, 1]) + [
        obj("Plate", sprite("circle", (2.0, 0.5), [0.95, 0.95, 0.97, 1], order=1), pos=(0, 1.05)),
        obj("Shelf", sprite("rect", (5.0, 0.18), [0.55, 0.4, 0.28, 1], order=1), pos=(0, -1.6)),
        *[obj(f"Holder{i}", sprite("circle", (1.3, 1.3), [0.55, 0.56, 0.62, 1], order=1), pos=(x / 96, -0.6))
          for i, x in enumerate([-170, 0, 170])],
        obj(green, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": WIN}),
        obj(grey, {"type": "MatchCountEventTrigger", "count": 4, "successEvent": WIN}),
        # The lamps start white (off); the apple starts red, in no set.
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call(grey, "MatchCountEventTrigger", "CountUp", i) for i in (1, 2, 3)]}),
        sound("Click", "click.wav"),
        exit_obj(latched=True),
        stage_canvas("모든 등을 사과와 같은 색으로 만들어 주세요.", "Make every lamp the same colour as the apple.",
                     apple,
                     # Lamp A only knows white and green: each time it is back to white it says so.
                     lamp("LampA", 1, -170, 1, extra_white=pop("Canvas/TwoOnly")),
                     lamp("LampB", 2, 0, 3), lamp("LampC", 3, 170, 3),
                     popup_pair("TwoOnly", "A 등은 두 가지 색밖에 없어요.", "Lamp A only has two colours.", 0, -2.6 * 96)),
    ]
    return scene(objects)


# 60 · Cover It -------------------------------------------------------------------------------------------------
def stage60():
    outcome = "Outcome"
    steady = curve((0, 1), (1, 1))
    objects = [
        obj("Wall", sprite("rect", (5.6, 8.3), [0.85, 0.8, 0.72, 1], order=-10), pos=(0, -0.85)),
        # A long window along the wall; the spy walks past outside.
        obj("Glass", sprite("rect", (5.6, 1.9), [0.7, 0.85, 0.95, 1], order=-9), pos=(0, 1.35), children=[
            obj("Street", sprite("rect", (5.6, 0.3), [0.6, 0.6, 0.62, 1], order=-8), pos=(0, -0.8)),
            obj("SillTop", sprite("rect", (5.6, 0.1), [0.5, 0.35, 0.25, 1], order=-7), pos=(0, 0.95)),
            obj("Sill", sprite("rect", (5.6, 0.14), [0.5, 0.35, 0.25, 1], order=-7), pos=(0, -0.95)),
            *[obj(f"Mullion{i}", sprite("rect", (0.1, 1.9), [0.5, 0.35, 0.25, 1], order=-7), pos=(x, 0))
              for i, x in enumerate([-1.4, 0, 1.4])]]),
        obj("Desk", sprite("rect", (5.2, 2.3), [0.62, 0.45, 0.3, 1], order=-6), pos=(0, -1.95), children=[
            obj("Edge", sprite("rect", (5.2, 0.12), [0.45, 0.3, 0.2, 1], order=-5), pos=(0, 1.15)),
            obj("Pencil", sprite("rect", (0.9, 0.08), [0.95, 0.75, 0.2, 1], order=-5), pos=(1.6, 0.5),
                rot=(0, 0, 20)),
            obj("Cup", glyph("☕", (0.6, 0.6), order=-5), pos=(1.7, -0.4))]),
        # The note sorts in front of Exposed and of the spy's gaze, so a finger on it stays on it.
        obj("Note", sprite("rect", (1.0, 0.8), [1, 0.92, 0.45, 1], order=5), box(1.0, 0.8),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [set_active("Note/Exposed", False), set_active("Note/Hand", True)],
             "touchExitEvent": [set_active("Note/Exposed", True), set_active("Note/Hand", False)]},
            pos=(0, -1.5), children=[
                obj("Words", {**sprite("rect", (0.8, 0.3), INK, order=6, glyph="PW 7391"), "font": TEXT_FONT}),
                obj("Hand", glyph("✋", (1.3, 1.3), order=7), active=False),
                obj("Exposed", box(1.0, 0.8, trigger=True), match_obj(7))]),
        obj("Spy", glyph("🕵️", (0.9, 0.9), order=3), box(0.6, 0.9), kinematic(), match_obj(8),
            {"type": "PositionEventTrigger", "targetTransform": "Spy", "animationCurve": steady, "loop": True,
             "destination": [0.03, 0, 0]}, pos=(-4, 1.2), children=[
                obj("Gaze", sprite("triangle", (1.2, 2.9), [1, 1, 0.7, 0.3], order=2), box(0.5, 2.9, trigger=True),
                    kinematic(), slot(7, call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")),
                    pos=(0.2, -1.45), rot=(0, 0, 180))]),
        obj("Gone", box(4, 4, trigger=True),
            slot(8, set_active("Spy", False), call(outcome, "BoxUp", "Success"), call(outcome, "BoxUp", "Active")),
            pos=(6, 1.2)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Arrive", "DelayEventTrigger", "Active")]}),
        obj("Arrive", delay(4.0, call("Spy", "PositionEventTrigger", "Active"))),
        obj(outcome, {"type": "BoxUp", "successEvent": [CLEAR], "failEvent": [BUZZ] + pop("Canvas/Spotted") + [FAIL]}),
        buzz(), exit_obj(),
        stage_canvas("스파이가 와요! 비밀번호를 숨겨 주세요.", "A spy is coming! Hide the password.",
                     obj("Drawer", rect(-1.6 * 96, -2.3 * 96, 150, 60), image([0.5, 0.35, 0.22, 1], shape="rect"),
                         button(BUZZ, *pop("Canvas/Drawing")), children=[
                             obj("Knob", rect(0, 0, 30, 12), image([0.85, 0.7, 0.4, 1], raycast=False))]),
                     popup_pair("Drawing", "그림으로 그린 서랍이에요!", "That drawer is only a drawing!", 0, -0.2 * 96),
                     # Above the fail panel, which comes at once and would hide it.
                     popup_pair("Spotted", "들켰어요!", "Spotted!", 0, 240, size=40, color=[0.8, 0.15, 0.15, 1]),
                     fail_relay()),
    ]
    return scene(objects)


# 61 · Move the Finish Line -------------------------------------------------------------------------------------
def stage61():
    outcome, line = "Outcome", "FinishLine"
    red_off, red_on = [0.35, 0.12, 0.12, 1], [1, 0.15, 0.1, 1]
    lamps = []
    for i in range(5):
        x = -1.2 + i * 0.6
        lamps.append(obj(f"Base{i + 1}", sprite("circle", (0.42, 0.42), red_off, order=2), pos=(x, 2.35)))
        lamps.append(obj(f"L{i + 1}", sprite("circle", (0.42, 0.42), red_on, order=3), pos=(x, 2.35), active=False))
    checker = [obj(f"Check{row}{col}", sprite("rect", (0.14, 0.14), INK if (row + col) % 2 else WHITE, order=5),
                   pos=(-0.07 + 0.14 * col, 1.0 - row * 0.14)) for row in range(15) for col in range(2)]
    objects = [
        obj("Grass", sprite("rect", (5.6, 8.3), [0.5, 0.72, 0.42, 1], order=-10), pos=(0, -0.85)),
        obj("Track", sprite("rect", (5.6, 2.6), [0.42, 0.42, 0.45, 1], order=-9), pos=(0, -1.8), children=[
            *[obj(f"Dash{i}", sprite("rect", (0.4, 0.06), WHITE, order=-8), pos=(-2.4 + i * 0.8, 0)) for i in range(7)],
            obj("StartLine", sprite("rect", (0.08, 2.6), WHITE, order=-8), pos=(-1.85, 0))]),
        obj("Lights", sprite("roundrect", (3.4, 1.3), [0.15, 0.15, 0.18, 1], order=1, corner=0.2), pos=(0, 2.05),
            children=[obj("GoBase", sprite("circle", (0.42, 0.42), [0.1, 0.3, 0.15, 1], order=2), pos=(0, -0.35))]),
        *lamps,
        obj("Go", sprite("circle", (0.42, 0.42), [0.2, 0.95, 0.35, 1], order=3), pos=(0, 1.7), active=False),
        obj("Countdown", {"type": "ButtonLight", "onButtons": [f"L{i + 1}" for i in range(5)],
                          "finishEvent": [set_active("Go", True), call("Car", "PositionEventTrigger", "Active"),
                                          call("Engine", "AudioSource", "Play")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Countdown", "ButtonLight", "Active")]}),
        obj("Snail", {**glyph("🐌", (0.8, 0.8), order=4), "flipX": True}, box(0.8, 0.5), match_obj(1), pos=(-1.2, -1.2)),
        obj("Car", {**glyph("🏎️", (1.0, 1.0), order=4), "flipX": True}, box(0.9, 0.5), kinematic(), match_obj(2),
            {"type": "PositionEventTrigger", "targetTransform": "Car", "destinationTarget": "FarRight",
             "animationCurve": ease(1)}, pos=(-2.3, -2.4)),
        obj("FarRight", pos=(4, -2.4)),
        # The pole: touching the snail's nose it is the snail's finish; the car's sensor is a child.
        # It is wider than it looks, so a finger can take it; its sprite sorts it in front of the sensor.
        obj(line, sprite("rect", (0.1, 2.2), [0.9, 0.9, 0.9, 1], order=4), box(0.4, 2.2, trigger=True), kinematic(), {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True},
            slot(1, call(line, "Drag_ObjectMove", "DragFinish"), call(line, "Drag_ObjectMove", "SetEnabled", False),
                 call(outcome, "BoxUp", "Success"), call(outcome, "BoxUp", "Active")),
            pos=(2.4, -1.8), children=[
                *checker,
                obj("Flag", glyph("🏁", (0.5, 0.5), order=6), pos=(0.12, 1.32)),
                obj("CarSensor", box(0.1, 2.2, trigger=True), kinematic(),
                    slot(2, call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")))]),
        obj(outcome, {"type": "BoxUp", "successEvent": [set_active("Countdown", False), CLEAR],
                      "failEvent": [BUZZ] + pop("Canvas/CarWins") + [FAIL]}),
        sound("Engine", "click.wav"),
        buzz(), exit_obj(),
        stage_canvas("달팽이가 경주용 자동차를 이기게 도와주세요.", "Help the snail beat the race car.",
                     obj("SnailBtn", rect(-1.2 * 96, -1.2 * 96, 80, 56), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Fastest"))),
                     popup_pair("Fastest", "이게 최대 속도예요!", "It's going as fast as it can!", 0, 0.6 * 96),
                     # Below the fail panel, which comes at once and would hide it.
                     popup_pair("CarWins", "자동차가 이겼어요…", "The car wins…", 0, -3.4 * 96),
                     fail_relay()),
    ]
    return scene(objects)


# 62 · Borrow the Batteries -------------------------------------------------------------------------------------
def stage62():
    import math
    live = "Canvas/PowerLive"
    def battery(name, x):
        # The collider is taller than the art so a finger can take the battery.
        return obj(name, sprite("roundrect", (0.45, 0.2), [0.2, 0.2, 0.22, 1], order=6, corner=0.3), box(0.45, 0.55),
                   kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=(x, -1.0), children=[
                       obj("Band", sprite("rect", (0.16, 0.2), [0.95, 0.7, 0.15, 1], order=7), pos=(0.1, 0)),
                       obj("Cap", sprite("rect", (0.04, 0.08), [0.8, 0.8, 0.82, 1], order=7), pos=(0.245, 0))])
    def remote_slot(name, x):
        # Only the slot's middle counts: the slots are farther apart than a battery is wide,
        # so one battery dropped between them cannot fill both.
        return obj(name, sprite("rect", (0.52, 0.27), [0.12, 0.12, 0.14, 1], order=4), box(0.1, 0.1, trigger=True),
                   {"type": "MatchEventTrigger", "matchNumber": 1, "matchGroupEventTrigger": "Remote",
                    "activeEvent": [call("Click", "AudioSource", "Play")]}, pos=(x, -3.6))
    ticks = [obj(f"Tick{h}", sprite("rect", (0.04, 0.12), INK, order=3),
                 pos=(0.5 * math.sin(h * math.pi / 6), 0.5 * math.cos(h * math.pi / 6)), rot=(0, 0, -30 * h))
             for h in range(12)]
    clock = obj("Clock", sprite("circle", (1.3, 1.3), WHITE, order=2), pos=(-1.5, 2.2), children=[
        obj("Rim", sprite("circle", (1.45, 1.45), [0.55, 0.35, 0.2, 1], order=1)),
        *ticks,
        obj("Minute", sprite("rect", (0.05, 0.42), INK, order=3), pos=(0, 0.2)),
        obj("Hour", sprite("rect", (0.32, 0.07), INK, order=3), pos=(-0.15, 0)),
        obj("Box", sprite("roundrect", (1.2, 0.5), [0.55, 0.35, 0.2, 1], order=1, corner=0.2), pos=(0, -1.0)),
        # The open compartment under the face; a battery taken out stops the clock.
        obj("Compartment", sprite("rect", (1.05, 0.32), [0.2, 0.14, 0.1, 1], order=2), box(1.0, 0.3, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1,
             "finishEvent": [call("SecondHand", "RotationEventTrigger", "Finish")]}, pos=(0, -1.0)),
        battery("B1", -0.25), battery("B2", 0.25)])
    objects = backdrop([0.93, 0.88, 0.8, 1]) + [
        obj("Floor", sprite("rect", (5.6, 2.3), [0.7, 0.55, 0.4, 1], order=-9), pos=(0, -3.85)),
        clock,
        obj("SecondHand", {"type": "RotationEventTrigger", "targetTransform": "SecondHand", "startActive": True,
                           "loop": True, "animationCurve": curve((0, 1), (1, 1)), "destination": [0, 0, -0.1]},
            pos=(-1.5, 2.2), children=[
                obj("Needle", sprite("rect", (0.025, 0.55), [0.85, 0.2, 0.2, 1], order=4), pos=(0, 0.22)),
                obj("Hub", sprite("circle", (0.08, 0.08), INK, order=5))]),
        obj("TV", sprite("roundrect", (2.6, 1.9), [0.2, 0.2, 0.22, 1], order=1, corner=0.08), pos=(1.2, 0.9),
            children=[
                obj("Screen", sprite("rect", (2.3, 1.6), [0.08, 0.09, 0.1, 1], order=2)),
                obj("Picture", sprite("rect", (2.3, 1.6), [0.45, 0.75, 0.95, 1], order=3), active=False, children=[
                    obj("Hill", sprite("circle", (2.0, 0.9), [0.4, 0.75, 0.35, 1], order=4), pos=(-0.4, -0.6)),
                    obj("Star", glyph("🦁", (0.8, 0.8), order=5), pos=(0.4, -0.1)),
                    obj("Sun", sprite("circle", (0.35, 0.35), [1, 0.85, 0.3, 1], order=4), pos=(-0.8, 0.5))]),
                obj("LegL", sprite("rect", (0.1, 0.5), [0.3, 0.3, 0.32, 1], order=0), pos=(-0.8, -1.15)),
                obj("LegR", sprite("rect", (0.1, 0.5), [0.3, 0.3, 0.32, 1], order=0), pos=(0.8, -1.15))]),
        obj("Cabinet", sprite("rect", (3.2, 0.9), [0.55, 0.38, 0.25, 1], order=0), pos=(1.2, -0.85)),
        obj("RemoteBody", sprite("roundrect", (2.5, 0.7), [0.35, 0.35, 0.4, 1], order=3, corner=0.3), pos=(1.55, -3.6)),
        remote_slot("S1", 0.8), remote_slot("S2", 1.5),
        obj("Remote", {"type": "MatchGroupEventTrigger", "matchEventTriggers": ["S1", "S2"],
                       "matchClearEvent": [set_active("Canvas/PowerDead", False), set_active(live, True)]}),
        sound("Click", "click.wav"),
        buzz(), exit_obj(),
        stage_canvas("텔레비전을 켜 주세요.", "Turn on the TV.",
                     obj("PowerDead", rect(2.3 * 96, -3.6 * 96, 54, 54), image([0.75, 0.25, 0.25, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/Nothing"))),
                     # A pressed live key turns itself off first, so it clears once.
                     obj("PowerLive", rect(2.3 * 96, -3.6 * 96, 54, 54), image([1, 0.3, 0.25, 1], shape="circle"),
                         button(call(live, "Button", "SetInteractable", False), call(live, "ButtonPerformance", "Active"),
                                set_active("TV/Picture", True), call("Click", "AudioSource", "Play"), CLEAR),
                         {"type": "ButtonPerformance", "animationCurve": ease(0.12)}, active=False, children=[
                             obj("Led", rect(0, 40, 12, 12), image([0.3, 1, 0.4, 1], shape="circle", raycast=False))]),
                     popup_pair("Nothing", "아무 반응이 없어요.", "Nothing happens.", 0, -2.6 * 96)),
    ]
    return scene(objects)


# 63 · Flip It ---------------------------------------------------------------------------------------------------
def stage63():
    flip, cake = "Flip", "Pancake"
    batter, golden = [0.98, 0.92, 0.7, 1], [0.85, 0.55, 0.2, 1]
    objects = backdrop([0.95, 0.93, 0.9, 1]) + [
        obj("Tiles", sprite("rect", (5.6, 3.0), [0.85, 0.9, 0.92, 1], order=-9), pos=(0, 1.6)),
        obj("Hood", sprite("roundrect", (3.0, 0.8), [0.7, 0.72, 0.75, 1], order=-8, corner=0.2), pos=(0, 2.7)),
        obj("Stove", sprite("rect", (5.6, 1.8), [0.3, 0.3, 0.33, 1], order=0), pos=(0, -4.0), children=[
            obj("Knob1", sprite("circle", (0.3, 0.3), [0.75, 0.75, 0.78, 1], order=1), pos=(-2.0, -0.3)),
            obj("Knob2", sprite("circle", (0.3, 0.3), [0.75, 0.75, 0.78, 1], order=1), pos=(2.0, -0.3)),
            obj("Fire", glyph("🔥", (0.5, 0.4), order=1), pos=(0, 0.72))]),
        obj("Pan", sprite("roundrect", (2.0, 0.25), [0.18, 0.18, 0.2, 1], order=3, corner=0.4), pos=(0, -2.92), children=[
            obj("Handle", sprite("rect", (1.3, 0.12), [0.25, 0.15, 0.1, 1], order=3), pos=(1.55, 0.05), rot=(0, 0, 8)),
            obj("RimL", sprite("rect", (0.1, 0.3), [0.18, 0.18, 0.2, 1], order=3), pos=(-0.98, 0.1), rot=(0, 0, -15)),
            obj("RimR", sprite("rect", (0.1, 0.3), [0.18, 0.18, 0.2, 1], order=3), pos=(0.98, 0.1), rot=(0, 0, 15))]),
        obj("PanFloor", box(2.0, 0.1), pos=(0, -2.95)),
        # Switched on by the flip: the pancake landing back in the pan wins.
        obj("PanZone", box(1.8, 0.6, trigger=True), slot(1, *WIN), pos=(0, -2.6), active=False),
        # Above the pan's rim, and far above the screen for high flings.
        obj("Air", box(2.0, 9.8, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1,
             "activeEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 0)],
             "finishEvent": [call(flip, "MatchCountEventTrigger", "CountDown", 0)]}, pos=(0, 3.1)),
        # 0 = in the air, 1 = not held: it flips as soon as it is free up there.
        obj(flip, {"type": "MatchCountEventTrigger", "count": 2,
                   "successEvent": [call(cake, "Drag_ObjectMove", "SetEnabled", False),
                                    call(cake, "RotationEventTrigger", "Active"),
                                    call(cake, "ColorChangeEventTrigger", "ColorChange"),
                                    set_active("PanZone", True), call("Whoosh", "AudioSource", "Play")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 1)]}),
        # A physics spin would rewrite the angles the flip turns, so the body keeps its rotation. Its
        # mass keeps the solve's fling under the question band; its golden underside shows as a rim.
        # The slow curve spreads the turn over about half a second. The body is nearly as tall as the
        # art, so a finger anywhere on the pancake takes it.
        obj(cake, sprite("circle", (1.3, 0.42), batter, order=5), box(1.2, 0.4),
            {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 11, "freezeRotation": True},
            {"type": "Drag_ObjectMove", "lerp": True,
             "touchEnterEvent": [call(flip, "MatchCountEventTrigger", "CountDown", 1)],
             "touchExitEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 1)]},
            {"type": "HoldPosition", "x_Hold": True}, match_obj(1),
            {"type": "RotationEventTrigger", "targetTransform": cake, "animationCurve": ease(2.0),
             "destination": [360, 0, 0]},
            {"type": "ColorChangeEventTrigger", "targetSprite": cake, "r": golden[0], "g": golden[1], "b": golden[2],
             "a": 1}, pos=(0, -2.7), children=[
                obj("Underside", sprite("circle", (1.3, 0.42), golden, order=4), pos=(0, -0.05))]),
        sound("Whoosh", "click.wav"),
        buzz(), exit_obj(latched=True),
        stage_canvas("팬케이크 반대쪽도 구워 주세요.", "Cook the other side of the pancake.",
                     obj("Spatula", rect(-1.8 * 96, -1.6 * 96, 80, 150), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/TooThin")), rot=(0, 0, -20), children=[
                             obj("Blade", rect(0, 40, 60, 60), image([0.75, 0.76, 0.8, 1], raycast=False, corner=0.2)),
                             obj("Grip", rect(0, -35, 16, 90), image([0.3, 0.2, 0.15, 1], shape="rect",
                                                                    raycast=False))]),
                     popup_pair("TooThin", "너무 얇아서 뒤집개가 안 들어가요!", "Too thin to get under!", 0, 0.4 * 96)),
    ]
    return scene(objects)


STAGES = {54: stage54, 55: stage55, 56: stage56, 57: stage57, 58: stage58, 59: stage59, 60: stage60, 61: stage61,
          62: stage62, 63: stage63}
