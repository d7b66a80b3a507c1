#!/usr/bin/env python3
"""Writes the authored game content (assets/Game, materials, animations, configs).

Usage: tools/content/generate_content.py [ASSETS_FOLDER]   (default: the repository's assets/)
Edit the pieces here and run it again rather than editing the written JSON by hand.
"""
import json, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import later_levels  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
TRIGGER = 14
# Room the hero's box needs on each side to get past an obstacle.
PASS_CLEARANCE = 0.02
# How much of the hero's width must rest on each side of a hole to bridge it.
HOLE_RIM = 0.09
ROAD_HALF = 2.0


def v3(x, y, z):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4)}


def v4(x, y, z, w=1):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4), "w": round(w, 4)}


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, layer=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if layer is not None:
        n["layer"] = layer
    t = {}
    if pos is not None:
        t["position"] = v3(*pos)
    if rot is not None:
        t["rotation"] = v3(*rot)
    if scale is not None:
        t["scale"] = v3(*scale)
    if t:
        n["transform"] = t
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def mesh(kind, material):
    return [{"type": "MeshFilter", "mesh": kind}, {"type": "MeshRenderer", "material": "Materials/" + material}]


def box_collider(trigger=False, center=None, size=None):
    c = {"type": "BoxCollider"}
    if center is not None:
        c["center"] = v3(*center)
    if size is not None:
        c["size"] = v3(*size)
    if trigger:
        c["isTrigger"] = True
    return c


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(data, f, indent=2)
        f.write('\n')


# ---------------------------------------------------------------- materials
MATERIALS = {
    "Road": ("Lit", (0.97, 0.94, 0.88, 1)),
    "RoadEdge": ("Lit", (1.0, 0.56, 0.42, 1)),
    "RoadBonus": ("Lit", (0.93, 0.9, 1.0, 1)),
    "RoadBonusEdge": ("Lit", (0.62, 0.45, 1.0, 1)),
    "ObstaclePink": ("Lit", (1.0, 0.42, 0.62, 1)),
    "ObstacleTeal": ("Lit", (0.2, 0.74, 0.82, 1)),
    "ObstacleOrange": ("Lit", (1.0, 0.62, 0.2, 1)),
    "ObstaclePurple": ("Lit", (0.6, 0.42, 0.95, 1)),
    "ObstacleGhost": ("Transparent", (0.75, 0.92, 1.0, 0.3)),
    "Hazard": ("Unlit", (1.0, 0.22, 0.12, 1)),
    "HazardGlow": ("Transparent", (1.0, 0.35, 0.1, 0.55)),
    "HeroBody": ("Lit", (1, 1, 1, 1)),
    "IllusionFront": ("Transparent", (1, 1, 1, 0.5)),
    "IllusionSide": ("Transparent", (1, 1, 1, 0.18)),
    "GemShiny": ("Unlit", (0.35, 0.9, 1.0, 1)),
    "Gold": ("Lit", (1.0, 0.8, 0.22, 1)),
    "FinishWhite": ("Lit", (1, 1, 1, 1)),
    "FinishBlack": ("Lit", (0.16, 0.16, 0.22, 1)),
    "Pole": ("Lit", (0.95, 0.95, 0.98, 1)),
    "Bomb": ("Lit", (0.2, 0.18, 0.26, 1)),
    "FoodRed": ("Lit", (0.92, 0.16, 0.18, 1)),
    "FoodYellow": ("Lit", (1.0, 0.86, 0.22, 1)),
    "FoodGreen": ("Lit", (0.3, 0.72, 0.26, 1)),
    "FoodBrown": ("Lit", (0.55, 0.34, 0.16, 1)),
    "FoodPink": ("Lit", (1.0, 0.55, 0.78, 1)),
    "FoodCream": ("Lit", (1.0, 0.96, 0.86, 1)),
    "FoodDough": ("Lit", (0.88, 0.62, 0.32, 1)),
    "FoodBlue": ("Lit", (0.36, 0.7, 0.96, 1)),
}


def write_materials():
    for name, (shader, color) in MATERIALS.items():
        write("Materials/%s.json" % name, {"shader": shader, "color": v4(*color)})


# ---------------------------------------------------------------- animations
def clip(name, length, wrap, curves):
    write("Animations/%s.json" % name, {"length": length, "wrapMode": wrap, "curves": curves})


def curve(path, prop, keys):
    return {"path": path, "property": prop,
            "keys": [{"time": t, "value": v3(*v)} for t, v in keys]}


