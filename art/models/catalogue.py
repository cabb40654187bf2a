"""Every model of the game: (path under content/models, builder, options).
Options: far (also build a far version), ao (occlusion distance in metres), ground (the sea
or the ground occludes too)."""
import aircraft

MODELS = [
    ('player/helicopter', aircraft.player_helicopter, {'far': True, 'ao': 2.5}),
    ('pirates/lift_helicopter', aircraft.pirate_lift_helicopter, {'far': True, 'ao': 3.0}),
    ('pirates/attack_helicopter', aircraft.pirate_attack_helicopter, {'far': True, 'ao': 3.0}),
]
