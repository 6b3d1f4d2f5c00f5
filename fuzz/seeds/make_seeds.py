#!/usr/bin/env python3
"""Writes the hand-made sessions that seed fuzz_session, in the form that
fuzz/fuzz_session.cpp decodes: the scene and the main panel actions from the
front of the input, the dialogs' answers from the back.

    python3 fuzz/seeds/make_seeds.py        (writes fuzz/seeds/session/*.bin)

Each seed says in its own words what it does; the tables mirror the decoder's."""
import os

INTS = [0, 1, -1, 2, 3, 5, 10, 29, 30, 31, 35, 36, 60, 64, 65, 100, 1000, 100000, -30, -1000,
        2147483647, -2147483648, 2147483646, -2147483647, 1000000000, -1000000000, 2147483000]
FLOATS = ["0", "1", "0.5", "0.25", "2", "-2", "-0.5", "3.999999", "1e6", "1e9", "1e300", "-1e300",
          "1e-7", "inf", "-inf", "nan", "-0.0", "123.4567891"]
BUTTONS = ["One", "Multi", "Select", "Select All", "Shift", "Scale", "Motion Panel", "Cut", "Copy",
           "Paste", "Delete", "Options", "Auto Scale", "Reduction"]
KEYS = [0x2C, 0x2E, 0x2F, 0x43, 0x53, 0x5B, 0x5D, 0x61, 0x63, 0x6D, 0x6F, 0x70, 0x72, 0x73, 0x1001,
        0x1010, 0x1011, 0x1012, 0x1013, 0x1020, 0x2B, 0x3D, 0x2D, 0x7A, 0x5A]
DRAG_TRAVEL = [0, 1, -1, 2, -2, 3, 7, -7, 13, -13, 40, -40, 133, -133, 400, -400, 401, 1000, -1000,
               100000, -100000, 2147483647, -2147483648]
NUDGES = ["+", "=", "-"]
ENVELOPE_WORDS = ["ObjDissolve", "LgtIntensity", "ZoomFactor", "AmbientIntensity", "MorphAmount",
                  "FlareRotation"]
MOTION_PANEL = ["Key", "Frame", "X Position", "Y Position", "Z Position", "Heading", "Pitch", "Bank",
                "X Scale", "Y Scale", "Z Scale", "Tension", "Continuity", "Bias", "Linear", "Add Key",
                "Delete Key", "Remove Motion"]
CANVAS_X, CANVAS_Y = 20, 10


