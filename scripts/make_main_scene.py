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
# not there yet opens over the clear and select panels).
PANELS = ["HintPanel", "NoHintPanel", "ClearPanel", "FailPanel", "SelectPanel", "SettingsPanel", "SkipPanel",
          "SoonPanel"]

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


def panel(name, title, h, children, title_color=INK, y=0, title_size=38, pauses=True):
    """A full-screen dim layer (takes every press) with a card in the middle (raised by y).
    The stage stands still while it is open, unless it shows the stage's outcome."""
    card = obj("Card", rect(0, y, 460, h), image(CARD, corner=0.06), children=[
        words("Title", 0, h / 2 - 50, 420, 60, title_size, title_color, key=title)] + children)
    stands = [{"type": "PanelPause"}] if pauses else []
    return obj(name, rect(0, 0, 540, 960), image(DIM, shape="rect"), *stands, children=[card], active=False)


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
    return obj("Top", rect(0, STRIP_Y, 540, 38), image([0.2, 0.2, 0.28, 0.9], shape="rect", raycast=False), children=[
        strip_pill("Select", "main.Stages", -205, 110, BLUE, [*panel_on("SelectPanel", True)]),
        strip_pill("Settings", "main.Settings", -100, 90, GREY, [*panel_on("SettingsPanel", True)]),
        # The hint button: lit while hints are left (and blinking when the stage says so).
        strip_button("Hint", 120, 110, [
            call(MAIN, "HintCheckHelper", "HintEffectFinish"), call(MAIN, "HintCheckHelper", "HintActive")], [
                obj("Off", rect(0, dy, 110, h), image([0.45, 0.45, 0.5, 1], raycast=False)),
                obj("On", rect(0, dy, 110, h), image([1, 0.8, 0.25, 1], raycast=False)),
                obj("Icon", rect(-36, dy, 28, 28), image(WHITE, raycast=False, svg="bulb.svg")),
                words("Word", 8, dy, 50, h, 18, INK, key="main.Hint"),
                obj("Count", rect(40, dy, 30, h), label("3", 22, INK)),
            ]),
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
            obj("Number", rect(0, 0, w, h), label(str(n), 22, INK)),
            # The lock cover takes the press, so a locked stage's button never clicks;
            # its padlock sits in the corner and the number shows through the cover.
            obj("Lock", rect(0, 0, w, h), image([0.35, 0.35, 0.42, 0.6]), children=[
                obj("Icon", rect(w / 2 - 11, h / 2 - 11, 20, 20), image(WHITE, raycast=False, svg="padlock.svg"))]),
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


def panels():
    hint = panel("HintPanel", "main.Hint", 360, [
        obj("Text", rect(0, 10, 420, 170), label("", 28, INK)),
        pill("Ok", "main.OK", 0, -130, 160, 56, BLUE, [*panel_on("HintPanel", False)]),
    ])
    no_hint = panel("NoHintPanel", "main.NoHint.Title", 380, [
        words("Why", 0, 40, 420, 90, 24, key="main.NoHint.Why"),
        pill("Watch", "main.NoHint.Watch", 0, -60, 260, 56, GREEN, [
            *panel_on("NoHintPanel", False), call(MAIN, "ADManager", "AD_HintPlus")]),
        pill("Close", "main.Close", 0, -135, 160, 50, GREY, [*panel_on("NoHintPanel", False)]),
    ])
    clear = panel("ClearPanel", "main.Clear.Title", 440, [
        obj("Stars", rect(0, 120, 300, 50), label("★ ★ ★", 40, [1, 0.75, 0.1, 1])),
        obj("Explanation", rect(0, 10, 420, 160), label("", 26, INK)),
        pill("Next", "main.Clear.Next", 40, -165, 200, 60, GREEN, [call(MAIN, "StageLoad", "NextStageLoad")]),
        pill("Stages", "main.Clear.List", -140, -165, 110, 60, BLUE, [*panel_on("SelectPanel", True)], 22),
    # The outcome's panels leave the stage playing: what follows a clear or a failure
    # is the stage's own (after the last stage the ending comes after a delay).
    ], title_color=[0.2, 0.55, 0.3, 1], pauses=False)
    fail = panel("FailPanel", "main.Fail.Title", 320, [
        words("Why", 0, 20, 420, 70, 28, key="main.Fail.Why"),
        # The retry counts the failure towards the next full-screen ad.
        pill("Retry", "main.Fail.Retry", 0, -95, 200, 60, RED, [call(MAIN, "StageLoad", "CurrentStageLoad"),
                                                                 call(MAIN, "ADManager", "AD_GameOver")]),
    ], title_color=RED, pauses=False)
    settings = panel("SettingsPanel", "main.Settings", 380, [
        words("LanguageWord", -110, 40, 160, 50, 26, key="main.Settings.Language"),
        obj("Language", rect(90, 40, 200, 56), image(BLUE), {"type": "LanguageSelect", "languageText": ui(
            "SettingsPanel/Card/Language/Name")}, button(
                call(ui("SettingsPanel/Card/Language"), "LanguageSelect", "LanguageSetting"),
                call(ui("SettingsPanel/Card/Language"), "LanguageSelect", "Save"),
                call(MAIN, "LanguageChangeHelper", "HintSetting")), children=[
            obj("Name", rect(0, 0, 200, 56), label("KOREAN", 26, WHITE))]),
        pill("Close", "main.Close", 0, -130, 160, 50, GREY, [*panel_on("SettingsPanel", False)]),
    ])
    skip = panel("SkipPanel", "main.Skip.Title", 320, [
        words("Why", 0, 25, 420, 70, 28, key="main.Skip.Why"),
        pill("Yes", "main.Skip", 95, -95, 170, 60, ACCENT, [
            *panel_on("SkipPanel", False), call(MAIN, "HintCheckHelper", "SkipActive")]),
        pill("No", "main.Skip.No", -95, -95, 170, 60, GREY, [*panel_on("SkipPanel", False)]),
    ])
    soon = panel("SoonPanel", "main.Soon.Title", 320, [
        words("Why", 0, 25, 420, 90, 26, key="main.Soon.Why"),
        pill("Ok", "main.OK", 0, -95, 160, 56, BLUE, [*panel_on("SoonPanel", False)]),
    ], title_color=BLUE)
    return [hint, no_hint, clear, fail, select_panel(), settings, skip, soon]


def build():
    main = obj(MAIN, {
        "type": "MainScene",
        # A clear: the panel with the explanation, one more stage opened (and saved).
        "clearEvent": [
            *panel_on("FailPanel", False),
            *panel_on("ClearPanel", True),
            call(ui("SelectPanel"), "StageSelect", "ClearStageOpen"),
            call("Sounds/Clear", "AudioSource", "Play"),
            call(MAIN, "HintCheckHelper", "HintEffectFinish"),
            call(MAIN, "StageLoad", "LastStageCheck"),
        ],
        "failEvent": [
            *panel_on("FailPanel", True),
            call("Sounds/Fail", "AudioSource", "Play"),
        ],
        # A stage starts (first, next, retry, chosen or skipped): panels closed, its hint text.
        "sceneInitializeEvent": close_all() + [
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
        band(),
        obj(UI, canvas(sorting=100), children=[top_strip()] + panels()),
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
