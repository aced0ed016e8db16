# Gives the reward cells of the offer shop's and the token exchange's documents
# (content/UI/PooledLists/OfferShopScreen, TokenExchangeScreen) the item slot they show an item
# in: every RewardCellView there without a slot becomes a copy of the progress reward panel's
# cell (content/UI/Picks/ProgressRewardPanel: the slot with its background, frame, icon and
# markers, the value text), in the same place and size, keeping its name, its active flag and
# the cell component's id that the screens' fields point at. A cell without its slot fails as
# soon as it is enabled. The offer shop's offer cells also become their slots' cells for offers
# of one definition. Object ids are 46000 onward. Run it again after changing those
# documents (python3 tools/contentbuilder/ui/make_pooled_cells.py) and commit what it writes; a
# cell that has its slot already is left as it is.
import copy
import itertools
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
LISTS = os.path.join(ROOT, "content", "UI", "PooledLists")
TEMPLATE = os.path.join(ROOT, "content", "UI", "Picks", "ProgressRewardPanel.prefab.json")
DOCUMENTS = ["OfferShopScreen.prefab.json", "TokenExchangeScreen.prefab.json"]

ids = itertools.count(46000)


def template_cell():
    with open(TEMPLATE) as f:
        doc = json.load(f)
    found = []

    def walk(o):
        if found:
            return
        if any(c["type"] == "RewardCellView" for c in o.get("components", [])):
            found.append(o)
            return
        for c in o.get("children", []):
            walk(c)

    for o in doc["objects"]:
        walk(o)
    return found[0]


def renumbered(part, cell_id):
    # A copy of the template with fresh ids; its cell component takes the id given.
    part = copy.deepcopy(part)
    mapping = {}

    def collect(o):
        if "id" in o:
            mapping.setdefault(o["id"], next(ids))
        for c in o.get("components", []):
            if c["type"] == "RewardCellView":
                mapping[c["id"]] = cell_id
            elif "id" in c:
                mapping.setdefault(c["id"], next(ids))
        for c in o.get("children", []):
            collect(c)

    collect(part)

    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping:
                return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list):
            return [remap(x) for x in v]
        return v

    return remap(part)


def slotless_cell(o):
    for c in o.get("components", []):
        if c["type"] == "RewardCellView" and "slot" not in c.get("fields", {}):
            return c
    return None


def mend(o, template):
    cell = slotless_cell(o)
    if cell is not None:
        made = renumbered(template, cell["id"])
        made["name"] = o["name"]
        made["transform"] = o["transform"]
        if "id" in o:
            made["id"] = o["id"]
        if o.get("active", True) is False:
            made["active"] = False
        return made
    if "children" in o:
        o["children"] = [mend(c, template) for c in o["children"]]
    return o


def offer_slots_serve_single_definitions(o):
    # An offer of one definition shows it in its slot's alternative cell; the offer shop's
    # three offer cells each hold a definition cell beside their item cells, so each is its own
    # slot's alternative too (without one, every such offer logged an error and fell back).
    for c in o.get("components", []):
        fields = c.get("fields", {})
        if c["type"] == "OfferShopView" and "alternativeCells" not in fields and "regularCells" in fields:
            fields["alternativeCells"] = copy.deepcopy(fields["regularCells"])
    for c in o.get("children", []):
        offer_slots_serve_single_definitions(c)


def main():
    template = template_cell()
    for name in DOCUMENTS:
        path = os.path.join(LISTS, name)
        with open(path) as f:
            doc = json.load(f)
        doc["objects"] = [mend(o, template) for o in doc["objects"]]
        for o in doc["objects"]:
            offer_slots_serve_single_definitions(o)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    assert next(ids) < 47000


main()
