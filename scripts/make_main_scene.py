#!/usr/bin/env python3
"""Writes assets/scenes/MainScene.json: the main scene that every stage is played in.

Top strip (y 440..480): stage list, settings, hint button with its count and light,
skip. Question band below it (y 317..442). Panels (hint, out of hints, clear, fail,
stage select, settings) cover the screen on a canvas in front of every stage canvas,
and swallow presses meant for the stage's UI while they are open.
"""
import sys

from scenekit import (INK, PX, WHITE, button, call, canvas, delay, image, label, obj, rect, scene, set_active,
                      world_canvas, words, write)
from stagelist import last_stage

LAST_STAGE = last_stage()
MAIN = "Main"
UI = "UI"
# In drawing order: a later panel covers an earlier one (the notice that the next stage is
# not there yet opens over the clear and select panels). First the win beat's layer,
# which takes the tap that skips to the clear panel.
PANELS = ["Beat", "HintPanel", "NoHintPanel", "ClearPanel", "FailPanel", "SelectPanel", "SettingsPanel", "ResetPanel",
          "SkipPanel", "SoonPanel"]

CARD = [0.99, 0.97, 0.92, 1]
DIM = [0.05, 0.05, 0.1, 0.6]
ACCENT = [0.95, 0.55, 0.2, 1]
GREEN = [0.3, 0.68, 0.4, 1]
BLUE = [0.3, 0.5, 0.85, 1]
RED = [0.85, 0.3, 0.3, 1]
GREY = [0.55, 0.55, 0.6, 1]


def ui(path):
    return UI + "/" + path


def panel_on(name, on):
    """Shows or hides a panel together with its blocker: a world collider in front of
    every stage collider, so a stage's point-query touches (which do not see the UI)
    cannot fire through the panel."""
    return [set_active(ui(name), on), set_active("Blockers/" + name, on)]


def close_all():
    return [b for p in PANELS for b in panel_on(p, False)]


def blockers():
    return obj("Blockers", children=[
        obj(p, {"type": "SpriteRenderer", "shape": "none", "sortingOrder": 1000},
            {"type": "BoxCollider2D", "size": [5.6, 10], "isTrigger": True}, pos=(0, 0, -5), active=False)
        for p in PANELS])


def pill(name, key, x, y, w, h, color, on_click, size=26):
    return obj(name, rect(x, y, w, h), image(color), button(*on_click), children=[
        words("Label", 0, 0, w, h, size, WHITE, key=key)])


def panel(name, title, h, children, title_color=INK, y=0, title_size=38, pauses=True, back="Close"):
    """A full-screen dim layer (takes every press) with a card in the middle (raised by y).
    The stage stands still while it is open, unless it shows the stage's outcome. Esc
    (or back) presses the card's `back` button."""
    card = obj("Card", rect(0, y, 460, h), image(CARD, corner=0.06), children=[
        words("Title", 0, h / 2 - 50, 420, 60, title_size, title_color, key=title)] + children)
    stands = [{"type": "PanelPause"}] if pauses else []
    way_out = {"type": "BackKey", "backEvent": [call(ui(name + "/Card/" + back), "Button", "Click")]}
    return obj(name, rect(0, 0, 540, 960), image(DIM, shape="rect"), *stands, way_out, children=[card],
               active=False)


def sound(name, clip):
    return obj(name, {"type": "AudioSource", "clip": clip, "group": "effect"})


# The strip's buttons look 34 pixels tall but take presses over 48: from the strip's
# top (and past the screen edge) down to just above a stage's question card in the band.
STRIP_Y, FACE_H, HIT_H, HIT_DY = 461, 34, 48, 1


def strip_button(name, x, w, on_click, children):
    """An invisible hit image carrying the button; its face and words sit HIT_DY lower."""
    return obj(name, rect(x, HIT_DY, w, HIT_H), image([0, 0, 0, 0]), button(*on_click), children=children)


