"""Renders each model's silhouette at 40 pixels from the side and from behind and above, to
check that vehicles can be told apart by outline alone (a check, not shipped).
blender -b -P art/models/outline.py -- OUT.png model.glb ..."""
import os
import subprocess
import sys
import tempfile

import bpy
import numpy
from mathutils import Vector

if not hasattr(numpy, 'bool'):
    numpy.bool = bool

args = sys.argv[sys.argv.index('--') + 1:]
out, files = args[0], args[1:]
scene = bpy.context.scene
scene.render.engine = 'BLENDER_WORKBENCH'
scene.display.shading.light = 'FLAT'
scene.display.shading.color_type = 'SINGLE'
scene.display.shading.single_color = (0.02, 0.02, 0.03)
scene.render.film_transparent = True
scene.render.resolution_x = 40
scene.render.resolution_y = 40
cam_data = bpy.data.cameras.new('cam')
cam_data.type = 'ORTHO'
cam = bpy.data.objects.new('cam', cam_data)
scene.collection.objects.link(cam)
scene.camera = cam
tmp = tempfile.mkdtemp()
tiles = []
for f in files:
    for o in list(scene.objects):
        if o is not cam:
            bpy.data.objects.remove(o, do_unlink=True)
    bpy.ops.import_scene.gltf(filepath=f)
    objs = [o for o in scene.objects if o.type == 'MESH']
    for o in objs:
        if o.name.startswith('collision') or o.name.startswith('rotor_disc'):
            o.hide_render = True
    pts = [o.matrix_world @ Vector(c) for o in objs if not o.hide_render for c in o.bound_box]
    lo = Vector((min(p.x for p in pts), min(p.y for p in pts), min(p.z for p in pts)))
    hi = Vector((max(p.x for p in pts), max(p.y for p in pts), max(p.z for p in pts)))
    centre, size = (lo + hi) / 2, (hi - lo).length
    for vn, d in (('side', Vector((1, 0.05, 0))), ('chase', Vector((0.0001, 0.35, -1)))):
        dbl = Vector((d.x, -d.z, d.y)).normalized()
        cam.location = centre + dbl * size * 2
        cam.rotation_euler = (-dbl).to_track_quat('-Z', 'Y').to_euler()
        cam_data.ortho_scale = size * 0.8
        cam_data.clip_end = size * 10
        path = os.path.join(tmp, '%03d_%s.png' % (len(tiles), vn))
        scene.render.filepath = path
        bpy.ops.render.render(write_still=True)
        tiles.append(path)
subprocess.run(['montage'] + tiles + ['-background', '#d8e2e8', '-tile', '8x', '-geometry', '+3+3', out], check=True)
