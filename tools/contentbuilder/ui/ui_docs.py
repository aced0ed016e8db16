# The document elements the generators in this folder write the same way: an object, a reference
# to another object's id, a list of persistent calls, an overlay canvas's components, a copy of
# another document's character figure, and the plain rect, stretch, text, image and label
# elements. The generators keep their own id counters, layouts and styles; what is here has none
# of those.
import copy
import json


def obj(name, transform, components=(), children=(), oid=None, active=True):
    o = {"name": name, "transform": transform}
    if oid: o["id"] = oid
    if not active: o["active"] = False
    o["components"] = list(components)
    o["children"] = list(children)
    return o


def ref(i): return {"ref": i}


def calls(*pairs):
    return {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in pairs]}


def overlay_canvas(order):
    return [{"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": order, "overrideSorting": True}},
            {"type": "GraphicRaycaster"}]


def renumbered_copy(source, new_id):
    # A deep copy of one object of another document with every id it holds (its own, its
    # components' and its transform's, and every reference to them) renumbered by new_id(), so
    # that a generator can place it in its own id range.
    cell = copy.deepcopy(source)
    mapping = {}

    def collect(o):
        for holder in [o] + o.get("components", []) + [o.get("transform", {})]:
            if "id" in holder:
                mapping.setdefault(holder["id"], new_id())
        for c in o.get("children", []):
            collect(c)
    collect(cell)

    def remap(v):
        if isinstance(v, dict):
            if set(v) == {"ref"} and v["ref"] in mapping:
                return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list):
            return [remap(x) for x in v]
        return v
    return remap(cell)


def copied_figure(path, name, transform, nid):
    """The first object of the document at path that carries a CharacterAppearance, its ids
    renumbered by nid (the caller's own range) and its references with them; answers the copy
    and the appearance component's id."""
    with open(path) as f:
        doc = json.load(f)
    found = []

    def walk(o):
        if any(c["type"] == "CharacterAppearance" for c in o.get("components", [])):
            found.append(o)
        for c in o.get("children", []):
            walk(c)
    for o in doc["objects"]:
        walk(o)
    cell = renumbered_copy(found[0], nid)
    cell["name"] = name
    cell["transform"] = transform
    appearance = next(c for c in cell["components"] if c["type"] == "CharacterAppearance")
    if "id" not in appearance:
        appearance["id"] = nid()
    return cell, appearance["id"]


# The layout and graphic elements most generators write alike. A generator whose own form differs
# (other defaults, other fields) keeps its own definition.
WHITE = [1, 1, 1, 1]


def rect(x, y, w, h, ax=0.5, ay=None, pivot=None, tid=None):
    ay = ax if ay is None else ay
    f = {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot: f["pivot"] = pivot
    t = {"type": "RectTransform", "fields": f}
    if tid: t["id"] = tid
    return t


def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [-inset, -inset]}}


def text(t, size, color=WHITE, oid=None, align=514, bold=False):
    f = {"text": t, "fontSize": size, "alignment": align, "raycastTarget": False, "color": color}
    if bold: f["fontStyle"] = 1
    c = {"type": "Text", "fields": f}
    if oid: c["id"] = oid
    return c


def image(color, oid=None, raycast=False, extra=None):
    f = {"color": color, "raycastTarget": raycast}
    if extra: f.update(extra)
    c = {"type": "Image", "fields": f}
    if oid: c["id"] = oid
    return c


def label(name, x, y, w, h, t, size, color=WHITE, tid=None, align=514, oid=None, active=True):
    return obj(name, rect(x, y, w, h), [text(t, size, color, tid, align)], oid=oid, active=active)
