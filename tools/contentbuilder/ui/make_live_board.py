# The battle screen's board and action bar, placed into the battle document by
# make_live_queue.py (its battle_screen), and the watching board of the observer document
# (make_live_observer.py): the board area with its LiveBoardStage and the two
# unit view templates it builds the board from (a slot view and a placeholder view: figure,
# name, health bar, target mark and turn countdown, a button for the player's click), and the
# action bar with its main action button. The pieces take the queue generator's style helpers;
# object ids are 45000 onward (the observer's 45500 onward). Run both generators after
# changing them.
import itertools
from ui_docs import obj, ref, calls, overlay_canvas

ids = itertools.count(45000)
def nid(): return next(ids)
def use_ids(start):
    """Another document's pieces take their ids from start on (45500: the observer's)."""
    global ids
    ids = itertools.count(start)

FIGURE_A = [0.55, 0.75, 1.0, 1]; FIGURE_B = [1.0, 0.62, 0.5, 1]
WAIT = [0.3, 0.34, 0.42, 1]
# The field the two sides stand on.
FIELD = [0.16, 0.21, 0.17, 1]
BAR_BACK = [0.1, 0.1, 0.12, 1]; BAR_FILL = [0.3, 0.85, 0.4, 1]; MARK = [0.95, 0.8, 0.2, 1]


SKIN = [0.93, 0.78, 0.62, 1]; HAIR = [0.35, 0.22, 0.12, 1]; CLOTH = [0.22, 0.22, 0.28, 1]
STEEL = [0.86, 0.88, 0.92, 1]; HILT = [0.55, 0.4, 0.2, 1]; EYE = [0.1, 0.1, 0.12, 1]


def figure_parts(h, facing):
    """A fighter drawn from plain shapes around the figure's body (the part the unit's state
    tints): head, hair and eye, arms and legs, and a blade held to the front; facing 1 looks
    right, -1 left (the views mirror the second side's figure themselves)."""
    f = facing
    return [obj("ArmBack", h.rect(-26 * f, 2, 10, 36), [h.image(CLOTH)]),
            obj("LegBack", h.rect(-10, -38, 13, 28), [h.image(CLOTH)]),
            obj("LegFront", h.rect(10, -38, 13, 28), [h.image(CLOTH)]),
            obj("Head", h.rect(0, 38, 32, 32), [h.image(SKIN)]),
            obj("Hair", h.rect(0, 52, 34, 8), [h.image(HAIR)]),
            obj("Eye", h.rect(8 * f, 40, 5, 5), [h.image(EYE)]),
            obj("Blade", h.rect(38 * f, 18, 7, 58), [h.image(STEEL)]),
            obj("Hilt", h.rect(38 * f, -10, 18, 5), [h.image(HILT)]),
            obj("ArmFront", h.rect(26 * f, 2, 10, 36), [h.image(SKIN)])]


def view_template(h, name, component, colour, facing):
    """A unit view: its root button, figure, name, health bar with its value, target mark and
    countdown. It fits within one slot's step of the stage (170 units), so the three rows of a
    side never overlap; the countdown stands beside the figure."""
    view = nid(); back = nid(); fill = nid()
    return obj(name, h.rect(0, 0, 190, 166), [h.image([0, 0, 0, 0.01], back, True),
        {"type": "Button", "fields": {"targetGraphic": ref(back)}},
        {"type": component, "id": view}], [
        obj("Target", h.rect(0, 76, 40, 10), [h.image(MARK)], active=False),
        # The figure's preview scale (the unit behaviour's, 100 by default) is what the matchup
        # intro reads of it out of the mode.
        obj("Figure", h.rect(0, 20, 40, 48), [h.image(colour), {"type": "UnitBehaviour"}],
            figure_parts(h, facing)),
        obj("Countdown", h.rect(90, 14, 56, 40), [h.text("", 30, MARK)], active=False),
        h.label("Name", 0, -46, 190, 26, "", 22),
        obj("Health", h.rect(0, -64, 150, 10), [h.image(BAR_BACK)], [
            obj("Fill", h.stretch(), [{"type": "Image", "id": fill, "fields": {
                "color": BAR_FILL, "raycastTarget": False, "type": 3, "fillMethod": 0,
                "fillAmount": 1}}]),
            h.label("Value", 0, -12, 190, 14, "HP 100%", 14)])], active=False)


def board_area(h, spectating=False):
    """The board: the stage component over the screen's middle with its two templates; a
    spectating board watches both sides."""
    stage = nid()
    slot_view = view_template(h, "SlotViewTemplate", "LiveSlotView", FIGURE_A, 1)
    unit_view = view_template(h, "UnitViewTemplate", "LiveUnitView", FIGURE_B, 1)
    slot_view["id"] = nid(); unit_view["id"] = nid()
    return obj("BoardArea", h.rect(0, 40, 1400, 700), [h.image(FIELD),
        {"type": "LiveBoardStage", "id": stage, "fields": dict({
            "slotViewTemplate": ref(slot_view["id"]), "unitViewTemplate": ref(unit_view["id"])},
            **({"spectating": True} if spectating else {}))}],
        [slot_view, unit_view])