def write_animations():
    clip("HeroIdle", 1.2, "Loop", [
        curve("Body", "localPosition", [(0, (0, 0.5, 0)), (0.6, (0, 0.56, 0)), (1.2, (0, 0.5, 0))])])
    clip("HeroRun", 0.36, "Loop", [
        curve("Body", "localPosition", [(0, (0, 0.5, 0)), (0.18, (0, 0.62, 0)), (0.36, (0, 0.5, 0))]),
        curve("Body", "localEulerAngles", [(0, (0, 0, -6)), (0.18, (0, 0, 6)), (0.36, (0, 0, -6))])])
    clip("HeroKnocked", 1.0, "Once", [
        curve("Body", "localEulerAngles", [(0, (0, 0, 0)), (0.15, (-28, 0, 0)), (0.4, (12, 0, 0)),
                                            (0.65, (-6, 0, 0)), (1.0, (0, 0, 0))]),
        curve("Body", "localPosition", [(0, (0, 0.5, 0)), (0.2, (0, 0.8, 0)), (0.45, (0, 0.5, 0))])])
    clip("HeroDance", 2.0, "Once", [
        curve("Body", "localPosition", [(0, (0, 0.5, 0)), (0.25, (0, 1.3, 0)), (0.5, (0, 0.5, 0)),
                                         (0.75, (0, 1.1, 0)), (1.0, (0, 0.5, 0)), (1.5, (0, 1.6, 0)),
                                         (2.0, (0, 0.5, 0))]),
        curve("Body", "localEulerAngles", [(0, (0, 0, 0)), (0.5, (0, 0, 15)), (1.0, (0, 0, -15)),
                                            (1.5, (0, 180, 0)), (2.0, (0, 360, 0))])])
    clip("HeroCheer", 0.7, "Loop", [
        curve("Body", "localPosition", [(0, (0, 0.5, 0)), (0.35, (0, 0.95, 0)), (0.7, (0, 0.5, 0))]),
        curve("Body", "localEulerAngles", [(0, (0, 0, 0)), (0.35, (0, 0, 8)), (0.7, (0, 0, 0))])])


# ---------------------------------------------------------------- particles
def particle(name, pos, color_min, color_max, loop, play_on_awake, rate, bursts, lifetime, speed, size,
             shape_type=1, radius=0.5, gravity=0.0, duration=1.0, layer=None, space=1):
    return node(name, pos=pos, layer=layer, comps=[{
        "type": "ParticleSystem",
        "main": {"duration": duration, "loop": loop, "startLifetime": lifetime, "startSpeed": speed,
                 "startSize": size, "startColor": {"min": v4(*color_min), "max": v4(*color_max)},
                 "gravityModifier": gravity, "simulationSpace": space, "playOnAwake": play_on_awake,
                 "maxParticles": 200},
        "emission": {"enabled": True, "rateOverTime": rate,
                     "bursts": [{"time": 0, "count": c} for c in bursts]},
        "shape": {"shapeType": shape_type, "radius": radius, "angle": 25, "scale": v3(1, 1, 1)}}])


# ---------------------------------------------------------------- templates
def hero_template():
    layer = 9
    face = node("Face", pos=(0, 0.08, -0.505), scale=(0.62, 0.62, 1), layer=layer,
                comps=[{"type": "SpriteRenderer", "sprite": "Game/Faces/Face_0"}])
    body = node("Body", pos=(0, 0.5, 0), scale=(1, 1, 0.8), layer=layer,
                comps=mesh("Cube", "HeroBody"), children=[face])
    hitbox = node("Hitbox", layer=layer, comps=[box_collider(center=(0, 0.5, 0), size=(1, 1, 0.8))])
    combo = particle("ComboParticle", (0, 0.6, 0), (1, 0.85, 0.2, 1), (1, 0.45, 0.8, 1), True, False,
                     40, [], 0.6, 1.8, {"min": 0.1, "max": 0.25}, radius=0.8, layer=layer)
    animations = [("Cheer", "HeroCheer", 0), ("Start running", "HeroRun", 1),
                  ("Knocked back", "HeroKnocked", 2), ("Finish dance", "HeroDance", 3)]
    visula = node("visula", layer=layer, comps=[
        {"type": "Animation", "clip": "Animations/HeroIdle",
         "clips": ["Animations/HeroIdle"] + ["Animations/" + c for _, c, _ in animations],
         "playAutomatically": True},
        {"type": "SimpleAnimation", "target": "#visula",
         "animations": [{"title": t, "name": c, "clip": "Animations/" + c, "id": i}
                        for t, c, i in animations]}],
        children=[body, hitbox, combo])
    return node("Hero", layer=layer, comps=[
        {"type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0.05, "useGravity": True,
         "isKinematic": False, "freezeRotation": True},
        {"type": "HeroMovement"},
        {"type": "Hero", "visula": "#visula", "body": "#visula/Body", "face": "#visula/Body/Face",
         "movement": "#", "animator": "#visula", "comboParticle": "#visula/ComboParticle",
         "destSpeedFactor": 1}],
        children=[visula])


def illusion_template():
    def face(name, pos, scale, material):
        return node(name, pos=pos, scale=scale, comps=mesh("Cube", material))
    return node("Illusion", comps=[
        {"type": "HeroIllusion", "back": "#back", "front": "#front",
         "sides": ["#Left", "#Right", "#Top"], "visibled": True, "halfExtent": v3(2, 2, 0.1)}],
        children=[
            face("front", (0, 0.5, 0), (1, 1, 0.005), "IllusionFront"),
            node("back", pos=(0, 0.5, 0)),
            face("Left", (-0.5, 0.5, 0.5), (0.01, 1, 1), "IllusionSide"),
            face("Right", (0.5, 0.5, 0.5), (0.01, 1, 1), "IllusionSide"),
            face("Top", (0, 1, 0.5), (1, 0.01, 1), "IllusionSide")])


