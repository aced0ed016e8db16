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
