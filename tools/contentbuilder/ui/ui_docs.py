# The document pieces every generator in this folder writes the same way: an object, a reference
# to another object's id, a list of persistent calls, an overlay canvas's components and a copy
# of another document's character figure. The generators keep their own id counters, layouts
# and styles; what is here has none of those.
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