def followed_template():
    return node("Followed", layer=TRIGGER, comps=[
        {"type": "Followed", "visula": "#visula"},
        box_collider(trigger=True, center=(0, 0.6, 0), size=(1.2, 1.2, 1.2))],
        children=[node("visula", comps=[{"type": "AutoRotate", "rotation": v3(0, 120, 0)}]),
                  particle("Trail", (0, 0.4, 0), (1, 1, 1, 0.8), (1, 0.9, 0.5, 0.8), True, True, 12, [],
                           0.5, 0.4, {"min": 0.08, "max": 0.18}, radius=0.4)])


def gem_template():
    return node("Gem", layer=13, comps=[{"type": "GemBase"}], children=[
        node("Pickup", layer=13, comps=[{"type": "SphereCollider", "radius": 0.35, "isTrigger": True},
                                        {"type": "Gem"}]),
        node("Spin", layer=13, comps=[{"type": "AutoRotate", "rotation": v3(0, 180, 0)}], children=[
            node("Diamond", layer=13, rot=(45, 0, 45), scale=(0.32, 0.32, 0.32),
                 comps=mesh("Cube", "GemShiny"))])])


def key_template():
    gold = lambda name, kind, pos, scale, rot=None: node(name, pos=pos, rot=rot, scale=scale,
                                                         comps=mesh(kind, "Gold"))
    return node("Key", children=[
        node("Spin", comps=[{"type": "AutoRotate", "rotation": v3(0, 150, 0)}], children=[
            gold("Bow", "Cylinder", (0, 0.95, 0), (0.4, 0.05, 0.4), (90, 0, 0)),
            gold("Shaft", "Cube", (0, 0.55, 0), (0.1, 0.6, 0.1)),
            gold("ToothLow", "Cube", (0.1, 0.3, 0), (0.16, 0.08, 0.08)),
            gold("ToothHigh", "Cube", (0.1, 0.44, 0), (0.12, 0.08, 0.08))])])


# ---------------------------------------------------------------- foods
def food(name, parts):
    return node(name, children=[node(n, pos=p, rot=r, scale=s, comps=mesh(k, m)) for n, k, m, p, r, s in parts])


FOODS = [
    ("1_Apple", "Apple", [
        ("Fruit", "Sphere", "FoodRed", (0, 0.5, 0), None, (0.8, 0.75, 0.8)),
        ("Stem", "Cylinder", "FoodBrown", (0, 0.95, 0), (0, 0, 10), (0.06, 0.12, 0.06)),
        ("Leaf", "Sphere", "FoodGreen", (0.14, 0.98, 0), (0, 0, -30), (0.22, 0.06, 0.12))]),
    ("2_Banana", "Banana", [
        ("Middle", "Capsule", "FoodYellow", (0, 0.35, 0), (0, 0, 90), (0.26, 0.3, 0.26)),
        ("Left", "Capsule", "FoodYellow", (-0.32, 0.48, 0), (0, 0, 60), (0.22, 0.22, 0.22)),
        ("Right", "Capsule", "FoodYellow", (0.32, 0.48, 0), (0, 0, -60), (0.22, 0.22, 0.22)),
        ("Tip", "Cylinder", "FoodBrown", (0.45, 0.68, 0), (0, 0, -30), (0.06, 0.06, 0.06))]),
    ("3_Cherry", "Cherry", [
        ("LeftBerry", "Sphere", "FoodRed", (-0.2, 0.3, 0), None, (0.42, 0.42, 0.42)),
        ("RightBerry", "Sphere", "FoodRed", (0.2, 0.28, 0.05), None, (0.42, 0.42, 0.42)),
        ("LeftStem", "Cylinder", "FoodGreen", (-0.1, 0.7, 0), (0, 0, -25), (0.04, 0.25, 0.04)),
        ("RightStem", "Cylinder", "FoodGreen", (0.1, 0.7, 0), (0, 0, 25), (0.04, 0.25, 0.04)),
        ("Leaf", "Sphere", "FoodGreen", (0.12, 0.95, 0), (0, 0, -20), (0.24, 0.06, 0.12))]),
    ("4_Donut", "Donut", [
        ("Dough", "Cylinder", "FoodDough", (0, 0.5, 0), (90, 0, 0), (0.8, 0.1, 0.8)),
        ("Icing", "Cylinder", "FoodPink", (0, 0.52, -0.06), (90, 0, 0), (0.7, 0.06, 0.7)),
        ("Hole", "Cylinder", "FoodCream", (0, 0.5, -0.1), (90, 0, 0), (0.24, 0.06, 0.24))]),
    ("5_Watermelon", "Watermelon", [
        ("Rind", "Cylinder", "FoodGreen", (0, 0.45, 0), (90, 0, 0), (0.9, 0.1, 0.9)),
        ("Flesh", "Cylinder", "FoodRed", (0, 0.45, -0.06), (90, 0, 0), (0.78, 0.06, 0.78)),
        ("SeedA", "Sphere", "FoodBrown", (-0.15, 0.55, -0.1), None, (0.06, 0.09, 0.04)),
        ("SeedB", "Sphere", "FoodBrown", (0.15, 0.55, -0.1), None, (0.06, 0.09, 0.04)),
        ("SeedC", "Sphere", "FoodBrown", (0, 0.32, -0.1), None, (0.06, 0.09, 0.04))]),
    ("6_IceCream", "IceCream", [
        ("Cone", "Cylinder", "FoodDough", (0, 0.3, 0), None, (0.22, 0.3, 0.22)),
        ("Scoop", "Sphere", "FoodPink", (0, 0.72, 0), None, (0.52, 0.48, 0.52)),
        ("Cherry", "Sphere", "FoodRed", (0, 1.0, 0), None, (0.14, 0.14, 0.14))]),
    ("7_Strawberry", "Strawberry", [
        ("Berry", "Sphere", "FoodRed", (0, 0.45, 0), None, (0.62, 0.75, 0.62)),
        ("Crown", "Cylinder", "FoodGreen", (0, 0.84, 0), None, (0.36, 0.04, 0.36)),
        ("Stalk", "Cylinder", "FoodGreen", (0, 0.92, 0), None, (0.06, 0.08, 0.06))]),
    ("8_Cupcake", "Cupcake", [
        ("Cup", "Cylinder", "FoodBlue", (0, 0.22, 0), None, (0.6, 0.22, 0.6)),
        ("Cream", "Sphere", "FoodCream", (0, 0.55, 0), None, (0.66, 0.4, 0.66)),
        ("Top", "Sphere", "FoodCream", (0, 0.76, 0), None, (0.36, 0.3, 0.36)),
        ("Cherry", "Sphere", "FoodRed", (0, 0.95, 0), None, (0.14, 0.14, 0.14))]),
]