def strip_pill(name, key, x, w, color, on_click):
    return strip_button(name, x, w, on_click, [
        obj("Face", rect(0, -HIT_DY, w, FACE_H), image(color, raycast=False)),
        words("Label", 0, -HIT_DY, w, FACE_H, 18, WHITE, key=key)])


def top_strip():
    h, dy = FACE_H, -HIT_DY
    # Esc (or back) with no panel open opens the settings.
    back = {"type": "BackKey", "isPanel": False, "backEvent": open_settings()}
    return obj("Top", rect(0, STRIP_Y, 540, 38), image([0.2, 0.2, 0.28, 0.9], shape="rect", raycast=False), back,
               children=[
        strip_pill("Select", "main.Stages", -205, 110, BLUE, [*panel_on("SelectPanel", True)]),
        strip_pill("Settings", "main.Settings", -100, 90, GREY, open_settings()),
        # The hint button: lit while hints are left (and blinking when the stage says so).
        strip_button("Hint", 120, 110, [
            call(MAIN, "HintCheckHelper", "HintEffectFinish"), call(MAIN, "HintCheckHelper", "HintActive")], [
                obj("Off", rect(0, dy, 110, h), image([0.45, 0.45, 0.5, 1], raycast=False)),
                obj("On", rect(0, dy, 110, h), image([1, 0.8, 0.25, 1], raycast=False)),
                obj("Icon", rect(-36, dy, 28, 28), image(WHITE, raycast=False, svg="bulb.svg")),
                words("Word", 6, dy, 58, h, 18, INK, key="main.Hint"),
                obj("Count", rect(43, dy, 24, h), label("3", 22, INK)),
            ]),
        # The stage being played, between the buttons ("12 / 85").
        obj("Stage", rect(5, 0, 110, FACE_H), label("", 20, WHITE),
            {"type": "StageNumber", "number": ui("Top/Stage")}),
        # A skip asks first (it costs two hints), and only when there is a next stage to go to.
        strip_pill("Skip", "main.Skip", 225, 90, ACCENT, [call(MAIN, "StageLoad", "NextStageCheck")]),
    ])


def band():
    """The question: the stage text display's `information` element, on a world-space
    canvas the size of the view (one canvas unit a pixel at 540 x 960), drawn behind
    every stage piece but the backdrop (sortingOrder -5): a stage covers it with its
    own canvas (a question it lays out itself) or with pieces in the band (a question
    panel that can be moved). Nothing here takes the pointer."""
    return world_canvas("Band", (540, 960), obj("Question", rect(0, 380, 500, 110), label("", 30, INK)),
                        order=-5, per_unit=1 / PX)


