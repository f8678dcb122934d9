#!/usr/bin/env python3
"""Writes the factory scene's templates under resources/Prefab (run from anywhere).

The scene is laid out for the world camera looking along +z, pitched down PITCH degrees:
floors climb along z, 2.4 units apart, even floors on the right, odd floors on the left, each
belt running towards the middle. Finished goods drop off a belt's inner end into the chute
between the two columns and roll along -z into the collector ("Recycle") in front of the
spawn yard. Sprites and in-world canvases are turned to face the camera.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Prefab"
PITCH = 45
FACE = [PITCH, 0, 0]
KINDS = {"Chicken": "Egg", "Cow": "Milk", "Sheep": "Wool"}
CARDS = range(1, 33)
FLOOR_GAP = 2.4
FLOOR_BASE = 1.0       # the first floor stands this far above one gap, clear of the collector
# Everything a floor draws stays within |x| < 4: the view is 8.3 units wide at 9:20, where the
# camera's size is 9.2, and 8.7 just above 1:2.
FLOOR_X = 2.0          # anchor distance from the middle
BELT_INNER = 1.4       # the belt's inner end, from the anchor (world |x| = 0.6)
BELT_OUTER = 1.3       # the belt's outer end, where the animal stands
BELT_SCALE = 0.65      # the belt art spans both ends with its wheels
ROOM_SCALE = 0.43
ROOM_SHIFT = 0.25      # the room sits this much further out than the anchor: the chute shows between
PANEL_SHIFT = 0.25     # the floor panel sits this much further out than the anchor
PANEL_DROP = -1.55     # the floor panel hangs this far in front of (below) its belt
CHUTE_HALF = 0.75      # inner half width of the chute
CHUTE_TOP = -1.0       # the chute's floor
CHUTE_LENGTH = 28.0
CHUTE_STRETCH = 1.5 * FLOOR_GAP  # the trough art drawn by each floor, down from just above its belt
NEST_GAP = 1.65        # between the nests' centres: the outer ones clear the screen's arrow buttons
# A new floor pops up from its middle, its panel with it.
UNLOCK_POP = {"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0.2}, {"time": 0.3, "value": 1.08},
                                                        {"time": 0.45, "value": 1}]}]}
# Layer numbers: 5 UI, 8 Ray (what the merge drag picks), 9 Goods, 10 Scenery, 11 Drop (where a
# carried animal may be let go).
UI, RAY, GOODS, SCENERY, DROP = 5, 8, 9, 10, 11
# A floor takes a dropped animal anywhere on its room, belt or panel plate: a flat slab at the
# floor's foot that the finger's ray meets where the camera sees them. Same-column floors stand
# two gaps apart, so neighbouring slabs never overlap.
DROP_DEPTH = 2 * FLOOR_GAP - 0.05
DROP_WIDTH = 3.3
MAPS = [f"Factory_{w}_{k}" for w in range(1, 5) for k in range(1, 4)]


def node(name, children=(), components=(), pos=None, rot=None, scale=None, **extra):
    n = {"name": name}
    n.update(extra)
    t = {}
    if pos is not None:
        t["position"] = pos
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale
    if t:
        n["transform"] = t
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def sprite(name, sprite_name, pos=None, scale=None, order=0, color=None, **extra):
    c = {"type": "spriteRenderer", "sprite": sprite_name, "sortingOrder": order}
    if color:
        c["color"] = color
    return node(name, components=[c], pos=pos, rot=FACE, scale=scale, **extra)


def box(name, center, size, layer=SCENERY, trigger=False, mask=("Goods",), **extra):
    c = {"type": "collider", "shape": "Box", "size": size, "mask": list(mask)}
    if trigger:
        c["isTrigger"] = True
    return node(name, components=[c], pos=center, layer=layer, **extra)


def rect(size, pos=(0, 0), **extra):
    r = {"type": "rectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    r.update(extra)
    return r


def ui(name, size, pos=(0, 0), components=(), children=(), active=True):
    n = node(name, children=children, components=[rect(size, pos)] + list(components), layer=UI)
    if not active:
        n["active"] = False
    return n


def text(name, size, pos, value, font=36, color="#FFFFFF", outline="#00000099"):
    return ui(name, size, pos, [{"type": "text", "text": value, "fontSize": font, "color": color,
                                 "outline": {"color": outline, "width": 2}, "bold": True}])


def button(name, size, pos, art, children=()):
    return ui(name, size, pos, [{"type": "image", "sprite": f"UI/{art}", "imageType": "Sliced"},
                                {"type": "button"}], children)


def world_canvas(size, children, pos=None):
    return node("Canvas", children=children, pos=pos, rot=FACE, scale=[0.01, 0.01, 0.01], layer=UI,
                components=[{"type": "canvas", "renderMode": "World", "sortingOrder": 10}, rect(size)])


def write(folder, name, tree):
    path = ROOT / folder / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, indent=1) + "\n")


# Floors ----------------------------------------------------------------------------------

def floor_panel(side):
    # One plate under the belt: level, medal and stars on the first lines, income and stage
    # progress below, the upgrade (or reset) button on the right; nothing reaches up to the
    # belt, the animal or the earn labels.
    stars = [ui(f"star{j}", (32, 32), (-68 + 34 * j, 0), [{"type": "image", "sprite": "UI/star_off"}],
                [ui("on", (32, 32), components=[{"type": "image", "sprite": "UI/star_on"}])]) for j in range(5)]
    coins = {"type": "particleBurst", "count": 14, "speed": 420, "lifetime": 0.6, "size": 40, "gravity": 600,
             "sprite": "UI/coin_02"}
    burst = ui("FX_getCoin2", (160, 100), children=[ui("getcash", (160, 100), components=[coins])])
    level = text("level", (110, 44), (-115, 46), "Lv1", 34)
    level["children"] = [ui("IconMedal", (40, 46), (72, 0), [{"type": "image", "sprite": "UI/ranking1"}],
                            active=False)]
    canvas = world_canvas((340, 150), [
        plate((340, 150)),
        level,
        ui("stars", (170, 32), (-85, 8), children=stars),
        text("TextEfficiency", (170, 34), (-85, -30), "0/s", 26, "#FFF4C2"),
        ui("fillBg", (160, 18), (-85, -58), [{"type": "image", "sprite": "UI/bar_bg", "imageType": "Sliced"}],
           [ui("fill", (160, 18), components=[{"type": "image", "sprite": "UI/bar_fill", "imageType": "Filled",
                                                "fillMethod": "Horizontal", "fillAmount": 0}])]),
        button("btnUpgrade", (160, 104), (80, 0), "btn_orange", [text("Text", (144, 60), (0, 4), "0", 34), burst]),
        button("btnReset", (160, 104), (80, 0), "btn_blue",
               [ui("icon", (68, 68), components=[{"type": "image", "sprite": "UI/icon_reset"}])]),
    ])
    return node("productLineUI", children=[canvas], pos=[side * PANEL_SHIFT, 0, PANEL_DROP])


def floor(kind, parity):
    side = 1 if parity == 1 else -1          # even floors (parity 1) stand right of the chute
    inner = -side * BELT_INNER               # the belt's inner end, local x
    outer = side * BELT_OUTER
    stages = [sprite(f"level{k}", f"World/belt_stage_{k}", pos=[inner / 2 + outer / 2, 0.05, 0], active=(k == 0),
                     scale=[BELT_SCALE, BELT_SCALE, 1], order=1) for k in range(5)]
    road = node("road", children=[room(kind, parity, side)] + stages + [floor_panel(side)],
                components=[{"type": "animator", "enabled": False, "clips": {"unlock": UNLOCK_POP}, "states": [
                    {"name": "Idle"},
                    {"name": "Unlock", "clip": "unlock", "length": 1.25, "loop": False, "next": "Idle"}]}])
    # The drop slab rides on the animal point, so it takes drops exactly while the animal does.
    drop = node("DropArea", pos=[side * 0.3 - outer, 0, -0.275 - 0.25], tag="FloorDrop", layer=DROP,
                components=[{"type": "collider", "shape": "Box", "size": [DROP_WIDTH, 0.1, DROP_DEPTH], "mask": []}])
    animal_point = node("ChickenPoint", pos=[outer, 0, 0.25], tag="AnimalPoint", layer=RAY, children=[drop],
                        components=[{"type": "collider", "shape": "Box", "center": [0, 0.6, 0],
                                     "size": [1.3, 1.3, 1.3], "mask": []}])
    # Earn labels rise where the goods pay, at the belt's inner end: clear of the room's window
    # in the middle and of the screen's edge.
    earn = node("coinCount", pos=[-side * 1.35, 0.8, 0], components=[{"type": "animator", "states": [{"name": "Show"}]}])
    # The belt's side walls stop at its inner end: a good dropping off it rolls away along -z
    # at once and would catch a wall reaching further.
    sides = [box(f"BeltSide{i}", [(inner + outer + side * 0.2) / 2, 0.15, z], [abs(inner - outer) + 0.2, 0.6, 0.1])
             for i, z in enumerate((0.45, -0.45))]
    return node(f"Floor_{kind}_{parity}", children=[
        road,
        node("StartPoint", pos=[outer, 0.3, 0]),
        node("TargetPoint", pos=[inner, 0.3, 0]),
        animal_point,
        node("Products"),
        earn,
        chute_stretch([-side * FLOOR_X, CHUTE_TOP, FLOOR_GAP / 2 - CHUTE_STRETCH]),
        drop_glow(side),
    ] + sides)


def drop_glow(side):
    # Lit over the room while a carried animal hangs above the floor.
    glow = sprite("dropGlow", "UI/white", pos=[side * ROOM_SHIFT, 0.16, 0.96], scale=[22, 7, 1], order=3,
                  color="#FFC93C80", active=False)
    return glow


def room(kind, parity, side):
    return sprite("room", f"World/floor_{kind.lower()}_{parity}", pos=[side * ROOM_SHIFT, -0.2, 0.6],
                  scale=[ROOM_SCALE, ROOM_SCALE, 1])


def chute_stretch(pos):
    # The trough seen between the columns: it lies under every world sprite, so the rooms and
    # belts cover its edges and the goods roll over it. Each floor draws the stretch below its
    # belt, so the chute is as tall as the factory built.
    height = 2.55                                # the art's height in units
    along = CHUTE_STRETCH * math.sin(math.radians(PITCH)) / height
    art = sprite("chute", "World/chute", scale=[1, along, 1])
    art["components"][0]["sortingLayer"] = -1
    return node("chuteArt", pos=pos, children=[art])


# Factories --------------------------------------------------------------------------------

def picture(name, size, pos, art):
    return ui(name, size, pos, [{"type": "image", "sprite": art, "raycastTarget": False}])


def plate(size):
    return ui("plate", size, components=[{"type": "image", "sprite": "UI/row_bg", "imageType": "Sliced",
                                          "color": "#5C3A1ECC", "raycastTarget": False}])


def unlock_sign(name, icon):
    # A boarded-up floor with its padlock (or clock) and the price to build it.
    return ui(name, (400, 130), children=[
        picture("board", (400, 130), (0, 0), "World/floor_locked"),
        picture("icon", (64, 72), (-140, 0), icon),
        button("btnUpgrade", (240, 110), (50, 0), "btn_green", [text("Text", (220, 70), (0, 0), "Free", 40)])])


def unlock_panel():
    pending = ui("BuildingPermitPending", (380, 210), children=[
        plate((380, 210)),
        picture("clock", (48, 48), (-120, 58), "UI/icon_clock"),
        text("TextTime", (220, 56), (30, 58), "0:00:00", 40),
        # Its label stays empty until the advert rests: then it tells when the advert is back.
        button("btnSkip", (170, 100), (-92, -38), "btn_blue",
               [picture("icon", (68, 68), (0, 0), "UI/icon_ad"), text("Text", (160, 60), (0, 0), "", 30)]),
        button("btnDiamond", (170, 100), (92, -38), "btn_green", [
            picture("icon", (44, 44), (-48, 0), "UI/diamond_11"),
            text("Text", (110, 60), (20, 0), "5", 36)]),
    ], active=False)
    time_lock = ui("TimeLock", (400, 210), children=[unlock_sign("BuildingPermit", "UI/icon_clock"), pending],
                   active=False)
    return node("FactoryUI", children=[world_canvas((400, 210), [unlock_sign("Lock", "UI/icon_lock"), time_lock])],
                pos=[0, 0.8, 1.4])


def nest(i):
    x = NEST_GAP * (i - 1.5)
    bar = node("collectLineUI", pos=[0, 0, -0.8], children=[world_canvas((170, 40), [
        ui("fillBg", (160, 28), components=[{"type": "image", "sprite": "World/nest_bar_bg", "imageType": "Sliced",
                                              "raycastTarget": False}],
           children=[ui("fill", (160, 28), components=[
               {"type": "image", "sprite": "World/nest_bar_fill", "imageType": "Filled", "fillMethod": "Horizontal",
                "fillAmount": 0, "raycastTarget": False}])])])])
    egg = node("egg01", pos=[0, 0.3, 0], children=[sprite("model", "World/nest_egg", order=3)],
               components=[{"type": "animator", "states": [
                   {"name": "Idle"}, {"name": "Collect", "length": 0.3, "loop": False, "next": "Idle"}]}])
    return node(f"Nest{i}", pos=[x, 0, 0], tag="SpawnCenter", layer=RAY, children=[
        sprite("nest", "World/nest", scale=[0.75, 0.75, 1], order=2), egg, node("AnimalPoint", pos=[0, 0.2, 0]), bar],
        components=[{"type": "collider", "shape": "Box", "center": [0, 0.5, 0], "size": [1.6, 1.2, 1.6],
                     "mask": []}])


def factory(name):
    anchors = [node(f"Point_{i}", pos=[(FLOOR_X if i % 2 == 0 else -FLOOR_X), 0, FLOOR_BASE + FLOOR_GAP * (i + 1)])
               for i in range(10)]
    wall_z = CHUTE_LENGTH / 2 - 1.5
    chute = [
        box("Chute", [0, CHUTE_TOP - 0.25, wall_z], [2 * CHUTE_HALF + 0.8, 0.5, CHUTE_LENGTH]),
        box("ChuteWallL", [-CHUTE_HALF - 0.2, CHUTE_TOP + 0.35, wall_z], [0.4, 0.7, CHUTE_LENGTH]),
        box("ChuteWallR", [CHUTE_HALF + 0.2, CHUTE_TOP + 0.35, wall_z], [0.4, 0.7, CHUTE_LENGTH]),
        box("ChuteEnd", [0, CHUTE_TOP + 0.5, -1.3], [2 * CHUTE_HALF + 0.8, 1.0, 0.4]),
    ]
    recycle = box("Recycle", [0, CHUTE_TOP + 0.4, 0], [2 * CHUTE_HALF, 0.8, 1.6], trigger=True,
                  children=[sprite("model", "World/collector", pos=[0, 0.4, -0.6], scale=[0.85, 0.85, 1], order=4)])
    collect = node("collectUI", pos=[-2.4, 0.5, 0.2], children=[world_canvas((320, 140), [
        text("txtCurCoin", (300, 64), (0, 26), "0", 48),
        # Dark on the pale sky, edged in white where it crosses the chute.
        text("txtEarn", (300, 48), (0, -34), "0/s", 32, "#3B2412", "#FFFFFFB3")])])
    spawn = node("SpawnCenter", pos=[0, 0, -3.2], children=[nest(i) for i in range(4)])
    decor = [chute_stretch([0, CHUTE_TOP, FLOOR_BASE - CHUTE_STRETCH]),
             sprite("ground", "World/ground", pos=[0, -1.2, -1.8], scale=[1.1, 1, 1]),
             sprite("yard", "World/spawn_area", pos=[0, -0.6, -3.2], scale=[0.8, 0.8, 1], order=1)]
    return node(name, children=[node("Floors", children=anchors), unlock_panel(), collect, recycle, spawn]
                + chute + decor)


# Animals, goods, effects, portal ------------------------------------------------------------

def animal(kind, card):
    return node(f"{kind}_{card}", components=[{"type": "animator", "states": [
        {"name": "Idle"}, {"name": "Birth", "length": 0.4, "loop": False, "next": "Idle"}]}],
        children=[sprite("model", f"Animals/{kind}_{card}", scale=[0.55, 0.55, 1], order=5)])


GOODS_SCALE = 0.75     # an egg about as wide as its collider, on the belt and on the chute alike


def goods_model(product, card):
    # The finished goods' view sets the model's own scale to the good's (1, wool 0.9), so the
    # art's size lives one level down, where the belt and the chute show it alike.
    art = sprite("art", f"Goods/{product}_{card}", scale=[GOODS_SCALE, GOODS_SCALE, 1], order=6)
    if product == "Egg":
        # The views turn an egg half round about y; turned back here, it still faces the camera
        # (edge-on, it would not show at all).
        art["transform"]["rotation"] = [PITCH, 180, 0]
    return node("model", pos=[0, -0.2, 0], children=[art])


def goods(product, card):
    scale = 0.9 if product == "Wool" else 1.0
    return node(f"{product}_{card}", layer=GOODS, scale=[scale, scale, scale], components=[
        {"type": "body", "isKinematic": True, "useGravity": False, "mass": 0.2, "freezeRotation": True},
        {"type": "collider", "shape": "Sphere", "radius": 0.2, "enabled": False, "mask": ["Scenery"],
         "friction": 0.1}],
        children=[goods_model(product, card)])


def effects():
    write("Particle", "Fx_EggCollect", node("Fx_EggCollect", children=[sprite("puff", "Fx/puff", order=8)],
                                            components=[{"type": "animator", "states": [{"name": "Play", "length": 0.5}]}]))
    write("Particle", "Fx_merge", node("Fx_merge", children=[sprite("glow", "Fx/glow", order=7),
                                                             sprite("sparkle", "Fx/sparkle", order=8)],
                                       components=[{"type": "animator", "states": [{"name": "Play", "length": 1}]}]))
    # Labels come a few a second: each rises and fades before the next ones cover it.
    rise = {"tracks": [track for path, x in (("coin", -0.45), ("txtEarn", 0)) for track in (
        {"path": path, "property": "position", "keys": [{"time": 0, "value": [x, 0, 0]},
                                                         {"time": 1.2, "value": [x, 1.0, 0]}]},
        {"path": path, "property": "alpha", "keys": [{"time": 0.7, "value": 1}, {"time": 1.2, "value": 0}]})]}
    # A drop that lands nowhere: a red cross pops up and fades where the finger let go.
    no = {"tracks": [{"path": "cross", "property": "scale", "keys": [{"time": 0, "value": 0.3}, {"time": 0.12, "value": 1.15},
                                                                    {"time": 0.2, "value": 1}]},
                     {"path": "cross", "property": "alpha", "keys": [{"time": 0.35, "value": 1}, {"time": 0.55, "value": 0}]}]}
    write("Particle", "Fx_no", node("Fx_no", children=[sprite("cross", "UI/btn_close", scale=[0.9, 0.9, 1], order=9)],
                                    components=[{"type": "animator", "clips": {"no": no},
                                                 "states": [{"name": "Play", "clip": "no", "length": 0.6, "loop": False}]}]))
    write("Particle", "coinCount", node("coinCount", components=[{"type": "animator", "clips": {"rise": rise},
                                                                  "states": [{"name": "Rise", "clip": "rise", "length": 2, "loop": False}]}], children=[
        sprite("coin", "Fx/earn_coin", pos=[-0.45, 0, 0], order=9),
        node("txtEarn", rot=FACE, components=[{"type": "worldText", "text": "+0", "color": "#FFE45C", "size": 0.4}])]))
    write("Particle", "FxFly", node("FxFly", layer=UI, components=[rect((64, 64)), {"type": "FxCoinProxy"}], children=[
        ui("imgIcon", (64, 64), components=[{"type": "image", "sprite": "UI/coin_02", "raycastTarget": True}])]))


def portal():
    # The world camera is off while the portal shows: the portal stands well below the factory
    # and brings its own camera, which frames the arch alone.
    eye = node("Camera", pos=[0, 1.2 + 18, -18], rot=FACE, components=[
        {"type": "camera", "orthographicSize": 4.5, "near": 0.3, "far": 40}])
    write("Portal", "Portal_100", node("Portal_100", pos=[0, -60, 6], children=[
        sprite("arch", "World/portal", scale=[1.2, 1.2, 1], order=2),
        node("swirl", pos=[0, 1.6, -0.05], rot=FACE, children=[sprite("glow", "Fx/glow", scale=[2, 2, 1], order=3)],
             components=[{"type": "RotateProxy", "speed": [0, 0, 90]}]),
        eye]))


def main():
    for kind in KINDS:
        for parity in (1, 2):
            write("Floor", f"Floor_{kind}_{parity}", floor(kind, parity))
        for card in CARDS:
            write("Modles", f"{kind}_{card}", animal(kind, card))
            write("Product", f"{KINDS[kind]}_{card}", goods(KINDS[kind], card))
    for name in MAPS:
        write("Factory", name, factory(name))
    effects()
    portal()


if __name__ == "__main__":
    main()