# ---------------------------------------------------------------- road pieces
class Piece:
    def __init__(self, name, length, bonus=False):
        self.name, self.length, self.bonus = name, length, bonus
        self.children = []
        self.waypoints = []
        self.obstacles = []  # (near z, far z, shape range (lo, hi), label)
        self.holes = []
        self.count = {}

    def unique(self, base):
        n = self.count.get(base, 0) + 1
        self.count[base] = n
        return "%s_%d" % (base, n)

    def add(self, n):
        self.children.append(n)
        return n

    # -- surfaces
    def surface(self, z0, z1, x0=-ROAD_HALF, x1=ROAD_HALF):
        mat = "RoadBonus" if self.bonus else "Road"
        self.add(node(self.unique("Surface"), pos=((x0 + x1) / 2, -0.25, (z0 + z1) / 2),
                      scale=(x1 - x0, 0.5, z1 - z0), comps=mesh("Cube", mat) + [box_collider()]))

    def dressing(self):
        edge = "RoadBonusEdge" if self.bonus else "RoadEdge"
        length = self.length
        for side in (-1, 1):
            self.add(node(self.unique("Edge"), pos=(side * (ROAD_HALF + 0.1), -0.2, length / 2),
                          scale=(0.2, 0.5, length), comps=mesh("Cube", edge)))
        self.add(node("Ground", pos=(0, -1.2, length / 2), scale=(4, 1, length / 10),
                      comps=mesh("Plane", "Ground")))

    def waypoint(self, z):
        name = "Waypoint_%d" % (len(self.waypoints) + 1)
        self.waypoints.append(name)
        self.add(node(name, pos=(0, 0, z)))

    # -- helpers placed after every obstacle
    def target(self, z):
        self.add(node(self.unique("IllusionTarget"), layer=12, pos=(0, 0, z), rot=(0, 180, 0),
                      comps=[box_collider(trigger=True, center=(0, 1.3, 0), size=(4.4, 2.6, 0.1))]))

    def ruler(self, z):
        self.add(node(self.unique("Ruller"), layer=TRIGGER, pos=(0, 1.5, z),
                      comps=[box_collider(trigger=True, size=(6, 3, 0.4)),
                             {"type": "ObstacleRuller", "addCombo": True}]))

    def block(self, base, x0, x1, y0, y1, z, depth, material):
        self.add(node(self.unique(base), layer=11, pos=((x0 + x1) / 2, (y0 + y1) / 2, z),
                      scale=(x1 - x0, y1 - y0, depth),
                      comps=mesh("Cube", material) + [box_collider(), {"type": "Obstacle"}]))

    def gate(self, z, depth, shape, kind):
        self.add(node(self.unique("Gate"), pos=(0, 0, z), comps=[
            {"type": "ShapeGate", "kind": kind, "minShape": round(shape[0], 4), "maxShape": round(shape[1], 4),
             "depth": round(depth, 4)}]))

    # `shape` keeps 0.15 of clearance; the lessons let the hero on within `passes`, the shapes
    # that get through with PASS_CLEARANCE.
    def obstacle_done(self, z, depth, shape, label, kind, passes):
        self.target(z - depth / 2)
        self.ruler(z + depth / 2 + 1.2)
        self.gate(z - depth / 2, depth, passes, kind)
        self.obstacles.append((z - depth / 2, z + depth / 2, shape, label))

    # -- obstacles: shape ranges are the hero scale s (width 2 - s, height s)
    def tall_slot(self, z, material="ObstaclePink"):
        depth, gap, height = 0.6, 0.9, 2.6
        self.block("Slot", -2.6, -gap / 2, 0, height, z, depth, material)
        self.block("Slot", gap / 2, 2.6, 0, height, z, depth, material)
        self.obstacle_done(z, depth, (2 - (gap - 0.3), 1.7), "tall slot, gap 0.9 wide", "TallSlot",
                           (2 - (gap - 2 * PASS_CLEARANCE), 1.7))

    def low_bar(self, z, material="ObstacleTeal"):
        depth, clearance = 0.5, 0.8
        self.block("Bar", -2.6, 2.6, clearance, clearance + 0.6, z, depth, material)
        for side in (-1, 1):
            self.block("Post", side * 2.2, side * 2.6, 0, clearance, z, depth, material)
        self.obstacle_done(z, depth, (0.3, clearance - 0.15), "low bar, 0.8 clearance", "LowBar",
                           (0.3, clearance - PASS_CLEARANCE))

    def wide_window(self, z, material="ObstacleOrange"):
        depth, half, height = 0.6, 1.1, 0.8
        self.block("Window", -2.6, -half, 0, 2.4, z, depth, material)
        self.block("Window", half, 2.6, 0, 2.4, z, depth, material)
        self.block("Window", -half, half, height, 2.4, z, depth, material)
        self.obstacle_done(z, depth, (0.3, height - 0.15), "wide window 2.2 x 0.8", "WideWindow",
                           (0.3, height - PASS_CLEARANCE))

    def door(self, z, material="ObstaclePurple"):
        depth, half, height = 0.6, 0.8, 1.5
        self.block("Door", -2.6, -half, 0, 2.4, z, depth, material)
        self.block("Door", half, 2.6, 0, 2.4, z, depth, material)
        self.block("Door", -half, half, height, 2.4, z, depth, material)
        self.obstacle_done(z, depth, (2 - (2 * half - 0.3), height - 0.15), "door 1.6 x 1.5", "Door",
                           (2 - (2 * half - 2 * PASS_CLEARANCE), height - PASS_CLEARANCE))

    def lethal_bar(self, z):
        depth, clearance = 0.5, 0.85
        self.add(node(self.unique("LethalBar"), layer=TRIGGER, pos=(0, clearance + 0.3, z),
                      scale=(5.2, 0.6, depth),
                      comps=mesh("Cube", "Hazard") + [box_collider(trigger=True), {"type": "DeadZone"}]))
        for side in (-1, 1):
            self.add(node(self.unique("LethalPost"), pos=(side * 2.4, clearance / 2, z),
                          scale=(0.4, clearance, depth), comps=mesh("Cube", "FinishBlack")))
        self.obstacle_done(z, depth, (0.3, clearance - 0.15), "lethal bar, 0.85 clearance", "LethalBar",
                           (0.3, clearance - PASS_CLEARANCE))

    def center_hole(self, z0, z1):
        half = 0.55
        for side in (-1, 1):
            self.surface(z0, z1, *sorted((side * half, side * ROAD_HALF)))
        self.holes.append((z0, z1))
        self.add(node(self.unique("Lava"), pos=(0, -0.8, (z0 + z1) / 2), scale=(2 * half, 0.1, z1 - z0),
                      comps=mesh("Cube", "HazardGlow")))
        self.add(node(self.unique("Pit"), layer=TRIGGER, pos=(0, -2.8, (z0 + z1) / 2 + 0.25),
                      comps=[box_collider(trigger=True, size=(3, 4.4, z1 - z0 + 0.5)), {"type": "DeadZone"}]))
        self.target(z0)
        self.ruler(z1 + 1.2)
        self.gate(z0, z1 - z0, (0.3, 2 - (2 * half + 2 * HOLE_RIM)), "CentreHole")
        self.obstacles.append((z0, z1, (0.3, 2 - (2 * half + 0.3)), "centre hole 1.1 wide"))

    # -- pickups and effects
    def gems(self, z0, z1, step=1.5, x=0.0, y=0.45):
        z = z0
        while z <= z1 + 1e-6:
            self.add(node(self.unique("Gem"), pos=(x, y, z), comps=[{"type": "SpawnGem"}]))
            z += step

    def key(self, z, x=0):
        self.add(node(self.unique("Key"), layer=TRIGGER, pos=(x, 0, z),
                      comps=[box_collider(trigger=True, center=(0, 0.6, 0), size=(1, 1.2, 1)),
                             {"type": "SpawnKey"}]))

    def fever_gate(self, z):
        name = self.unique("FeverGate")
        sparkles = particle("Sparkles", (0, 1.5, 0), (1, 0.9, 0.2, 1), (1, 0.4, 0.9, 1), False, False, 0,
                            [50], 0.9, 6, {"min": 0.15, "max": 0.3}, radius=1.2, gravity=0.6)
        posts = [node("Post_%d" % i, pos=(side * 2.5, 1.2, 0), scale=(0.2, 1.2, 0.2),
                      comps=mesh("Cylinder", "Pole")) for i, side in ((1, -1), (2, 1))]
        stars = [node("Star_%d" % i, pos=(side * 2.5, 2.6, 0),
                      comps=[{"type": "AutoRotate", "rotation": v3(0, 0, 240)}],
                      children=[node("Shape", rot=(0, 0, 45), scale=(0.45, 0.45, 0.1),
                                     comps=mesh("Cube", "Gold"))]) for i, side in ((1, -1), (2, 1))]
        self.add(node(name, layer=TRIGGER, pos=(0, 0, z), comps=[
            box_collider(trigger=True, center=(0, 1.5, 0), size=(5, 3, 0.4)),
            {"type": "Effector", "trigType": 2, "vibration": 1, "grenade": False,
             "particle": "#%s/Sparkles" % name, "sound": "Sounds/combo_start"}],
            children=[sparkles] + posts + stars))

    def grenade(self, z):
        name = self.unique("Grenade")
        blast = particle("Blast", (0, 0.5, 0), (1, 0.55, 0.1, 1), (1, 0.95, 0.4, 1), False, False, 0, [70],
                         0.7, 9, {"min": 0.2, "max": 0.45}, radius=0.5, gravity=0.3)
        self.add(node(name, layer=TRIGGER, pos=(0, 0, z), comps=[
            {"type": "SphereCollider", "center": v3(0, 0.5, 0), "radius": 0.8, "isTrigger": True},
            {"type": "Effector", "trigType": 0, "vibration": 3, "grenade": True,
             "particle": "#%s/Blast" % name, "sound": "Sounds/explosion"}],
            children=[blast, node("Bomb", pos=(0, 0.45, 0), scale=(0.8, 0.8, 0.8), comps=mesh("Sphere", "Bomb")),
                      node("Fuse", pos=(0, 0.95, 0), scale=(0.08, 0.15, 0.08), comps=mesh("Cylinder", "Gold")),
                      particle("Spark", (0, 1.15, 0), (1, 0.9, 0.3, 1), (1, 0.5, 0.1, 1), True, True, 25, [],
                               0.3, 1.2, {"min": 0.05, "max": 0.12}, radius=0.05)]))

    def pinwheel(self, z, side, colors=("ObstaclePink", "ObstacleTeal", "ObstacleOrange", "ObstaclePurple")):
        blades = [node("Blade_%d" % (i + 1), rot=(0, 0, 90 * i), children=[
            node("Vane", pos=(0, 0.45, 0), scale=(0.3, 0.9, 0.05), comps=mesh("Cube", colors[i]))])
            for i in range(4)]
        self.add(node(self.unique("Pinwheel"), pos=(side * 3.4, 0, z), children=[
            node("Pole", pos=(0, 1.2, 0), scale=(0.12, 1.2, 0.12), comps=mesh("Cylinder", "Pole")),
            node("Head", pos=(0, 2.4, -0.15), comps=[{"type": "AutoRotate", "rotation": v3(0, 0, 180)}],
                 children=blades)]))

    def finish(self, z):
        name = "FinishLine"
        tiles = []
        for row in range(2):
            for col in range(8):
                mat = "FinishWhite" if (row + col) % 2 == 0 else "FinishBlack"
                tiles.append(node("Tile_%d_%d" % (row, col), pos=(-1.75 + col * 0.5, 0.005, row * 0.5),
                                  scale=(0.5, 0.01, 0.5), comps=mesh("Cube", mat)))
        # A cone up and back from behind the arch: the finish view looks back at the hero, so
        # the confetti falls behind it and never over its face.
        confetti = particle("Confetti", (0, 3.2, -1.5), (1, 0.3, 0.5, 1), (0.3, 0.8, 1, 1), False, False, 0,
                            [120], 2.0, 6, {"min": 0.12, "max": 0.25}, shape_type=2, radius=1.5,
                            gravity=0.8)
        confetti["transform"]["rotation"] = v3(-120, 0, 0)
        arch = [node("ArchPost_%d" % i, pos=(side * 2.6, 1.6, 0.25), scale=(0.3, 3.2, 0.3),
                     comps=mesh("Cube", "FinishWhite")) for i, side in ((1, -1), (2, 1))]
        banner = [node("Banner_%d" % col, pos=(-2.45 + col * 0.7, 3.35, 0.25), scale=(0.7, 0.5, 0.2),
                       comps=mesh("Cube", "FinishBlack" if col % 2 else "RoadEdge")) for col in range(8)]
        self.add(node(name, layer=TRIGGER, pos=(0, 0, z), comps=[
            box_collider(trigger=True, center=(0, 1.5, 0.25), size=(5, 3, 0.5)),
            {"type": "Effector", "trigType": 0, "vibration": 2, "grenade": False,
             "particle": "#%s/Confetti" % name, "sound": "Sounds/whoosh"}],
            children=tiles + [confetti] + arch + banner))

    def build(self):
        return node(self.name, comps=[{"type": "Road", "chain": ["#" + w for w in self.waypoints]}],
                    children=self.children)

    def check(self):
        assert self.waypoints, self.name
        obstacles = sorted(self.obstacles)
        for near, far, shape, label in obstacles:
            lo, hi = shape
            assert hi - lo >= -1e-9 and lo >= 0.3 - 1e-9 and hi <= 1.7 + 1e-9, (self.name, label, shape)
            assert 7 - 1e-9 <= near and far <= self.length - 7 + 1e-9, (self.name, label, near, far)
        return obstacles


