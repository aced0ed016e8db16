# Writes the duel's two fighters into the duel scene (content/scenes/SessionTab1.scene.json, its
# object DuelStage) from the group battle's stage (content/battles/GroupStage.prefab.json): the
# same ground and holders, the player's leader on the left and, on the right, one party unit
# for the other player. The duel loads no stage: its
# controller stands this object on the battle field's stage root. Run it again after changing
# the group stage (python3 tools/contentbuilder/battles/make_duel_stage.py) and commit what it
# writes.
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
GROUP = os.path.join(ROOT, "content", "battles", "GroupStage.prefab.json")
SCENE = os.path.join(ROOT, "content", "scenes", "SessionTab1.scene.json")


def child(node, name):
    return next(c for c in node.get("children", []) if c["name"] == name)


def main():
    with open(GROUP) as f:
        root = copy.deepcopy(json.load(f)["objects"][0])
    root["name"] = "DuelStage"
    # No stage flow: the duel's controller runs the battle itself.
    root["components"] = [c for c in root["components"] if c["type"] == "BattleSetup"]
    side_a = child(root, "SideA")
    side_a["children"] = [c for c in side_a["children"] if not c["name"].startswith("Member")]
    side_b = child(root, "SideB")
    opponent = child(side_b, "Opponent1")
    # Shown from the start, as the group stage's are: its label takes the profile's name when
    # the duel sets the profile (the scene is under the loading overlay until then).
    opponent["active"] = True
    side_b["children"] = [opponent]
    fields = next(c for c in root["components"] if c["type"] == "BattleSetup")["fields"]
    fields["extraPartySlots"] = []
    fields["opponentSlots"] = fields["opponentSlots"][:1]
    with open(SCENE) as f:
        scene = json.load(f)
    scene["objects"] = [o for o in scene["objects"] if o["name"] != "DuelStage"]
    at = next(i for i, o in enumerate(scene["objects"]) if o["name"] == "DuelSceneSlot") + 1
    scene["objects"].insert(at, root)
    with open(SCENE, "w") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