SLOT = [0.08, 0.09, 0.12, 0.9]
# The kind icon's pictures (built-in, beside the document; make_live_icons.py draws them):
# striker, guardian, healer, trickster, and any other kind.
KIND_SPRITES = ["UI/Live/Icons/kind_" + k for k in ("striker", "guardian", "healer", "trickster")]
DEFAULT_KIND_SPRITE = "UI/Live/Icons/kind_other"


def action_button(h, name, x):
    """One of the bar's eight party action buttons: an empty slot while hidden, the action's
    icon on its face while shown, its lock level over the icon while it recovers."""
    view = nid(); button = nid(); back = nid(); icon = nid(); lock = nid(); swap = nid()
    empty = nid(); face = nid()
    return obj(name, h.rect(x, 0, 76, 76), [h.image([0, 0, 0, 0.01], back, True),
        {"type": "Button", "id": button, "fields": {"targetGraphic": ref(back),
         "onClick": calls((view, "OnClick"))}},
        {"type": "MaterialSwapCache", "id": swap},
        {"type": "ButtonStateView", "id": view, "fields": {"disabledLook": ref(empty),
         "enabledLook": ref(face), "icon": ref(icon), "secondIcon": ref(icon),
         "lockText": ref(lock), "button": ref(button), "materialOverride": ref(swap)}}], [
        obj("Empty", h.stretch(), [h.image(SLOT)], oid=empty),
        obj("Face", h.stretch(), [h.image(h.BLUE)], [
            obj("Icon", h.rect(0, 0, 64, 64), [h.image([1, 1, 1, 1], icon, False,
                {"preserveAspect": True})]),
            h.label("Lock", 24, 24, 30, 30, "", 22, h.GOLD, lock, active=False)],
            oid=face, active=False)]), view


def action_bar(h):
    """The action bar: the main action button on its first panel (hidden until the own turn),
    and on the second the party's eight action buttons, the lead's four left of the turn panel
    and the others' four right of it, with the lead's kind icon before them. Answers (object,
    the bar's id)."""
    bar = nid(); panel = nid(); main = nid(); button = nid(); icon = nid(); lock = nid(); back = nid()
    swap = nid()
    main_button = obj("MainButton", h.rect(0, 0, 260, 96), [h.image(h.BLUE, back, True),
        {"type": "Button", "id": button, "fields": {"targetGraphic": ref(back),
         "onClick": calls((main, "OnClick"))}},
        {"type": "MaterialSwapCache", "id": swap},
        {"type": "LockableButton", "id": main, "fields": {"icon": ref(icon), "lockText": ref(lock),
         "button": ref(button), "materialOverride": ref(swap)}}], [
        obj("Icon", h.rect(-80, 0, 64, 64), [h.image([1, 1, 1, 1], icon)]),
        h.label("Label", 30, 0, 160, 60, "Strike", 30),
        h.label("Lock", 100, 30, 40, 30, "", 22, h.GOLD, lock)], active=False)
    # The bar's wait command: the own turn passed without a strike.
    wait_back = nid()
    wait_button = obj("WaitButton", h.rect(250, 0, 150, 80), [h.image(WAIT, wait_back, True),
        {"type": "Button", "fields": {"targetGraphic": ref(wait_back),
         "onClick": calls((bar, "SendCommandB"))}}], [
        h.label("Label", 0, 0, 140, 60, "Wait", 28)])
    first = obj("ActionPanel", h.rect(0, 0, 700, 130), [h.image(h.PANEL, None, True)], [
        h.label("Prompt", -220, 0, 220, 60, "Your turn", 28, h.GOLD), main_button, wait_button],
        oid=panel, active=False)
    buttons = []; views = []
    for i, x in enumerate([-700, -615, -530, -445, 445, 530, 615, 700]):
        o, v = action_button(h, "Action%d" % (i + 1), x); buttons.append(o); views.append(ref(v))
    kind = nid(); actions = nid()
    second = obj("ActionsPanel", h.rect(0, 0, 1720, 96), [], [
        obj("Kind", h.rect(-815, 0, 60, 60), [h.image([1, 1, 1, 1], kind, False,
            {"preserveAspect": True})])] + buttons, oid=actions, active=False)
    return obj("ActionBar", h.rect(0, -440, 700, 130, 0.5), overlay_canvas(15) + [
        {"type": "BattleActionBar", "id": bar, "fields": {"firstPanel": ref(panel),
         "secondPanel": ref(actions), "mainButton": ref(main), "actionButtons": views,
         "kindIcon": ref(kind), "kindSprites": [{"sprite": k} for k in KIND_SPRITES],
         "defaultKindSprite": {"sprite": DEFAULT_KIND_SPRITE}}}], [first, second]), bar