def straight(piece, holes=()):
    z = 0.0
    for z0, z1 in sorted(holes):
        piece.surface(z, z0)
        z = z1
    piece.surface(z, piece.length)
    piece.dressing()


def start_piece(bonus):
    p = Piece("Start", 14, bonus)
    straight(p)
    p.waypoint(3)
    p.waypoint(14)
    p.pinwheel(6, -1)
    p.pinwheel(6, 1)
    return p


def end_piece(bonus):
    p = Piece("End", 24, bonus)
    straight(p)
    p.finish(8)
    p.waypoint(10)
    p.pinwheel(12, -1)
    p.pinwheel(12, 1)
    p.add(node("Podium", pos=(0, 0.1, 15), scale=(3, 0.2, 3), comps=mesh("Cylinder", "Gold")))
    return p


L = 30


def seg(name, build, holes=()):
    p = Piece(name, L)
    straight(p, holes)
    build(p)
    p.waypoint(L / 2)
    p.waypoint(L)
    return p


THEME1 = [
    ("00_Door", "door (default shape passes), gem row", lambda p: (p.door(12), p.gems(16, 23))),
    ("01_TallSlot", "gem row, tall slot", lambda p: (p.gems(4, 10), p.tall_slot(15), p.pinwheel(20, 1))),
    ("02_LowBar", "gem row, low bar", lambda p: (p.gems(4, 10), p.low_bar(15), p.pinwheel(20, -1))),
    ("03_WideWindow", "wide window, key", lambda p: (p.wide_window(12), p.key(20), p.gems(22, 26))),
    ("04_SlotDoor", "tall slot, door", lambda p: (p.tall_slot(8), p.gems(12, 17), p.door(22))),
    ("05_BarSlot", "low bar, tall slot", lambda p: (p.low_bar(7.5), p.gems(11, 16), p.tall_slot(22))),
    ("06_LethalBar", "lethal bar (dead zone)", lambda p: (p.gems(4, 9), p.lethal_bar(15), p.pinwheel(12, -1),
                                                          p.pinwheel(18, 1))),
    ("07_CentreHole", "centre hole (dead zone)", lambda p: (p.gems(3, 7, step=1.0), p.center_hole(11, 17),
                                                            p.gems(21, 25))),
    ("08_Fever", "fever gates, gems", lambda p: (p.fever_gate(8), p.gems(10, 14), p.fever_gate(16),
                                                 p.gems(18, 22), p.fever_gate(24), p.pinwheel(16, -1),
                                                 p.pinwheel(16, 1))),
    ("09_Grenade", "grenade, tall slot, door", lambda p: (p.grenade(4), p.tall_slot(11), p.gems(14, 19),
                                                          p.door(22.5))),
    ("10_BarKey", "low bar, key, gems", lambda p: (p.low_bar(9), p.key(15), p.gems(17, 25))),
    ("11_QuickSwitch", "tall slot, low bar 10 apart", lambda p: (p.tall_slot(9), p.low_bar(19),
                                                                   p.gems(12, 15))),
    ("12_HoleBar", "centre hole, lethal bar", lambda p: (p.center_hole(7, 12), p.gems(14.5, 17.5),
                                                         p.lethal_bar(21))),
    ("13_Gauntlet", "door, tall slot, wide window 8 apart", lambda p: (p.door(7.5), p.tall_slot(15),
                                                                        p.wide_window(22.5))),
]
HOLES1 = {"07_CentreHole": [(11, 17)], "12_HoleBar": [(7, 12)]}
THEME1_FIRST_LATER = len(THEME1)
THEME1 += later_levels.SEGMENTS
HOLES1.update(later_levels.HOLES)

