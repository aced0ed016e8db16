# Writes the group battle's stage (content/battles/GroupStage.prefab.json) from the team battle's
# (content/battles/TeamStage.prefab.json): the same ground, holders, leader and team slots, and on
# the right, where the team stage stands its three opponent figures, three party units like the
# team stage's second party unit, shown, with mirrored figures: the opposing group's members,
# whom the battle setup lists as its opponents. Object ids of the copies are 25000 onward. Run it
# again after changing the team stage (python3 tools/contentbuilder/battles/make_group_stage.py)
# and commit what it writes.
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
TEAM = os.path.join(ROOT, "content", "battles", "TeamStage.prefab.json")
OUT = os.path.join(ROOT, "content", "battles", "GroupStage.prefab.json")

# The team stage's second party unit: its ids are 1300 to 1399.
SOURCE_NAME, SOURCE_FIRST, SOURCE_END = "Party2", 1300, 1400


def renumber(node, base):
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ("id", "ref") and isinstance(value, int) and SOURCE_FIRST <= value < SOURCE_END:
                node[key] = base + value - SOURCE_FIRST
            else:
                renumber(value, base)
    elif isinstance(node, list):
        for item in node:
            renumber(item, base)


# Each opposing member's robe in its own colour, so that the three read as three fighters.
ROBE_TINTS = [[0.95, 0.5, 0.45, 1], [0.5, 0.62, 0.98, 1], [0.95, 0.82, 0.4, 1]]


def tint(node, color):
    if isinstance(node, dict):
        if node.get("name") == "Robe":
            for component in node.get("components", []):
                if component.get("type") == "Image":
                    component["fields"]["color"] = color
        for value in node.values():
            tint(value, color)
    elif isinstance(node, list):
        for item in node:
            tint(item, color)


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def main():
    with open(TEAM) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    root["name"] = "GroupStage"
    source = child(child(root, "SideA"), SOURCE_NAME)
    side_b = child(root, "SideB")
    members = []
    for index, opponent in enumerate(side_b["children"]):
        member = copy.deepcopy(source)
        renumber(member, 25000 + index * 100)
        member["name"] = opponent["name"]
        member["active"] = True
        member["transform"]["fields"]["anchoredPosition"] = opponent["transform"]["fields"]["anchoredPosition"]
        child(member, "Figure")["transform"]["fields"]["localScale"] = [-1, 1, 1]
        tint(member, ROBE_TINTS[index % len(ROBE_TINTS)])
        members.append(member)
    side_b["children"] = members
    setup = next(c for c in root["components"] if c["type"] == "BattleSetup")
    fields = setup["fields"]
    fields.pop("altOpponentSlots")
    opponents = [{"ref": next(c for c in m["components"] if c["type"] == "PartyUnit")["id"]}
                 for m in members]
    ordered = {}
    for key, value in fields.items():
        ordered[key] = value
        if key == "extraPartySlots":
            ordered["opponentSlots"] = opponents
    setup["fields"] = ordered
    with open(OUT, "w") as f:
        f.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
