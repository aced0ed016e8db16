# The document pieces every generator in this folder writes the same way: an object, a reference
# to another object's id, a list of persistent calls and an overlay canvas's components. The
# generators keep their own id counters, layouts and styles; what is here has none of those.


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
    # A deep copy of one object of another document with every id it holds (and every reference
    # to them) renumbered by new_id(), so that a generator can place it in its own id range.
    import copy
    cell = copy.deepcopy(source)
    mapping = {}

    def collect(o):
        for holder in [o] + o.get("components", []):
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