THEME0 = [
    ("00_GemLine", "gem line", lambda p: (p.gems(3, 27, step=1.2), p.pinwheel(10, -1), p.pinwheel(20, 1))),
    ("01_HighGems", "high gems for a tall hero", lambda p: (p.gems(3, 10), p.gems(13, 25, step=1.2, y=1.45))),
    ("02_WideGems", "side gems for a wide hero", lambda p: (p.gems(3, 9), p.gems(12, 26, step=1.4, x=-0.8),
                                                           p.gems(12, 26, step=1.4, x=0.8))),
    ("03_Mixed", "high then side gems", lambda p: (p.gems(3, 12, step=1.2, y=1.45), p.gems(16, 27, x=-0.8),
                                                   p.gems(16, 27, x=0.8), p.gems(16, 27))),
    ("04_FeverRun", "fever gates in a gem line", lambda p: (p.fever_gate(6), p.gems(8, 16, step=1.0),
                                                            p.fever_gate(18), p.gems(20, 27, step=1.0),
                                                            p.pinwheel(12, -1), p.pinwheel(12, 1))),
]


def bonus_seg(name, build):
    p = Piece(name, L, bonus=True)
    straight(p)
    build(p)
    p.waypoint(L / 2)
    p.waypoint(L)
    return p


LEVELS = [
    [0, 1],
    [0, 1, 2],
    [0, 1, 2, 3, 6],
    [1, 8, 3, 7, 2, 0],
    [2, 6, 1, 3, 10],
    [0, 7, 1, 8, 2, 3],
    [4, 6, 5, 2, 10, 1],
    [3, 7, 5, 8, 9, 1, 6],
    [5, 2, 6, 4, 10, 7, 3],
    [9, 1, 7, 5, 8, 6, 2, 4],
    [4, 11, 6, 3, 7, 8, 5, 1],
    [2, 5, 7, 9, 6, 11, 10, 3, 4],
    [6, 11, 12, 4, 8, 5, 7, 9, 2],
    [1, 5, 11, 7, 10, 12, 6, 4, 3],
    [3, 13, 6, 5, 8, 11, 7, 12, 4, 9],
    [11, 4, 12, 13, 6, 5, 9, 7, 1, 10],
    [5, 13, 7, 11, 6, 12, 8, 4, 9, 2, 3],
    [12, 5, 13, 6, 11, 7, 4, 9, 10, 13, 6],
    [13, 11, 6, 12, 5, 7, 9, 13, 4, 11, 12, 8],
    [4, 13, 12, 6, 11, 5, 13, 7, 9, 12, 10, 11],
    [11, 13, 7, 12, 5, 6, 13, 11, 4, 12, 9, 13, 7],
] + later_levels.later_levels(THEME1_FIRST_LATER)

