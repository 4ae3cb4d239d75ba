"""Particle emitters of smoke, fire and blasts, as content fields: shared by the weapon effects
(gen_effects.py), the blast (gen_close_combat.py) and the maps' smoke and fires (map_effects.py).
The pictures they name are written by gen_effects.py."""

SMOKE = "textures/fx_smoke.png"
FLAME = "textures/fx_flame.png"


def smoke_fields(**over):
    """Rising, spreading smoke puffs (alpha blended)."""
    f = {"looping": True, "rateOverTime": 2, "startLifetimeMin": 4, "startLifetimeMax": 6,
         "startSpeedMin": 0.8, "startSpeedMax": 1.6, "startSize": 2.5, "endSize": 8, "coneAngle": 12,
         "startColor": [0.8, 0.8, 0.8, 0.45], "endColor": [0.85, 0.85, 0.85, 0.0], "gravityModifier": -0.02,
         "drag": 0.15, "shape": "Cone", "maxParticles": 24, "spin": 12, "texture": SMOKE}
    f.update(over)
    return f


def fire_fields(**over):
    """Licking flames (additive): short-lived tongues rising and shrinking."""
    f = {"looping": True, "rateOverTime": 18, "startLifetimeMin": 0.45, "startLifetimeMax": 0.8,
         "startSpeedMin": 0.8, "startSpeedMax": 1.6, "startSize": 0.9, "endSize": 0.3, "coneAngle": 10,
         "startColor": [1.0, 0.62, 0.22, 0.9], "endColor": [0.9, 0.25, 0.05, 0.0], "gravityModifier": -0.05,
         "shape": "Cone", "radius": 0.25, "maxParticles": 40, "spin": 30, "additive": True, "texture": FLAME}
    f.update(over)
    return f


def emitter(name, pos, fields, rotation=(-90, 0, 0), layer=None):
    """An object with one particle system; cones open along local +z, so -90 about x points up."""
    o = {"name": name, "position": list(pos), "rotation": list(rotation),
         "components": [{"type": "ParticleSystem", "fields": fields}]}
    if layer is not None:
        o["layer"] = layer
    return o


def blast():
    """The blast's own emitter (the fireball) and its children: smoke, dark debris kept low and
    away from the eye by its near fade, sparks, and the brief flash light."""
    fireball = {"looping": False, "duration": 0.1, "rateOverTime": 0, "burstCount": 32,
                "startLifetimeMin": 0.35, "startLifetimeMax": 0.75, "startSpeedMin": 2.5, "startSpeedMax": 6.0,
                "startSize": 1.8, "endSize": 3.2, "startColor": [1.0, 0.7, 0.3, 1.0], "endColor": [0.8, 0.2, 0.04, 0.0],
                "gravityModifier": -0.15, "drag": 3.0, "shape": "Sphere", "radius": 0.4, "maxParticles": 40,
                "spin": 60, "additive": True, "texture": FLAME}
    smoke = emitter("Smoke", (0, 0.6, 0), smoke_fields(
        looping=False, duration=1.0, burstCount=10, rateOverTime=10, startLifetimeMin=2.5, startLifetimeMax=4.0,
        startSpeedMin=0.6, startSpeedMax=2.0, startSize=1.4, endSize=4.5, shape="Sphere", drag=0.8,
        gravityModifier=-0.08, startColor=[0.22, 0.21, 0.2, 0.85], endColor=[0.45, 0.44, 0.43, 0.0], maxParticles=30))
    debris = emitter("Debris", (0, 0.2, 0), {
        "looping": False, "duration": 0.1, "rateOverTime": 0, "burstCount": 24, "startLifetimeMin": 0.7,
        "startLifetimeMax": 1.3, "startSpeedMin": 4, "startSpeedMax": 9, "startSize": 0.1, "endSize": 0.07,
        "startColor": [0.16, 0.14, 0.12, 1], "endColor": [0.16, 0.14, 0.12, 0.7], "gravityModifier": 1.6,
        "shape": "Cone", "coneAngle": 55, "maxParticles": 24, "spin": 200, "texture": SMOKE})
    sparks = emitter("Sparks", (0, 0.3, 0), {
        "looping": False, "duration": 0.1, "rateOverTime": 0, "burstCount": 30, "startLifetimeMin": 0.3,
        "startLifetimeMax": 0.8, "startSpeedMin": 6, "startSpeedMax": 14, "startSize": 0.07, "endSize": 0.02,
        "startColor": [1, 0.85, 0.45, 1], "endColor": [1, 0.4, 0.1, 0], "gravityModifier": 1.0, "drag": 1.0,
        "shape": "Cone", "coneAngle": 70, "maxParticles": 30, "additive": True})
    return fireball, [smoke, debris, sparks]


def muzzle_smoke_fields():
    """The faint wisp a shot leaves at the muzzle, seen through the weapon camera: thin enough
    not to haze the view at night."""
    return {"preset": "muzzleSmoke", "playOnAwake": False, "texture": SMOKE, "spin": 40, "endSize": 0.26,
            "startLifetimeMin": 0.3, "startLifetimeMax": 0.55,
            "startColor": [0.55, 0.55, 0.55, 0.12], "endColor": [0.5, 0.5, 0.5, 0.0]}