class Seed:
    def __init__(self):
        self.front = []
        self.back = []  # in the order the decoder asks for them
        self.count_at = None  # where the number of actions stands

    def f(self, *values):
        self.front += [v & 0xFF for v in values]

    def data(self):
        return bytes(self.front + list(reversed(self.back)))

    def action(self, kind):
        self.front[self.count_at] += 1
        self.f(kind)

    # ---- scene ----
    def scene(self, objects, lights, first_frame=None, last_frame=None, scene_envelopes=0):
        """The numbers of objects and lights; then object(), light() and camera() in turn, and
        before the first light, with scene_envelopes of 1 or 2, scene_envelope() so often."""
        shape = lights if scene_envelopes == 0 else 128 + 32 * (scene_envelopes - 1)
        self.f(objects, shape + (lights - shape) % 3)
        self.frame_line(first_frame)
        self.frame_line(last_frame)
        return self

    def frame_line(self, value):
        if value is None:
            self.f(0)
        else:
            self.f(128 + (INTS.index(value) - 128) % len(INTS))  # below 224: a table value

    def motion(self, frames, colour=1, end=1, envelopes=0, envelope_before=False):
        """Keys at `frames`, each the previous one plus 0 to 11, or a value of the table. With
        envelopes of 1 or 2 (2 when envelope_before), envelope() follows so often; with
        envelope_before once more first, for the envelope before the motion header."""
        if envelope_before:
            colour = 231
        elif envelopes:
            colour = 131 + 30 * (envelopes - 1)
        self.f(colour)
        self.f(3 * 7 + end)  # 9 channels, end behaviour `end`
        self.keys(frames)

    def envelope(self, word, frames, end=1):
        """An envelope block of one channel."""
        self.f(ENVELOPE_WORDS.index(word) + 6 * end)
        self.keys(frames)

    def scene_envelope(self, word, frames, end=1):
        self.envelope(word, frames, end)

    def keys(self, frames):
        self.f(len(frames))
        previous = 0
        for k, frame in enumerate(frames):
            step = frame - (0 if k == 0 else previous)
            if 0 <= step < 12:
                self.f(step)
            else:
                self.f(176 + (INTS.index(frame) - 176) % len(INTS))
            previous = frame
            self.f(k * 37 + 5, k * 11)  # channel value seed, spline byte

    def parent(self, number=None):
        self.f(1 if number is None else 3 * number)

    def object(self, frames, bones=(), null=False):
        self.f((1 if null else 0) + 2 * len(bones))
        self.motion(frames)
        self.parent()
        for bone in bones:
            self.motion(bone)
            self.parent()

    def light(self, frames):
        self.motion(frames)
        self.parent()

    def camera(self, frames):
        self.motion(frames)

    # ---- actions ----
    def actions(self):
        self.count_at = len(self.front)
        self.f(0)

    def press(self, label):
        self.action(0)
        self.f(BUTTONS.index(label))

    def key(self, code):
        self.action(1)
        self.f(KEYS.index(code))

    def mouse(self, what, x, y, shift=False, ctrl=False):
        self.action({"down": 2, "up": 3, "move": 4}[what])
        self.f(3)
        self.front += list((x & 0xFFFFFFFF).to_bytes(4, "little"))
        self.f(3)
        self.front += list((y & 0xFFFFFFFF).to_bytes(4, "little"))
        if what != "move":
            self.f((1 if shift else 0) | (2 if ctrl else 0))

    def key_drag(self, r, d, travels, pick=True, run=False, click=True, add=False):
        """On row r: a press on the item's name (unless `pick` is off; with shift when `run`),
        a click at track pixel d (1, 4, 7 ... 397) unless `click` is off (with shift when
        `add`), then a press there and moves by the DRAG_TRAVEL values of `travels` (or
        ("key", code) for a key pressed during the drag), released where the last move went."""
        how = (1 if pick else 0) | (2 if run else 0) | (0 if click else 4) | (8 if add else 0)
        self.action(8)
        self.f(r, how, (d - 1) // 3)
        self.f(len(travels))
        for travel in travels:
            if isinstance(travel, tuple):
                self.f(240)
                self.f(KEYS.index(travel[1]))
            else:
                self.f(DRAG_TRAVEL.index(travel))
        self.f(0)

    def nudge(self, *keys, undo=None):
        """Up to four of "+", "=", "-", then "z" (undo="z") or "Z" (undo="Z") or nothing."""
        shape = len(keys) - 1 + (0 if undo is None else 196 if undo == "z" else 192)
        self.action(9)
        self.f(shape)
        for key in keys:
            self.f(NUDGES.index(key))

    def slider(self, which, value):
        self.action(5)
        self.f(which - 2, INTS.index(value))

    # ---- answers ----
    def fields(self, *values, ok=True):
        """Values of the dialog's fields in order (None leaves one as it is)."""
        for value in values:
            if value is None:
                self.back.append(0)
                continue
            self.back.append(1)
            self.value(value)
        self.back.append(1 if ok else 0)

    def value(self, value):
        """A field's value: a bool, an integer of the table, or a float word of the table."""
        if isinstance(value, bool):
            self.back.append(1 if value else 0)
        elif isinstance(value, int):
            self.back.append(INTS.index(value))
        else:
            self.back.append(FLOATS.index(value))

    def motion_panel(self, *edits, ok=True):
        """Edits as (label, value) or (button label,)."""
        self.back.append(len(edits))
        for edit in edits:
            self.back.append(MOTION_PANEL.index(edit[0]))
            if len(edit) == 2:
                self.value(edit[1])
        if not edits or edits[-1][0] != "Remove Motion":
            self.back.append(1 if ok else 0)

    def close(self, ok=True):
        self.back.append(1 if ok else 0)


def row(r):
    return CANVAS_Y + 37 + 14 * r


def track(frame, span=60):
    return CANVAS_X + 216 + frame * 400 // span


def every_operation():
    """ONE mode: select, copy, paste, shift, scale, reduce, options, auto scale, the motion
    panel with an added key, a click on a key, a band, the shortcuts."""
    s = Seed().scene(2, 1)
    s.object([0, 5, 10, 15, 20], bones=[[0, 3, 6]])
    s.object([2, 4, 8], null=True)
    s.light([0, 10, 20, 30])
    s.camera([0, 30])
    s.actions()
    s.press("Select"); s.fields(5, 10, False)
    s.press("Copy")
    s.press("Paste"); s.fields(30)
    s.press("Shift"); s.fields(10, 100, 3)
    s.press("Scale"); s.fields(0, 100, "0.5")
    s.press("Reduction"); s.fields(2, True)
    s.press("Options"); s.fields(100, 0, 1000, 5)
    s.press("Select All")
    s.press("Auto Scale")
    s.mouse("down", track(10), row(0)); s.mouse("up", track(10), row(0))
    s.mouse("down", track(2), row(0) - 5); s.mouse("move", track(30), row(3)); s.mouse("up", track(30), row(3))
    s.key(0x1001); s.close()
    s.press("Motion Panel"); s.motion_panel(("Frame", 60), ("Add Key",), ("X Position", "2"))
    return s


def multi_mode():
    """MULTI mode: runs and toggles of items, delete, paste into several items, reduction,
    then removing a motion and pasting into it."""
    s = Seed().scene(2, 1)
    s.object([0, 1, 2, 3, 4, 5, 6])
    s.object([0, 10, 20], bones=[[0, 2], [5, 7]])
    s.light([3, 6, 9])
    s.camera([0])
    s.actions()
    s.press("Select All")
    s.press("Copy")
    s.press("Multi")
    s.mouse("down", CANVAS_X + 50, row(2), shift=True)
    s.mouse("down", CANVAS_X + 50, row(4), ctrl=True)
    s.press("Paste"); s.fields(2)
    s.press("Select"); s.fields(0, 5, True)
    s.press("Delete")
    s.press("Reduction"); s.fields(3, False)
    s.key(0x1013)
    s.key(0x5B)
    s.press("Motion Panel"); s.motion_panel(("Remove Motion",))
    s.key(0x70); s.fields(-30)
    s.key(0x1012)
    s.key(0x2F)
    s.press("Shift"); s.fields(-1000, 1000, -30)
    return s


def extremes():
    """Frames near the ends of 32 bits, options at their extremes, zooms, scrolls and slides."""
    s = Seed().scene(1, 1, first_frame=-2147483648, last_frame=2147483647)
    s.object([0, 2147483646, 2147483647])
    s.light([-1000000000, 0, 1000000000])
    s.camera([-2147483648, 0])
    s.actions()
    s.press("Options"); s.fields(2147483647, -2147483648, 2147483647, 2147483647)
    s.key(0x2C)
    s.key(0x2C)
    s.key(0x2E)
    s.slider(3, 2147483647)
    s.key(0x1011)
    s.press("Select All")
    s.press("Auto Scale")
    s.press("Shift"); s.fields(-2147483648, 2147483647, 2147483647)
    s.press("Scale"); s.fields(-2147483648, 2147483647, "1e300")
    s.press("Paste")  # nothing copied yet: no dialog
    s.press("Copy")
    s.press("Paste"); s.fields(2147483647)
    s.slider(2, 100)
    return s


def non_finite_fields():
    """The motion panel given nan and infinities: the saved scene must still read back."""
    s = Seed().scene(1, 0)
    s.object([0, 4, 8])
    s.camera([0])
    s.actions()
    s.press("Motion Panel")
    s.motion_panel(("X Position", "nan"), ("Bias", "-inf"), ("Add Key",), ("Tension", "inf"))
    return s


def many_rows():
    """More items than the canvas has rows: scrolling by slider and by Up and Down, picks and
    bands on scrolled rows, MULTI runs across the fold."""
    s = Seed()
    s.f(128 + 4 * 30 + 1, 1)  # one object, 30 null objects more, one light
    s.frame_line(None)
    s.frame_line(None)
    s.object([0, 5, 10], bones=[[0, 2]])
    for n in range(30):
        s.motion([0, n % 12])
    s.light([0, 3])
    s.camera([0, 1])
    s.actions()
    for _ in range(36):
        s.key(0x1013)
    s.slider(2, 10)
    s.mouse("down", CANVAS_X + 50, row(34))
    s.press("Multi")
    s.mouse("down", CANVAS_X + 50, row(2), shift=True)
    s.mouse("down", track(5), row(3), shift=True)
    s.mouse("move", track(40), row(30))
    s.mouse("up", track(40), row(30))
    s.key(0x1012)
    s.slider(2, 100)
    s.press("Delete")
    return s


def drag_pixel(frame, span=60):
    """The track pixel of the key drag's table nearest to where a key at `frame` is drawn."""
    return 1 + 3 * round((frame * 400 // span - 1) / 3)


def drag_and_nudge():
    """Marked keys dragged past a neighbour and onto one, kept off frame 0 and out past the
    32-bit frames, nudged later and earlier around an undo, in ONE mode and then over every
    item in MULTI mode, with a key pressed and a press elsewhere in the middle of a drag."""
    s = Seed().scene(1, 1)
    s.object([0, 10, 20, 30], bones=[[0, 5, 6, 7]])
    s.light([0, 2147483646])
    s.camera([0, 30])
    s.actions()
    s.key_drag(0, drag_pixel(20), [40, 133])
    s.key_drag(0, drag_pixel(30), [-1000, -133])
    s.nudge("+", "=", "-", undo="z")
    s.key_drag(0, drag_pixel(10), [2147483647, ("key", 0x2B), -2147483648])
    s.key(0x7A)
    s.key(0x5A)
    s.press("Select All")
    s.press("Multi")
    s.mouse("down", CANVAS_X + 50, row(3), shift=True)
    s.key_drag(1, drag_pixel(5), [7, 13, ("key", 0x7A)], pick=False, click=False)
    s.key_drag(2, drag_pixel(6), [-40], run=True, add=True)
    s.nudge("-", "-", "-", "-")
    s.nudge("+", undo="Z")
    s.mouse("down", track(5), row(1))
    s.mouse("down", track(20), row(1))
    s.mouse("move", track(25), row(1))
    s.mouse("down", CANVAS_X + 50, row(0))
    s.mouse("up", track(25), row(1))
    return s


def envelopes():
    """Envelopes of items, before and after their motion blocks, and of the scene: a shift of
    an item with its followers, an envelope row alone made current, marked, nudged and edited
    in the motion panel, MULTI runs across envelope rows, cut, paste, delete and reduction."""
    s = Seed().scene(2, 1, scene_envelopes=2)
    s.f(0)  # the first object: a loaded one without bones
    s.motion([0, 10, 20, 30], envelopes=1)
    s.envelope("ObjDissolve", [0, 5, 10])
    s.parent()
    s.f(2)  # the second: a loaded one with a bone
    s.motion([0, 4, 8], envelopes=2)
    s.envelope("MorphAmount", [0, 8])
    s.envelope("FlareRotation", [3, 6, 9])
    s.parent()
    s.motion([0, 6], envelope_before=True)
    s.envelope("ObjDissolve", [0, 6])
    s.envelope("ObjDissolve", [2])
    s.envelope("MorphAmount", [0, 1, 2, 3])
    s.parent()
    s.scene_envelope("AmbientIntensity", [0, 30, 60])
    s.scene_envelope("AmbientIntensity", [])
    s.motion([0, 10, 15], envelopes=1)
    s.envelope("LgtIntensity", [0, 10, 16])
    s.parent()
    s.motion([0, 30], envelopes=1)
    s.envelope("ZoomFactor", [0, 11])
    s.actions()
    s.press("Shift"); s.fields(1, 100, 5)
    s.press("Select All")
    s.key_drag(0, drag_pixel(15), [13, -7], pick=False, click=False)
    s.nudge("+", "-", undo="z")
    for r in range(1, 4):
        s.mouse("down", CANVAS_X + 50, row(r)); s.mouse("up", CANVAS_X + 50, row(r))
        s.press("Select All")
        s.nudge("+", "+")
        s.press("Copy")
        s.press("Paste"); s.fields(35)
    s.press("Motion Panel")
    # The panel of a one-channel envelope: Key, Frame, the channel, Tension, Continuity, Bias,
    # Linear, Add Key, Delete Key, Remove Motion. Frame 60, Add Key, the channel 0.5, OK.
    s.back += [3, 1, INTS.index(60), 7, 2, FLOATS.index("0.5"), 1]
    s.press("Cut")
    s.press("Multi")
    s.mouse("down", CANVAS_X + 50, row(0)); s.mouse("up", CANVAS_X + 50, row(0))
    s.mouse("down", CANVAS_X + 50, row(6), shift=True); s.mouse("up", CANVAS_X + 50, row(6))
    s.mouse("down", track(5), row(0) - 5); s.mouse("move", track(40), row(7)); s.mouse("up", track(40), row(7))
    s.key_drag(1, drag_pixel(20), [40], pick=False, click=False)
    s.press("Delete")
    s.press("Scale"); s.fields(0, 100, "2")
    s.press("Reduction"); s.fields(2, True)
    s.key(0x5B)
    s.key(0x1013); s.key(0x1013)
    s.press("Motion Panel"); s.motion_panel(("Remove Motion",))
    s.key(0x7A); s.key(0x7A); s.key(0x5A)
    return s


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session")
    os.makedirs(folder, exist_ok=True)
    for name, make in [("every-operation", every_operation), ("multi-mode", multi_mode),
                       ("extremes", extremes), ("non-finite-fields", non_finite_fields), ("many-rows", many_rows),
                       ("drag-and-nudge", drag_and_nudge), ("envelopes", envelopes)]:
        with open(os.path.join(folder, name + ".bin"), "wb") as out:
            out.write(make().data())


if __name__ == "__main__":
    main()