HERO_SETS = [
    ("0_SweetSquad", "Sweet Squad", 0, [(1, 0.45, 0.4), (1, 0.8, 0.25), (0.35, 0.85, 0.6), (0.35, 0.65, 1),
                                        (0.7, 0.5, 1), (1, 0.5, 0.75), (1, 0.6, 0.2), (0.2, 0.75, 0.75),
                                        (0.65, 0.9, 0.3)]),
    ("1_TreasurePals", "Treasure Pals", 1, [(0.9, 0.2, 0.35), (1, 0.72, 0.1), (0.15, 0.7, 0.4), (0.3, 0.35, 0.9),
                                             (0.55, 0.3, 0.85), (1, 0.7, 0.55), (0.3, 0.9, 0.95),
                                             (0.95, 0.3, 0.8), (0.92, 0.95, 1.0)]),
]


def dead_zone_segments():
    return {"06_LethalBar", "07_CentreHole", "12_HoleBar"} | later_levels.DEAD_ZONES


def main():
    write_materials()
    write_animations()
    write("Game/Templates/Hero.json", hero_template())
    write("Game/Templates/Illusion.json", illusion_template())
    write("Game/Templates/Followed.json", followed_template())
    write("Game/Templates/Gem.json", gem_template())
    write("Game/Templates/Key.json", key_template())
    for file, name, parts in FOODS:
        write("Game/Followeds/%s.json" % file, food(name, parts))
    report = []
    for theme, bonus in ((1, False), (0, True)):
        write("Game/Roads/Theme_%d/Start.json" % theme, start_piece(bonus).build())
        write("Game/Roads/Theme_%d/End.json" % theme, end_piece(bonus).build())
    for name, what, build in THEME1:
        p = seg(name, build, HOLES1.get(name, ()))
        obstacles = p.check()
        later_levels.check_switches(name, obstacles)
        write("Game/Roads/Theme_1/%s.json" % name, p.build())
        report.append((name, what, obstacles))
    for name, what, build in THEME0:
        p = bonus_seg(name, build)
        p.check()
        write("Game/Roads/Theme_0/%s.json" % name, p.build())
    names = [n for n, _, _ in THEME1]
    for i, segments in enumerate(LEVELS):
        assert all(0 <= s < len(THEME1) for s in segments)
        # Levels 0 and 1 are gentle; from level 2 on a dead zone keeps an unsteered run from winning.
        assert any(names[s] in dead_zone_segments() for s in segments) == (i >= 2), i
        write("Game/Levels/Level_%d.json" % i, {"segments": segments})
    face = 0
    for file, title, unlock, colors in HERO_SETS:
        heros = []
        for c in colors:
            heros.append({"sprite": "Game/Faces/Face_%d" % face, "color": v4(*c)})
            face += 1
        write("Game/Heros/%s.json" % file, {"title": title, "unlockType": unlock, "heros": heros})
    for name, what, obstacles in report:
        print(name, what, [(round(a, 2), round(b, 2), s) for a, b, s, _ in obstacles])


main()