def select_panel():
    """A button per stage in rows of 7 (more, and narrower, past 13 rows) between the top
    strip and the banner; the stage being played wears a ring, locked ones a cover."""
    h, gap = 42, 6
    cols = max(7, -(-LAST_STAGE // 13))
    w = min(58, (448 - (cols - 1) * gap) // cols)
    buttons = []
    x0 = -(cols - 1) * (w + gap) / 2
    y0 = 300
    for n in range(1, LAST_STAGE + 1):
        i = n - 1
        x = x0 + (i % cols) * (w + gap)
        y = y0 - (i // cols) * (h + gap)
        buttons.append(obj(f"Stage{n}", rect(x, y, w, h), image([0.93, 0.9, 0.82, 1]),
                           button(call(ui("SelectPanel"), "StageSelect", "SceneLoad", n)), children=[
            obj("Current", rect(0, 0, w, h), image(ACCENT, raycast=False), children=[
                obj("Inside", rect(0, 0, w - 8, h - 8), image([1, 0.9, 0.75, 1], raycast=False))], active=False),
            # The lock cover takes the press, so a locked stage's button never clicks (the
            # number over it takes none); its padlock sits small in the corner, clear of
            # the digits, and the number is drawn over the cover so it stays readable.
            obj("Lock", rect(0, 0, w, h), image([0.55, 0.55, 0.6, 0.55]), children=[
                obj("Icon", rect(w / 2 - 8, h / 2 - 8, 14, 14), image(WHITE, raycast=False, svg="padlock.svg"))]),
            obj("Number", rect(-2, 0, w, h), label(str(n), 22, INK)),
        ]))
    grid = obj("Grid", rect(0, 0, 460, 640), children=buttons)
    # The card runs from under the top strip to just above the banner (its top 80 pixels).
    p = panel("SelectPanel", "main.Stages", 800, [
        grid,
        pill("Close", "main.Close", 0, -348, 160, 48, GREY, [*panel_on("SelectPanel", False)]),
    ], y=18, title_size=34)
    p["components"] += [{
        "type": "StageSelect",
        "stageLock": [ui(f"SelectPanel/Card/Grid/Stage{n}/Lock") for n in range(1, LAST_STAGE + 1)],
        "SceneLoadEvent": close_all(),
        "missingStageEvent": [*panel_on("SoonPanel", True)],
    }, {
        "type": "CurrentStageMark",
        "stageMark": [ui(f"SelectPanel/Card/Grid/Stage{n}/Current") for n in range(1, LAST_STAGE + 1)],
    }]
    return p


SETTINGS = ui("SettingsPanel/Card")


# The settings card's labels share one left edge, as the lobby's do; its buttons one column.
LABEL_W = 160
LABEL_X = -200 + LABEL_W / 2
BUTTON_X, BUTTON_W = 110, 180


def volume_row(name, key, kind, y):
    """A label over a volume slider, as the lobby has them: the slider sets the volume
    while it is dragged and stores it when let go; X marks a muted one."""
    knob = SETTINGS + "/" + name + "/Track/Knob"
    return [
        words(name + "Word", LABEL_X, y + 38, LABEL_W, 36, 22, key=key, align="middleLeft"),
        obj(name + "Level", rect(150, y + 38, 90, 36), label("", 20, GREY, "middleRight")),
        obj(name, rect(20, y, 330, 34), image([0.82, 0.8, 0.76, 1]), {
            "type": "Slider", "value": 1,
            "onValueChanged": [call(knob, "ScrollbarMove", "VolumeSetting")],
            "onRelease": [call(knob, "ScrollbarMove", "Save")]}, children=[
            obj("Track", pos=(-165, 0, 0), scale=(330 / 700, 330 / 700, 1), children=[
                obj("Knob", rect(0, 0, 80, 80), image(BLUE, shape="circle"),
                    {"type": "ScrollbarMove", "sound": kind, "offImage": SETTINGS + "/" + name + "Mute",
                     "levelText": SETTINGS + "/" + name + "Level"})])]),
        obj(name + "Mute", rect(-185, y, 36, 36), label("X", 28, RED), active=False),
    ]


def open_settings():
    """Opens the settings panel with its controls showing the settings as they are
    (once open: a control placed before its panel first shows is placed again then)."""
    return [*panel_on("SettingsPanel", True),
            call(SETTINGS + "/Effects/Track/Knob", "ScrollbarMove", "Initialize"),
            call(SETTINGS + "/Music/Track/Knob", "ScrollbarMove", "Initialize"),
            call(SETTINGS + "/Vibration", "ButtonMove", "Initialize")]


def settings_rows():
    """The lobby's controls in the game: both volumes, vibration, language, and a reset
    of the progress behind a question."""
    toggle = SETTINGS + "/Vibration"
    return [
        *volume_row("Effects", "main.Settings.Effects", "Sound", 170),
        *volume_row("Music", "main.Settings.Music", "BGM", 80),
        words("VibrationWord", LABEL_X, 10, LABEL_W, 50, 24, key="main.Settings.Vibration", align="middleLeft"),
        # The button shown is the one that turns it the other way (ButtonMove shows one).
        pill("VibOn", "main.Off", BUTTON_X, 10, BUTTON_W, 54, GREY, [call(toggle, "ButtonMove", "VibrationSetting", True)]),
        pill("VibOff", "main.On", BUTTON_X, 10, BUTTON_W, 54, BLUE, [call(toggle, "ButtonMove", "VibrationSetting", False)]),
        obj("VibMark", rect(BUTTON_X + BUTTON_W / 2 + 20, 10, 36, 36), label("X", 28, RED), active=False),
        obj("Vibration", {"type": "ButtonMove", "onButton": SETTINGS + "/VibOn", "offButton": SETTINGS + "/VibOff",
                          "offImage": SETTINGS + "/VibMark"}),
        words("LanguageWord", LABEL_X, -65, LABEL_W, 50, 24, key="main.Settings.Language", align="middleLeft"),
        obj("Language", rect(BUTTON_X, -65, BUTTON_W, 56), image(BLUE), {"type": "LanguageSelect", "languageText": ui(
            "SettingsPanel/Card/Language/Name")}, button(
                call(ui("SettingsPanel/Card/Language"), "LanguageSelect", "LanguageSetting"),
                call(ui("SettingsPanel/Card/Language"), "LanguageSelect", "Save"),
                call(MAIN, "LanguageChangeHelper", "HintSetting")), children=[
            obj("Name", rect(0, 0, BUTTON_W, 56), label("KOREAN", 26, WHITE))]),
        pill("Reset", "main.Settings.Reset", 0, -150, 260, 54, RED, [*panel_on("ResetPanel", True)], 24),
        pill("Close", "main.Close", 0, -235, 160, 50, GREY, [*panel_on("SettingsPanel", False)]),
    ]


# A clear's beat: the stage plays on this long under the celebration before the clear
# panel opens (tests/journey/make_journey.py reads it from the scene).
BEAT_SECONDS = 0.8
# Confetti colours from the art palette (docs/art.md): coral, butter, leaf, sky-deep,
# plum, teal, apricot, berry.
CONFETTI = [[0.933, 0.541, 0.435, 1], [0.965, 0.843, 0.463, 1], [0.525, 0.761, 0.478, 1],
            [0.435, 0.651, 0.839, 1], [0.608, 0.490, 0.733, 1], [0.384, 0.710, 0.690, 1],
            [0.961, 0.706, 0.416, 1], [0.824, 0.337, 0.416, 1]]


def beat_layer():
    """The win beat: a clear layer over the stage and the strip that takes the tap that
    skips to the clear panel, with a star that pops up with a bounce over the question."""
    badge = "UI/Beat/Badge"
    return obj("Beat", rect(0, 0, 540, 960), image([0, 0, 0, 0], shape="rect"), {
        "type": "PointerEvents", "pointerDownEvent": [call(MAIN, "WinBeat", "Skip")],
    }, {
        "type": "ScaleInitialize", "targetScale": badge, "localScaleValue": [0, 0, 1],
    }, {
        # Pops from nothing, overshoots, settles, and shrinks away as the panel opens.
        "type": "ScaleEventTrigger", "targetTransform": badge, "performanceTime": BEAT_SECONDS,
        "animationCurve": {"keys": [[0, -1], [0.22, 0.25], [0.36, -0.1], [0.5, 0.04], [0.6, 0], [0.86, 0],
                                    [1, -1]]},
    }, children=[
        obj("Badge", rect(0, 372, 150, 150), image(WHITE, raycast=False, svg="star-burst.svg"), scale=(0, 0, 1)),
    ], active=False)


def confetti_layer():
    """Two party poppers at the foot of the screen, just above the banner, that throw
    confetti up across the stage; drawn over the clear panel as it opens."""
    def popper(name, x, direction):
        pieces = [obj(f"Piece{i}", rect(0, 0, 11 + 3 * (i % 3), 18 - 2 * (i % 4)),
                      image(CONFETTI[i % len(CONFETTI)], shape="rect", raycast=False), active=False)
                  for i in range(16)]
        return obj(name, rect(x, -390, 10, 10), {
            "type": "Confetti", "lifeTime": 1.5, "speed": 1500, "direction": direction, "spread": 34,
            "gravity": 1500}, children=pieces)
    return obj("Confetti", rect(0, 0, 540, 960), children=[popper("Left", -240, 74), popper("Right", 240, 106)])


# The clear card: its middle, its top edge (card units) and its buttons' row.
CLEAR_CARD_Y, CLEAR_TOP, CLEAR_BUTTONS_Y = -100, 260, -225


def clear_stars(y):
    """Three star places on the clear panel: an empty outline each, and over it the
    star the clear earned (ClearStars shows as many as the run deserves)."""
    places = [obj(f"Star{i + 1}", rect(-70 + 70 * i, 0, 58, 58), image(WHITE, raycast=False, svg="star-empty.svg"),
                  children=[obj("Earned", rect(0, 0, 58, 58), image(WHITE, raycast=False, svg="star-earned.svg"))])
              for i in range(3)]
    return obj("Stars", rect(0, y, 220, 60), {
        "type": "ClearStars", "earned": [ui(f"ClearPanel/Card/Stars/Star{i + 1}/Earned") for i in range(3)],
    }, children=places)


def panels():
    hint = panel("HintPanel", "main.Hint", 360, [
        obj("Text", rect(0, 10, 420, 170), label("", 28, INK)),
        pill("Ok", "main.OK", 0, -130, 160, 56, BLUE, [*panel_on("HintPanel", False)]),
    ], back="Ok")
    no_hint = panel("NoHintPanel", "main.NoHint.Title", 380, [
        words("Why", 0, 40, 420, 90, 24, key="main.NoHint.Why"),
        pill("Watch", "main.NoHint.Watch", 0, -60, 260, 56, GREEN, [
            *panel_on("NoHintPanel", False), call(MAIN, "ADManager", "AD_HintPlus")]),
        pill("Close", "main.Close", 0, -135, 160, 50, GREY, [*panel_on("NoHintPanel", False)]),
    ])
    # The card sits low and its buttons lower still, under the place where a stage's
    # last big button was (stage 10's PRESS ME reaches down to y -280), so a late tap
    # there does not press "next"; "list" and "next" are centred as a pair.
    clear = panel("ClearPanel", "main.Clear.Title", 520, [
        clear_stars(CLEAR_TOP - 125),
        obj("Explanation", rect(0, CLEAR_TOP - 285, 420, 180), label("", 26, INK)),
        pill("Stages", "main.Clear.List", -110, CLEAR_BUTTONS_Y, 130, 60, BLUE, [*panel_on("SelectPanel", True)], 22),
        pill("Next", "main.Clear.Next", 75, CLEAR_BUTTONS_Y, 200, 60, GREEN, [call(MAIN, "StageLoad", "NextStageLoad")]),
    # The outcome's panels leave the stage playing: what follows a clear or a failure
    # is the stage's own (after the last stage the ending comes after a delay).
    ], title_color=[0.2, 0.55, 0.3, 1], pauses=False, y=CLEAR_CARD_Y, back="Next")
    fail = panel("FailPanel", "main.Fail.Title", 320, [
        words("Why", 0, 20, 420, 70, 28, key="main.Fail.Why"),
        # The retry counts the failure towards the next full-screen ad.
        pill("Retry", "main.Fail.Retry", 0, -95, 200, 60, RED, [call(MAIN, "StageLoad", "CurrentStageLoad"),
                                                                 call(MAIN, "ADManager", "AD_GameOver")]),
    ], title_color=RED, pauses=False, back="Retry")
    settings = panel("SettingsPanel", "main.Settings", 620, settings_rows())
    reset = panel("ResetPanel", "main.Reset.Title", 360, [
        words("Why", 0, 30, 420, 90, 26, key="main.Reset.Why"),
        pill("Yes", "main.Reset.Yes", 95, -110, 170, 60, RED, [
            call("Record", "Database", "ResetProgress"), *close_all(), call(MAIN, "StageLoad", "CurrentStageLoad")]),
        pill("No", "main.Cancel", -95, -110, 170, 60, GREY, [*panel_on("ResetPanel", False)]),
    ], title_color=RED, back="No")
    skip = panel("SkipPanel", "main.Skip.Title", 320, [
        words("Why", 0, 25, 420, 70, 28, key="main.Skip.Why"),
        pill("Yes", "main.Skip", 95, -95, 170, 60, ACCENT, [
            *panel_on("SkipPanel", False), call(MAIN, "HintCheckHelper", "SkipActive")]),
        pill("No", "main.Cancel", -95, -95, 170, 60, GREY, [*panel_on("SkipPanel", False)]),
    ], back="No")
    soon = panel("SoonPanel", "main.Soon.Title", 320, [
        words("Why", 0, 25, 420, 90, 26, key="main.Soon.Why"),
        pill("Ok", "main.OK", 0, -95, 160, 56, BLUE, [*panel_on("SoonPanel", False)]),
    ], title_color=BLUE, back="Ok")
    return [beat_layer(), hint, no_hint, clear, fail, select_panel(), settings, reset, skip, soon]


def build():
    main = obj(MAIN, {
        "type": "MainScene",
        # A clear: one more stage opened (and saved) at once, then the beat, and after it
        # the panel with the explanation.
        "clearEvent": [
            *panel_on("FailPanel", False),
            call(ui("SelectPanel"), "StageSelect", "ClearStageOpen"),
            call("Sounds/Clear", "AudioSource", "Play"),
            call(MAIN, "HintCheckHelper", "HintEffectFinish"),
            call(MAIN, "StageLoad", "LastStageCheck"),
            call(ui("ClearPanel/Card/Stars"), "ClearStars", "Show"),
            call(MAIN, "WinBeat", "Begin"),
        ],
        "failEvent": [
            *panel_on("FailPanel", True),
            call("Sounds/Fail", "AudioSource", "Play"),
            call("Buzzer", "Vibrate", "Active"),
        ],
        # A stage starts (first, next, retry, chosen or skipped): panels closed, its hint text.
        "sceneInitializeEvent": close_all() + [
            call(ui("Top/Stage"), "StageNumber", "Show"),
            call(MAIN, "WinBeat", "Stop"),
            call(ui("Confetti/Left"), "Confetti", "Stop"),
            call(ui("Confetti/Right"), "Confetti", "Stop"),
            call(MAIN, "LanguageChangeHelper", "HintSetting"),
            call(MAIN, "HintCheckHelper", "HintEffectFinish"),
            call("UI/SettingsPanel/Card/Language", "LanguageSelect", "Initialize"),
        ],
    }, {
        "type": "LanguageChangeHelper",
        "hint": ui("HintPanel/Card/Text"),
        "information": "Band/Question",
        "explanation": ui("ClearPanel/Card/Explanation"),
    }, {
        "type": "HintCheckHelper",
        "hintOn": ui("Top/Hint/On"),
        "hintOff": ui("Top/Hint/Off"),
        "hintCount": ui("Top/Hint/Count"),
        "hintEvent": [*panel_on("HintPanel", True)],
        "failEvent": [*panel_on("NoHintPanel", True), call("Sounds/Buzz", "AudioSource", "Play")],
        # A paid skip opens the next stage as a clear would, then moves on to it.
        "skipEvent": [call(ui("SelectPanel"), "StageSelect", "ClearStageOpen"),
                      call(MAIN, "StageLoad", "NextStageLoad")],
    }, {
        "type": "WinBeat",
        "beatTime": BEAT_SECONDS,
        "beatEvent": [
            call(ui("Beat"), "ScaleInitialize", "Initialize"),
            *panel_on("Beat", True),
            call(ui("Beat"), "ScaleEventTrigger", "Active"),
            call(ui("Confetti/Left"), "Confetti", "Burst"),
            call(ui("Confetti/Right"), "Confetti", "Burst"),
        ],
        "finishEvent": [*panel_on("Beat", False), *panel_on("ClearPanel", True)],
    }, {
        "type": "ADManager",
        "movieADEvent": [call("Ads", "GoogleAdMob", "ShowRewardedAd")],
        "imageADEvent": [call("Ads", "GoogleAdImage", "ShowInterstitial")],
    }, {
        "type": "StageLoad",
        "nextStageEvent": [*panel_on("SkipPanel", True)],
        "missingStageEvent": [*panel_on("SoonPanel", True)],
        # No stage follows the last: its clear panel's next, or a paid skip, ends the game,
        # and so does its clear by itself a little later.
        "lastStageEvent": [call("EndingLoad", "SceneLoad", "Active")],
        "lastStageClearEvent": [call("EndingLoad", "DelayEventTrigger", "Active")],
    }, children=[
        obj("Sparkles", {"type": "ObjectPooling", "objectName": "Sparkle", "targetObject": "Sparkle",
                         "addValue": 4}),
    ])
    objects = [
        obj("Main Camera", {"type": "Camera", "orthographicSize": 5, "clearColor": [0.96, 0.94, 0.88, 1]},
            pos=(0, 0, -10)),
        obj("Record", {"type": "Database"}),
        main,
        obj("EndingLoad", {"type": "SceneLoad", "sceneName": "Ending"}, delay(4.0, call("EndingLoad", "SceneLoad", "Active"))),
        blockers(),
        obj("Ads", {"type": "GoogleAdBanner"}, {"type": "GoogleAdMob"}, {"type": "GoogleAdImage"}),
        obj("Sounds", children=[sound("Clear", "clear.wav"), sound("Fail", "fail.wav"),
                                sound("Buzz", "buzz.wav")]),
        # A failed try buzzes the device (unless the settings turned vibration off).
        obj("Buzzer", {"type": "Vibrate"}),
        obj("Music", {"type": "AudioSource", "clip": "bgm.wav", "loop": True, "playOnAwake": True, "group": "music"}),
        band(),
        obj(UI, canvas(sorting=100), children=[top_strip()] + panels() + [confetti_layer()]),
    ]
    return scene(objects)


def build_ending():
    """The scene after the last stage: the main scene switches to it when "next" (or a
    paid skip) is asked for on the last stage."""
    return scene([
        obj("Main Camera", {"type": "Camera", "orthographicSize": 5, "clearColor": [0.16, 0.15, 0.3, 1]},
            pos=(0, 0, -10)),
        obj("Lobby", {"type": "SceneLoad", "sceneName": "Lobby"}),
        obj("Canvas", canvas(), children=[
            obj("Stars", rect(0, 260, 400, 80), label("★ ★ ★", 60, [1, 0.8, 0.2, 1])),
            # "{stages}" in the title reads as the number of stages.
            words("Title", 0, 140, 500, 80, 36, WHITE, key="ending.Title"),
            words("Thanks", 0, 40, 500, 70, 26, [0.85, 0.85, 0.95, 1], key="ending.Thanks"),
            pill("Back", "ending.Back", 0, -160, 300, 64, GREEN, [call("Lobby", "SceneLoad", "Active")]),
        ]),
    ])


if __name__ == "__main__":
    by = "by scripts/make_main_scene.py"
    print(write("MainScene", build(), *(sys.argv[1:2]), generated=by))
    print(write("Ending", build_ending(), *(sys.argv[1:2]), generated=by))
