"""Renders each model from three sides for a contact sheet (a check for the artist, not shipped).
blender -b -P art/models/sheet.py -- OUTDIR model.glb ..."""
import math
import os
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):  # the bundled importer still uses the old alias
    numpy.bool = bool
from mathutils import Vector

args = sys.argv[sys.argv.index('--') + 1:]
out_dir, files = args[0], args[1:]
os.makedirs(out_dir, exist_ok=True)

scene = bpy.context.scene
scene.render.engine = 'BLENDER_WORKBENCH'
scene.display.shading.light = 'STUDIO'
scene.display.shading.color_type = 'VERTEX'
scene.display.shading.show_cavity = False
scene.display.shading.show_object_outline = False
scene.render.resolution_x = int(os.environ.get('SHEET_W', 360))
scene.render.resolution_y = int(os.environ.get('SHEET_H', 260))
scene.render.film_transparent = True
scene.display.shading.background_type = 'VIEWPORT'
scene.display.shading.background_color = (0.42, 0.52, 0.6)
scene.view_settings.view_transform = 'Standard'
# the importer reads byte colours as screen colours; undo that for an honest preview
scene.view_settings.gamma = 2.2
cam_data = bpy.data.cameras.new('cam')
cam_data.type = 'ORTHO'
cam = bpy.data.objects.new('cam', cam_data)
scene.collection.objects.link(cam)
scene.camera = cam

VIEWS = {'side': Vector((1, 0.08, 0)), 'back34': Vector((-0.6, 0.45, -0.75)), 'top': Vector((0.0001, 1, -0.02)),
         'front34': Vector((0.7, 0.35, 0.8))}

for f in files:
    for o in list(scene.objects):
        if o is not cam:
            bpy.data.objects.remove(o, do_unlink=True)
    bpy.ops.import_scene.gltf(filepath=f)
    objs = [o for o in scene.objects if o.type == 'MESH']
    for o in objs:
        if o.name.startswith('collision'):
            o.hide_render = True
    pts = [o.matrix_world @ Vector(c) for o in objs if not o.hide_render for c in o.bound_box]
    lo = Vector((min(p.x for p in pts), min(p.y for p in pts), min(p.z for p in pts)))
    hi = Vector((max(p.x for p in pts), max(p.y for p in pts), max(p.z for p in pts)))
    centre = (lo + hi) / 2
    size = (hi - lo).length
    base = os.path.splitext(os.path.basename(f))[0]
    group = os.path.basename(os.path.dirname(f))
    for vn, d in VIEWS.items():
        # glTF y-up is Blender z-up after import: (x, y, z)gl -> (x, -z, y)bl
        dbl = Vector((d.x, -d.z, d.y)).normalized()
        cam.location = centre + dbl * size * 2
        cam.rotation_euler = (-dbl).to_track_quat('-Z', 'Y').to_euler()
        cam_data.ortho_scale = size * 0.95
        cam_data.clip_end = size * 10
        scene.render.filepath = os.path.join(out_dir, '%s__%s__%s.png' % (group, base, vn))
        bpy.ops.render.render(write_still=True)
