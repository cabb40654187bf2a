"""Writes the game's sprites as SVG files, one atlas a folder, and the nine-slice borders of
each atlas to borders.json. The SVGs are the sources; render.sh turns them into PNGs.

Sizes are the rendered pixel sizes: twice what the sprite shows at 1080p, so they stay sharp at 4K."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

ORANGE = '#FF6B1A'
NAVY = '#1F4E79'
WHITE = '#F4F7FA'
BLACK = '#1B1B1F'
RED = '#C1272D'
AMBER = '#FFC233'
DEEP = '#0B3A53'
ICE = '#7FE0E0'
PANEL = '#000F21'
FONT = "font-family='Roboto Condensed' font-weight='bold'"

SPRITES = {}   # atlas -> {name: (svg, border or None)}


def svg(w, h, body):
    return ("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>%s</svg>"
            % (w, h, w, h, body))


def add(atlas, name, w, h, body, border=None):
    SPRITES.setdefault(atlas, {})[name] = (svg(w, h, body), border)


# ------------------------------------------------------------------ frames

def panel(fill=PANEL, alpha=0.82, edge=ICE, r=18, w=128, h=128, accent=None, stroke=3):
    body = "<rect x='%g' y='%g' width='%g' height='%g' rx='%d' fill='%s' fill-opacity='%g' stroke='%s' stroke-opacity='0.55' stroke-width='%d'/>" % (
        stroke / 2, stroke / 2, w - stroke, h - stroke, r, fill, alpha, edge, stroke)
    if accent:
        body += "<rect x='%d' y='%d' width='%d' height='6' rx='3' fill='%s'/>" % (r, stroke + 4, w - 2 * r, accent)
    return body


def frames():
    b = 40
    add('hud', 'panel', 128, 128, panel(), [b, b, b, b])
    add('hud', 'panel_accent', 128, 128, panel(accent=AMBER), [b, b, b, b])
    add('hud', 'panel_danger', 128, 128, panel(edge=RED, accent=RED), [b, b, b, b])
    add('hud', 'bar_back', 64, 32, "<rect x='1' y='1' width='62' height='30' rx='8' fill='%s' fill-opacity='0.75' stroke='%s' stroke-opacity='0.5' stroke-width='2'/>" % (PANEL, ICE), [14, 14, 14, 14])
    add('hud', 'bar_fill', 64, 32, "<rect x='4' y='4' width='56' height='24' rx='5' fill='white'/>"
        "<rect x='4' y='4' width='56' height='8' rx='4' fill='white' fill-opacity='0.5'/>", [12, 12, 12, 12])
    add('hud', 'label_back', 64, 64, "<rect x='0' y='0' width='64' height='64' rx='14' fill='%s' fill-opacity='0.6'/>" % PANEL, [20, 20, 20, 20])
    add('menu', 'panel', 192, 192, panel(r=26, w=192, h=192, alpha=0.88), [56, 56, 56, 56])
    add('menu', 'panel_header', 192, 192, panel(r=26, w=192, h=192, alpha=0.88, accent=AMBER), [56, 56, 56, 56])
    add('menu', 'button', 192, 96, "<rect x='2' y='2' width='188' height='92' rx='18' fill='%s' stroke='%s' stroke-opacity='0.6' stroke-width='3'/>"
        "<rect x='10' y='8' width='172' height='30' rx='12' fill='white' fill-opacity='0.07'/>" % (NAVY, ICE), [40, 40, 40, 40])
    add('menu', 'button_focus', 192, 96, "<rect x='3' y='3' width='186' height='90' rx='18' fill='%s' stroke='%s' stroke-width='6'/>"
        "<rect x='10' y='8' width='172' height='30' rx='12' fill='white' fill-opacity='0.12'/>" % (NAVY, AMBER), [40, 40, 40, 40])
    add('menu', 'button_pressed', 192, 96, "<rect x='3' y='3' width='186' height='90' rx='18' fill='%s' stroke='%s' stroke-width='6'/>" % (AMBER, WHITE), [40, 40, 40, 40])
    # A button that ends something (quitting the game): red, with the same rim and sheen.
    add('menu', 'button_danger', 192, 96, "<rect x='2' y='2' width='188' height='92' rx='18' fill='%s' stroke='%s' stroke-opacity='0.6' stroke-width='3'/>"
        "<rect x='10' y='8' width='172' height='30' rx='12' fill='white' fill-opacity='0.1'/>" % (RED, WHITE), [40, 40, 40, 40])
    add('menu', 'button_disabled', 192, 96, "<rect x='2' y='2' width='188' height='92' rx='18' fill='#3A4552' stroke='#7A8794' stroke-opacity='0.5' stroke-width='3'/>", [40, 40, 40, 40])
    add('menu', 'fade', 16, 16, "<rect width='16' height='16' fill='white'/>")
    add('menu', 'divider', 64, 8, "<rect x='0' y='3' width='64' height='2' fill='%s' fill-opacity='0.6'/>" % ICE, [8, 0, 8, 0])
    add('menu', 'slider_track', 64, 24, "<rect x='2' y='8' width='60' height='8' rx='4' fill='%s' stroke='%s' stroke-opacity='0.5'/>" % (PANEL, ICE), [10, 0, 10, 0])
    add('menu', 'slider_fill', 64, 24, "<rect x='2' y='8' width='60' height='8' rx='4' fill='%s'/>" % AMBER, [10, 0, 10, 0])
    add('menu', 'slider_knob', 64, 64, "<circle cx='32' cy='32' r='24' fill='%s' stroke='%s' stroke-width='6'/>" % (WHITE, AMBER))
    # The key focus round a control that has no focus look of its own (a check box, a slider).
    add('menu', 'focus_ring', 128, 128, "<rect x='4' y='4' width='120' height='120' rx='22' fill='none' stroke='%s' stroke-width='7'/>" % AMBER, [40, 40, 40, 40])
    add('menu', 'checkbox_off', 64, 64, "<rect x='6' y='6' width='52' height='52' rx='10' fill='%s' stroke='%s' stroke-width='4'/>" % (PANEL, ICE))
    add('menu', 'checkbox_on', 64, 64, "<rect x='6' y='6' width='52' height='52' rx='10' fill='%s' stroke='%s' stroke-width='4'/>"
        "<path d='M16 33 L28 45 L49 20' fill='none' stroke='%s' stroke-width='8' stroke-linecap='round' stroke-linejoin='round'/>" % (NAVY, AMBER, AMBER))
    add('menu', 'tab', 128, 64, "<path d='M4 64 L4 16 Q4 4 16 4 L112 4 Q124 4 124 16 L124 64 Z' fill='%s' stroke='%s' stroke-opacity='0.5' stroke-width='3'/>" % (NAVY, ICE), [24, 0, 24, 24])
    add('menu', 'tab_active', 128, 64, "<path d='M4 64 L4 16 Q4 4 16 4 L112 4 Q124 4 124 16 L124 64 Z' fill='%s' stroke='%s' stroke-width='4'/>" % (NAVY, AMBER), [24, 0, 24, 24])
    add('menu', 'arrow_back', 96, 96, "<circle cx='48' cy='48' r='42' fill='%s' stroke='%s' stroke-width='4'/>"
        "<path d='M56 26 L34 48 L56 70' fill='none' stroke='%s' stroke-width='10' stroke-linecap='round' stroke-linejoin='round'/>" % (NAVY, ICE, WHITE))
    add('menu', 'arrow_left', 64, 64, "<path d='M42 10 L18 32 L42 54' fill='none' stroke='%s' stroke-width='9' stroke-linecap='round' stroke-linejoin='round'/>" % WHITE)
    add('menu', 'arrow_right', 64, 64, "<path d='M22 10 L46 32 L22 54' fill='none' stroke='%s' stroke-width='9' stroke-linecap='round' stroke-linejoin='round'/>" % WHITE)
    add('menu', 'lock', 96, 96, "<rect x='20' y='42' width='56' height='44' rx='8' fill='%s'/>"
        "<path d='M32 44 L32 30 Q32 14 48 14 Q64 14 64 30 L64 44' fill='none' stroke='%s' stroke-width='9'/>"
        "<circle cx='48' cy='60' r='6' fill='%s'/><rect x='45' y='62' width='6' height='14' fill='%s'/>" % (WHITE, WHITE, PANEL, PANEL))
    add('menu', 'scroll_bar', 24, 64, "<rect x='6' y='2' width='12' height='60' rx='6' fill='%s' fill-opacity='0.8'/>" % ICE, [0, 12, 0, 12])
    # The plates under the high scores' heading; the table's name on them is the screen's own
    # label, in the player's language.
    for name in ('subheader_local', 'subheader_friends', 'subheader_global'):
        add('menu', name, 256, 64, "<rect x='2' y='2' width='252' height='60' rx='14' fill='%s'/>" % NAVY)


# ------------------------------------------------------------------ HUD

def star_path(cx, cy, r, inner=0.45, n=5):
    pts = []
    for k in range(n * 2):
        a = -math.pi / 2 + k * math.pi / n
        rr = r if k % 2 == 0 else r * inner
        pts.append('%.2f,%.2f' % (cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return 'M' + ' L'.join(pts) + ' Z'


def outlined(body, radius=3):
    """The shapes with a soft dark rim round them, so that they read on a bright sky or on foam."""
    return ("<defs><filter id='rim' x='-10%%' y='-10%%' width='120%%' height='120%%'>"
            "<feMorphology in='SourceAlpha' operator='dilate' radius='%g' result='wide'/>"
            "<feFlood flood-color='%s' flood-opacity='0.75'/><feComposite in2='wide' operator='in' result='rim'/>"
            "<feMerge><feMergeNode in='rim'/><feMergeNode in='SourceGraphic'/></feMerge></filter></defs>"
            "<g filter='url(#rim)'>%s</g>" % (radius, PANEL, body))


def hud():
    # aiming reticule: four ticks round a gap, middle left clear
    ticks = ''.join("<rect x='61' y='6' width='6' height='26' rx='3' fill='white' transform='rotate(%d 64 64)'/>" % a
                    for a in (0, 90, 180, 270))
    add('hud', 'reticule', 128, 128, outlined("<circle cx='64' cy='64' r='40' fill='none' stroke='white' stroke-width='4' stroke-opacity='0.85' stroke-dasharray='20 11.9'/>"
        + ticks + "<circle cx='64' cy='64' r='4' fill='white'/>"))
    add('hud', 'reticule_lock', 128, 128, outlined("<circle cx='64' cy='64' r='44' fill='none' stroke='%s' stroke-width='6'/>"
        "<path d='M64 10 L64 30 M64 98 L64 118 M10 64 L30 64 M98 64 L118 64' stroke='%s' stroke-width='6' stroke-linecap='round'/>"
        "<circle cx='64' cy='64' r='6' fill='%s'/>" % (RED, RED, RED)))
    # the guns' aim taken without a lock: a white ring with four ticks pointing in from the corners
    take = ''.join("<path d='M64 14 L64 28' stroke='white' stroke-width='6' stroke-linecap='round' transform='rotate(%d 64 64)'/>" % a
                   for a in (45, 135, 225, 315))
    add('hud', 'sight_take', 128, 128, outlined("<circle cx='64' cy='64' r='46' fill='none' stroke='white' stroke-width='5'/>" + take))
    add('hud', 'lock_bracket', 128, 128, outlined(''.join(
        "<path d='M8 36 L8 8 L36 8' fill='none' stroke='%s' stroke-width='8' stroke-linecap='round' stroke-linejoin='round' transform='rotate(%d 64 64)'/>" % (AMBER, a)
        for a in (0, 90, 180, 270))))
    add('hud', 'lock_bracket_red', 128, 128, outlined(''.join(
        "<path d='M8 36 L8 8 L36 8' fill='none' stroke='%s' stroke-width='8' stroke-linecap='round' stroke-linejoin='round' transform='rotate(%d 64 64)'/>" % (RED, a)
        for a in (0, 90, 180, 270))))
    # screen-edge arrows point up; the engine turns them
    for name, col in (('arrow_edge', WHITE), ('arrow_enemy', RED), ('arrow_objective', AMBER), ('arrow_friend', ICE)):
        add('hud', name, 96, 96, "<path d='M48 6 L88 70 L48 54 L8 70 Z' fill='%s' stroke='%s' stroke-width='4' stroke-linejoin='round'/>" % (col, PANEL))
    add('hud', 'marker_objective', 96, 96, outlined("<path d='M48 6 L86 48 L48 90 L10 48 Z' fill='none' stroke='%s' stroke-width='8' stroke-linejoin='round'/>"
        "<circle cx='48' cy='48' r='10' fill='%s'/>" % (AMBER, AMBER)))
    add('hud', 'marker_enemy', 96, 96, outlined("<path d='M48 10 L88 82 L8 82 Z' fill='none' stroke='%s' stroke-width='8' stroke-linejoin='round'/>"
        "<rect x='44' y='36' width='8' height='24' fill='%s'/><rect x='44' y='64' width='8' height='8' fill='%s'/>" % (RED, RED, RED)))
    add('hud', 'marker_friend', 96, 96, outlined("<circle cx='48' cy='48' r='36' fill='none' stroke='%s' stroke-width='8'/>"
        "<path d='M30 50 L44 62 L66 36' fill='none' stroke='%s' stroke-width='8' stroke-linecap='round'/>" % (ICE, ICE)))
    add('hud', 'marker_pickup', 96, 96, outlined("<circle cx='48' cy='48' r='36' fill='none' stroke='%s' stroke-width='6' stroke-dasharray='14 8'/>"
        "<path d='M48 26 L48 70 M26 48 L70 48' stroke='%s' stroke-width='10' stroke-linecap='round'/>" % (AMBER, AMBER)))
    add('hud', 'checkpoint', 96, 96, outlined("<rect x='14' y='14' width='68' height='68' rx='10' fill='none' stroke='%s' stroke-width='8' transform='rotate(45 48 48)'/>"
        "<path d='M36 50 L46 60 L62 38' fill='none' stroke='%s' stroke-width='8' stroke-linecap='round'/>" % (AMBER, AMBER)))
    add('hud', 'star_full', 128, 128, "<path d='%s' fill='%s' stroke='#B07A00' stroke-width='5' stroke-linejoin='round'/>"
        "<path d='%s' fill='white' fill-opacity='0.35'/>" % (star_path(64, 68, 58), AMBER, star_path(64, 60, 24, 0.5)))
    add('hud', 'star_empty', 128, 128, "<path d='%s' fill='%s' fill-opacity='0.55' stroke='%s' stroke-width='5' stroke-linejoin='round'/>" % (star_path(64, 68, 58), PANEL, AMBER))
    add('hud', 'pause', 96, 96, "<circle cx='48' cy='48' r='42' fill='%s' fill-opacity='0.7' stroke='%s' stroke-width='4'/>"
        "<rect x='32' y='28' width='11' height='40' rx='3' fill='white'/><rect x='53' y='28' width='11' height='40' rx='3' fill='white'/>" % (PANEL, ICE))
    icons_common('hud', 96)
    add('hud', 'hit_vignette', 256, 256, "<defs><radialGradient id='g' cx='50%' cy='50%' r='70%'><stop offset='55%' stop-color='#C1272D' stop-opacity='0'/>"
        "<stop offset='100%' stop-color='#C1272D' stop-opacity='0.85'/></radialGradient></defs><rect width='256' height='256' fill='url(#g)'/>")
    # the mouse's stick round the sight: its reach, its rest and the pointer
    add('hud', 'stick_reach', 512, 512, ("<circle cx='256' cy='256' r='250' fill='none' stroke='%s' stroke-width='2.5' stroke-opacity='0.35'/>" % ICE)
        + outlined("<path d='M256 4 L256 30 M256 482 L256 508 M4 256 L30 256 M482 256 L508 256' stroke='%s' stroke-width='5' stroke-linecap='round'/>" % ICE, 2))
    add('hud', 'stick_rest', 64, 64, outlined("<circle cx='32' cy='32' r='12' fill='none' stroke='%s' stroke-width='4'/>"
        "<path d='M32 4 L32 14 M32 50 L32 60 M4 32 L14 32 M50 32 L60 32' stroke='%s' stroke-width='4' stroke-linecap='round'/>" % (ICE, ICE)))
    add('hud', 'stick_pointer', 64, 64, outlined("<circle cx='32' cy='32' r='14' fill='%s' stroke='%s' stroke-width='4'/>" % (ORANGE, WHITE)))
    add('hud', 'shadow_blob', 128, 128, "<defs><radialGradient id='g'><stop offset='0%' stop-color='black' stop-opacity='0.6'/>"
        "<stop offset='100%' stop-color='black' stop-opacity='0'/></radialGradient></defs><circle cx='64' cy='64' r='64' fill='url(#g)'/>")


def icons_common(atlas, s):
    """Small status icons drawn in white so that the HUD can tint them; a dark outline keeps
    them readable over bright sky."""
    k = s / 96.0

    def add_icon(name, body):
        add(atlas, name, s, s, "<g transform='scale(%g)' stroke='%s' stroke-width='3' stroke-linejoin='round' paint-order='stroke'>%s</g>" % (k, PANEL, body))

    add_icon('icon_health', "<path d='M38 12 H58 V38 H84 V58 H58 V84 H38 V58 H12 V38 H38 Z' fill='white'/>")
    add_icon('icon_cargo', "<rect x='10' y='30' width='76' height='46' rx='4' fill='white'/>"
             "<path d='M24 34 V72 M38 34 V72 M52 34 V72 M66 34 V72' stroke='%s' stroke-width='4'/>"
             "<path d='M30 30 L48 12 L66 30' fill='none' stroke='white' stroke-width='6'/>" % PANEL)
    add_icon('icon_credits', "<circle cx='48' cy='48' r='36' fill='white'/><path d='%s' fill='%s' stroke='none'/>" % (star_path(48, 50, 20), PANEL))
    add_icon('icon_missile', "<path d='M48 6 L60 26 V70 L70 84 H26 L36 70 V26 Z' fill='white'/>")
    add_icon('icon_gun', "<rect x='10' y='40' width='62' height='16' rx='4' fill='white'/><rect x='66' y='36' width='20' height='24' rx='4' fill='white'/>"
             "<rect x='24' y='56' width='14' height='22' rx='3' fill='white'/>")
    add_icon('icon_timer', "<circle cx='48' cy='52' r='34' fill='white'/><rect x='40' y='6' width='16' height='10' rx='3' fill='white'/>"
             "<path d='M48 52 V30 M48 52 L62 62' stroke='%s' stroke-width='7' stroke-linecap='round'/>" % PANEL)
    add_icon('icon_boost', "<path d='M14 24 L44 48 L14 72 Z M46 24 L76 48 L46 72 Z' fill='white'/>")
    add_icon('icon_shield', "<path d='M48 8 L82 20 V46 Q82 74 48 90 Q14 74 14 46 V20 Z' fill='white'/>")
    add_icon('icon_upgrade', "<path d='M48 8 L82 44 H60 V88 H36 V44 H14 Z' fill='white'/>")
    add_icon('icon_ship', "<path d='M6 56 H90 L78 80 H20 Z' fill='white'/><rect x='18' y='38' width='14' height='18' fill='white'/>"
             "<rect x='36' y='38' width='14' height='18' fill='white'/><rect x='54' y='38' width='14' height='18' fill='white'/>"
             "<rect x='70' y='26' width='14' height='30' fill='white'/>")
    add_icon('icon_boarder', "<path d='M8 62 H88 L80 78 H18 Z' fill='white'/><circle cx='36' cy='46' r='8' fill='white'/><circle cx='58' cy='46' r='8' fill='white'/>"
             "<path d='M70 62 L84 14' stroke='white' stroke-width='6'/>")
    add_icon('icon_lift_helicopter', "<rect x='6' y='18' width='84' height='6' rx='3' fill='white'/><path d='M20 36 H62 Q74 36 74 48 Q74 60 62 60 H20 Z' fill='white'/>"
             "<path d='M60 44 H92 V52 H60 Z' fill='white'/><path d='M40 60 V80' stroke='white' stroke-width='4'/><rect x='32' y='78' width='16' height='10' fill='white'/>")
    add_icon('icon_attack_helicopter', "<rect x='6' y='18' width='84' height='6' rx='3' fill='white'/><path d='M10 44 Q10 34 26 34 H58 L92 42 V50 L58 56 H26 Q10 56 10 44 Z' fill='white'/>"
             "<rect x='28' y='58' width='34' height='8' rx='3' fill='white'/>")
    add_icon('icon_tug', "<path d='M6 60 H90 L80 80 H16 Z' fill='white'/><rect x='30' y='34' width='30' height='26' fill='white'/><rect x='40' y='16' width='8' height='18' fill='white'/>")
    add_icon('icon_iceberg', "<path d='M8 60 L30 20 L46 36 L60 14 L88 60 Z' fill='white'/><path d='M14 66 H82 L66 86 H30 Z' fill='white' fill-opacity='0.6'/>")
    add_icon('icon_turret', "<rect x='20' y='50' width='56' height='32' rx='4' fill='white'/><path d='M30 50 Q30 30 48 30 Q66 30 66 50 Z' fill='white'/>"
             "<path d='M56 38 L88 20' stroke='white' stroke-width='8' stroke-linecap='round'/>")
    add_icon('icon_gunboat', "<path d='M4 58 H92 L80 80 H16 Z' fill='white'/><rect x='34' y='36' width='24' height='22' fill='white'/>"
             "<path d='M66 52 L88 40 M20 52 L6 42' stroke='white' stroke-width='7'/>")
    add_icon('icon_race_flag', "<path d='M18 8 V90' stroke='white' stroke-width='7'/><rect x='22' y='12' width='62' height='42' fill='white'/>"
             "<path d='M22 12 h15.5 v10.5 h-15.5 Z M53 12 h15.5 v10.5 h-15.5 Z M37.5 22.5 h15.5 v10.5 h-15.5 Z M68.5 22.5 h15.5 v10.5 h-15.5 Z M22 33 h15.5 v10.5 h-15.5 Z M53 33 h15.5 v10.5 h-15.5 Z M37.5 43.5 h15.5 v10.5 h-15.5 Z M68.5 43.5 h15.5 v10.5 h-15.5 Z' fill='%s' stroke='none'/>" % PANEL)
    add_icon('icon_ring', "<circle cx='48' cy='48' r='32' fill='none' stroke='white' stroke-width='14'/>")
    add_icon('icon_life_boat', "<path d='M10 56 H86 L76 76 H20 Z' fill='white'/><path d='M22 56 V44 Q22 34 34 34 H62 Q74 34 74 44 V56 Z' fill='white'/>")
    add_icon('icon_coffee', "<path d='M18 36 H68 V66 Q68 84 50 84 H36 Q18 84 18 66 Z' fill='white'/><path d='M68 44 Q86 44 86 56 Q86 68 68 66' fill='none' stroke='white' stroke-width='7'/>"
             "<path d='M34 10 Q28 20 36 28 M50 8 Q44 18 52 28' fill='none' stroke='white' stroke-width='5' stroke-linecap='round'/>")
    add_icon('icon_score', "<path d='%s' fill='white'/>" % star_path(48, 52, 40))
    add_icon('icon_warning', "<path d='M48 8 L90 84 H6 Z' fill='white'/><rect x='43' y='34' width='10' height='28' fill='%s' stroke='none'/><rect x='43' y='68' width='10' height='9' fill='%s' stroke='none'/>" % (PANEL, PANEL))


def icons():
    icons_common('icons', 128)


# ------------------------------------------------------------------ touch

def touch():
    add('touch', 'stick_base', 256, 256, "<circle cx='128' cy='128' r='120' fill='%s' fill-opacity='0.35' stroke='white' stroke-opacity='0.55' stroke-width='6'/>"
        "<path d='M128 22 L116 40 H140 Z M128 234 L116 216 H140 Z M22 128 L40 116 V140 Z M234 128 L216 116 V140 Z' fill='white' fill-opacity='0.6'/>" % PANEL)
    add('touch', 'stick_knob', 160, 160, "<circle cx='80' cy='80' r='70' fill='white' fill-opacity='0.55' stroke='white' stroke-width='6'/>"
        "<circle cx='80' cy='80' r='40' fill='none' stroke='%s' stroke-opacity='0.3' stroke-width='4'/>" % PANEL)
    for name, col, glyph in (
            ('button_fire', RED, "<circle cx='96' cy='96' r='30' fill='none' stroke='white' stroke-width='8'/><path d='M96 50 V74 M96 118 V142 M50 96 H74 M118 96 H142' stroke='white' stroke-width='8' stroke-linecap='round'/>"),
            ('button_missile', ORANGE, "<path d='M96 44 L110 68 V124 L122 142 H70 L82 124 V68 Z' fill='white'/>"),
            ('button_boost', AMBER, "<path d='M60 64 L96 96 L60 128 Z M96 64 L132 96 L96 128 Z' fill='white'/>"),
            ('button_action', NAVY, "<path d='M66 98 L88 120 L130 72' fill='none' stroke='white' stroke-width='14' stroke-linecap='round' stroke-linejoin='round'/>"),
            ('button_pause', PANEL, "<rect x='72' y='62' width='16' height='68' rx='4' fill='white'/><rect x='104' y='62' width='16' height='68' rx='4' fill='white'/>")):
        add('touch', name, 192, 192, "<circle cx='96' cy='96' r='88' fill='%s' fill-opacity='0.6' stroke='white' stroke-opacity='0.7' stroke-width='6'/>%s" % (col, glyph))
        add('touch', name + '_down', 192, 192, "<circle cx='96' cy='96' r='84' fill='%s' fill-opacity='0.9' stroke='%s' stroke-width='8'/>%s" % (col, AMBER, glyph))


# ------------------------------------------------------------------ glyphs

def keycap(label, w=96, size=40):
    return ("<rect x='3' y='3' width='%d' height='84' rx='14' fill='#2A3A4C'/>"
            "<rect x='3' y='3' width='%d' height='76' rx='14' fill='%s' stroke='#7A8EA3' stroke-width='3'/>"
            "<text x='%g' y='56' text-anchor='middle' font-size='%d' fill='%s' %s>%s</text>" % (w - 6, w - 6, WHITE, w / 2, size, PANEL, FONT, label))


def pad_button(label, col):
    return ("<circle cx='48' cy='48' r='42' fill='%s' stroke='%s' stroke-width='4'/>"
            "<text x='48' y='63' text-anchor='middle' font-size='44' fill='white' %s>%s</text>" % (col, PANEL, FONT, label))


def glyphs():
    add('glyphs', 'key', 96, 90, keycap(''), [24, 24, 24, 24])
    for k in 'WASDQERFCXZ':
        add('glyphs', 'key_' + k.lower(), 96, 90, keycap(k))
    for k in '1234':
        add('glyphs', 'key_' + k, 96, 90, keycap(k))
    for name, label, w, sz in (('key_space', 'SPACE', 224, 36), ('key_shift', 'SHIFT', 160, 34), ('key_ctrl', 'CTRL', 140, 34),
                               ('key_esc', 'ESC', 120, 34), ('key_enter', 'ENTER', 160, 34), ('key_tab', 'TAB', 120, 34),
                               ('key_p', 'P', 96, 40)):
        add('glyphs', name, w, 90, keycap(label, w, sz))
    arrows = {'up': 'M48 22 L70 54 H26 Z', 'down': 'M48 62 L70 30 H26 Z', 'left': 'M26 42 L58 20 V64 Z', 'right': 'M70 42 L38 20 V64 Z'}
    for n, d in arrows.items():
        add('glyphs', 'key_' + n, 96, 90, keycap('') + "<path d='%s' fill='%s'/>" % (d, PANEL))
    mouse = ("<rect x='14' y='6' width='68' height='108' rx='34' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
             "<path d='M48 6 V50 M14 50 H82' stroke='#7A8EA3' stroke-width='4'/>" % WHITE)
    add('glyphs', 'mouse', 96, 120, mouse + "<rect x='43' y='20' width='10' height='20' rx='5' fill='%s'/>" % PANEL)
    add('glyphs', 'mouse_left', 96, 120, mouse + "<path d='M48 8 V50 H16 V40 Q16 8 48 8 Z' fill='%s'/>" % AMBER)
    add('glyphs', 'mouse_right', 96, 120, mouse + "<path d='M48 8 V50 H80 V40 Q80 8 48 8 Z' fill='%s'/>" % AMBER)
    add('glyphs', 'mouse_move', 96, 120, mouse + "<path d='M48 64 V100 M30 82 H66' stroke='%s' stroke-width='6' stroke-linecap='round'/>" % AMBER)
    add('glyphs', 'mouse_wheel', 96, 120, mouse + "<rect x='41' y='16' width='14' height='28' rx='7' fill='%s'/>" % AMBER)
    for n, c in (('a', '#3E8E41'), ('b', RED), ('x', '#2F6DB5'), ('y', '#D9A400')):
        add('glyphs', 'pad_' + n, 96, 96, pad_button(n.upper(), c))
    for n, label in (('lb', 'LB'), ('rb', 'RB')):
        add('glyphs', 'pad_' + n, 128, 80, "<rect x='4' y='10' width='120' height='60' rx='24' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
            "<text x='64' y='54' text-anchor='middle' font-size='36' fill='white' %s>%s</text>" % (PANEL, FONT, label))
    for n, label in (('lt', 'LT'), ('rt', 'RT')):
        add('glyphs', 'pad_' + n, 96, 112, "<path d='M12 100 V40 Q12 8 48 8 Q84 8 84 40 V100 Z' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
            "<text x='48' y='76' text-anchor='middle' font-size='34' fill='white' %s>%s</text>" % (PANEL, FONT, label))
    for n, label in (('lstick', 'L'), ('rstick', 'R')):
        add('glyphs', 'pad_' + n, 112, 112, "<circle cx='56' cy='56' r='50' fill='%s' stroke='#7A8EA3' stroke-width='4'/><circle cx='56' cy='56' r='32' fill='#33475C'/>"
            "<text x='56' y='70' text-anchor='middle' font-size='38' fill='white' %s>%s</text>" % (PANEL, FONT, label))
    add('glyphs', 'pad_start', 112, 72, "<rect x='4' y='6' width='104' height='60' rx='30' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
        "<path d='M34 24 H78 M34 36 H78 M34 48 H78' stroke='white' stroke-width='6' stroke-linecap='round'/>" % PANEL)
    add('glyphs', 'pad_back', 112, 72, "<rect x='4' y='6' width='104' height='60' rx='30' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
        "<rect x='36' y='20' width='28' height='22' rx='3' fill='none' stroke='white' stroke-width='5'/><rect x='48' y='32' width='28' height='22' rx='3' fill='white'/>" % PANEL)
    # the button pictures that tutorial texts place inside sentences, under the names the text tags use
    add('glyphs', 'ControllerButtons_A_Button', 96, 96, pad_button('A', '#3E8E41'))
    add('glyphs', 'ControllerButtons_B_Button', 96, 96, pad_button('B', RED))
    add('glyphs', 'ControllerButtons_X_Button', 96, 96, pad_button('X', '#2F6DB5'))
    add('glyphs', 'ControllerButtons_Gamepad_Pause_Button', 112, 72, "<rect x='4' y='6' width='104' height='60' rx='30' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
        "<path d='M34 24 H78 M34 36 H78 M34 48 H78' stroke='white' stroke-width='6' stroke-linecap='round'/>" % PANEL)
    add('glyphs', 'ControllerButtons_Keyboard_Pause', 120, 90, keycap('ESC', 120, 34))
    add('glyphs', 'ControllerButtons_ATV_Remote_Pause', 96, 96, "<circle cx='48' cy='48' r='42' fill='%s' stroke='#7A8EA3' stroke-width='4'/>"
        "<path d='M30 30 L50 48 L30 66 Z' fill='white'/><rect x='56' y='32' width='6' height='32' fill='white'/><rect x='66' y='32' width='6' height='32' fill='white'/>" % PANEL)
    add('glyphs', 'pad_dpad', 112, 112, "<path d='M40 6 H72 V40 H106 V72 H72 V106 H40 V72 H6 V40 H40 Z' fill='%s' stroke='#7A8EA3' stroke-width='4'/>" % PANEL)
    # control diagrams: a pad and a keyboard with the game's controls marked in amber
    pad = ("<path d='M120 70 H392 Q470 70 490 170 L510 300 Q520 360 470 360 Q440 360 400 300 L370 260 H142 L112 300 Q72 360 42 360 Q-8 360 2 300 L22 170 Q42 70 120 70 Z' fill='%s' stroke='#7A8EA3' stroke-width='6'/>"
           "<circle cx='150' cy='170' r='46' fill='#33475C' stroke='%s' stroke-width='8'/><circle cx='330' cy='240' r='46' fill='#33475C' stroke='%s' stroke-width='8'/>"
           "<circle cx='400' cy='130' r='20' fill='#D9A400'/><circle cx='440' cy='170' r='20' fill='%s'/><circle cx='360' cy='170' r='20' fill='#2F6DB5'/><circle cx='400' cy='210' r='20' fill='#3E8E41'/>"
           "<path d='M180 230 h24 v-24 h24 v24 h24 v24 h-24 v24 h-24 v-24 h-24 Z' fill='#33475C'/>"
           "<rect x='90' y='40' width='90' height='26' rx='12' fill='%s'/><rect x='332' y='40' width='90' height='26' rx='12' fill='%s'/>"
           % (PANEL, AMBER, AMBER, RED, AMBER, AMBER))
    add('glyphs', 'controls_pad', 512, 384, pad)
    kb = "<rect x='4' y='4' width='504' height='248' rx='24' fill='%s' stroke='#7A8EA3' stroke-width='6'/>" % PANEL
    keys = {(1, 1): 'Q', (2, 1): 'W', (3, 1): 'E', (1.3, 2): 'A', (2.3, 2): 'S', (3.3, 2): 'D', (0.2, 3): 'SHIFT'}
    for (x, y), t in keys.items():
        hl = t in ('W', 'A', 'S', 'D', 'SHIFT')
        w = 110 if t == 'SHIFT' else 62
        kb += "<rect x='%g' y='%g' width='%d' height='62' rx='10' fill='%s'/><text x='%g' y='%g' text-anchor='middle' font-size='28' fill='%s' %s>%s</text>" % (
            20 + x * 70, 20 + (y - 1) * 72, w, AMBER if hl else WHITE, 20 + x * 70 + w / 2, 62 + (y - 1) * 72, PANEL, FONT, t)
    kb += "<rect x='150' y='180' width='220' height='56' rx='10' fill='%s'/><text x='260' y='218' text-anchor='middle' font-size='28' fill='%s' %s>SPACE</text>" % (AMBER, PANEL, FONT)
    kb += "<rect x='400' y='40' width='88' height='150' rx='44' fill='%s'/><path d='M444 40 V110 M400 110 H488' stroke='%s' stroke-width='4'/><path d='M444 42 V110 H402 V90 Q402 42 444 42 Z' fill='%s'/>" % (WHITE, PANEL, AMBER)
    add('glyphs', 'controls_keyboard', 512, 256, kb)


# ------------------------------------------------------------------ map

def sea_chart():
    """The progress map: a sea chart with a coastline, soundings, a grid and a compass rose."""
    w, h = 2048, 1024
    body = ("<defs><radialGradient id='sea' cx='50%%' cy='55%%' r='75%%'><stop offset='0%%' stop-color='#1A5A73'/><stop offset='100%%' stop-color='%s'/></radialGradient>"
            "<pattern id='grid' width='128' height='128' patternUnits='userSpaceOnUse'><path d='M128 0 H0 V128' fill='none' stroke='%s' stroke-opacity='0.18' stroke-width='2'/></pattern></defs>"
            "<rect width='%d' height='%d' fill='url(#sea)'/><rect width='%d' height='%d' fill='url(#grid)'/>" % (DEEP, ICE, w, h, w, h))
    # a ragged northern coast with fjords cut into it, and islands; shallows as soft bands round the land
    import random
    r = random.Random(9)
    pts = []
    x = 0.0
    while x < w:
        y = 200 + r.uniform(-40, 40)
        pts.append((x, y))
        if r.random() < 0.22 and 80 < x < w - 120:       # a fjord: in, along, and out again
            depth = r.uniform(60, 150)
            turn = r.uniform(-30, 30)
            pts += [(x + 14, y - depth * 0.5), (x + 20 + turn, y - depth), (x + 38 + turn, y - depth * 0.95),
                    (x + 44, y - depth * 0.4)]
            x += 60
        x += r.uniform(30, 70)
    pts.append((w, 210))
    coast = 'M0 0 ' + ' '.join('L%.0f %.0f' % p for p in pts) + ' L%d 0 Z' % w
    land = "<path d='%s' fill='#C9D6DF' stroke='#2B3A48' stroke-width='4' stroke-linejoin='round'/>" % coast
    body += "<path d='%s' fill='none' stroke='%s' stroke-opacity='0.12' stroke-width='110' stroke-linejoin='round'/>" % (coast, ICE)
    body += "<path d='%s' fill='none' stroke='%s' stroke-opacity='0.22' stroke-width='50' stroke-linejoin='round'/>" % (coast, ICE)
    islands = []
    for cx, cy, rad in ((380, 640, 70), (1150, 900, 80), (1700, 560, 55), (760, 880, 40), (1570, 400, 35), (560, 420, 28)):
        n = 11
        ring = []
        for k in range(n):
            a = 2 * math.pi * k / n
            rr = rad * r.uniform(0.6, 1.15)
            ring.append((cx + math.cos(a) * rr * 1.5, cy + math.sin(a) * rr * 0.8))
        d = 'M' + ' L'.join('%.0f %.0f' % q for q in ring) + ' Z'
        islands.append((cx, cy, rad))
        body += "<path d='%s' fill='none' stroke='%s' stroke-opacity='0.12' stroke-width='90' stroke-linejoin='round'/>" % (d, ICE)
        body += "<path d='%s' fill='none' stroke='%s' stroke-opacity='0.22' stroke-width='40' stroke-linejoin='round'/>" % (d, ICE)
        land += "<path d='%s' fill='#C9D6DF' stroke='#2B3A48' stroke-width='4' stroke-linejoin='round'/>" % d
        land += "<path d='M%.0f %.0f l10 -22 l10 22 Z' fill='#8C9BA7'/>" % (cx - 10, cy + 4)   # a peak mark
    body += land
    # a lighthouse mark and dashed shipping lanes
    body += "<path d='M240 900 C600 700 900 520 1300 560 S1800 700 2000 480' fill='none' stroke='%s' stroke-opacity='0.35' stroke-width='4' stroke-dasharray='18 14'/>" % WHITE
    body += "<circle cx='1560' cy='350' r='9' fill='%s'/><circle cx='1560' cy='350' r='22' fill='none' stroke='%s' stroke-width='3' stroke-opacity='0.7'/>" % (AMBER, AMBER)
    # soundings: small depth figures, on open water only, and never under a waypoint's disc, name
    # and stars or the chart's title, whose places the level selection screen sets
    # (content/templates/Menus/SelectLevelScreen.yaml): the same chart units, x right and y up
    # from the middle, and each with its name above the disc or (True) below it
    waypoints = ((-660, -250, False), (-410, -250, False), (-170, -170, False), (60, -90, True),
                 (50, 100, False), (310, -130, True), (330, 100, False), (551, -40, True),
                 (720, 0, False))

    def kept_clear(x, y):
        ux, uy = x * 1680 / w - 840, 420 - y * 840 / h
        for wx, wy, below in waypoints:
            low, high = (wy - 130, wy + 120) if below else (wy - 120, wy + 130)
            if abs(ux - wx) < 185 and low < uy < high:
                return True
        return ux < -80 and uy < -355          # the chart's title
    r = random.Random(4)
    figures = 0
    placed = []
    for _ in range(600):
        if figures == 60:
            break
        x, y = r.randint(60, 1990), r.randint(330, 990)
        if any(math.hypot((x - cx) / 1.5, y - cy) < rad + 50 for cx, cy, rad in islands) or (x > 1720 and y > 720):
            continue
        if kept_clear(x, y) or kept_clear(x + 40, y) or kept_clear(x, y - 18):
            continue
        if any(abs(x - fx) < 80 and abs(y - fy) < 40 for fx, fy in placed):   # one figure a spot
            continue
        placed.append((x, y))
        figures += 1
        body += "<text x='%d' y='%d' font-size='22' fill='%s' fill-opacity='0.45' font-family='Roboto Condensed' font-style='italic'>%d</text>" % (x, y, ICE, r.randint(8, 240))
    # compass rose
    cx, cy = 1860, 860
    body += "<circle cx='%d' cy='%d' r='110' fill='none' stroke='%s' stroke-opacity='0.6' stroke-width='3'/>" % (cx, cy, WHITE)
    body += "<circle cx='%d' cy='%d' r='96' fill='none' stroke='%s' stroke-opacity='0.4' stroke-width='2' stroke-dasharray='4 8'/>" % (cx, cy, WHITE)
    for a, L in ((0, 120), (90, 90), (180, 90), (270, 90), (45, 60), (135, 60), (225, 60), (315, 60)):
        body += "<path d='M%d %d L%d %d L%d %d L%d %d Z' fill='%s' transform='rotate(%d %d %d)'/>" % (
            cx, cy - L, cx + 14, cy, cx, cy + 10, cx - 14, cy, AMBER if a == 0 else WHITE, a, cx, cy)
    body += "<text x='%d' y='%d' text-anchor='middle' font-size='40' fill='%s' %s>N</text>" % (cx, cy - 128, AMBER, FONT)
    # The chart's title is the menu's own label, in the player's language, in the bottom left corner.
    add('map', 'sea_chart', w, h, body)
    for name, fill, stroke in (('level_unlocked', NAVY, AMBER), ('level_locked', '#3A4552', '#7A8794'),
                               ('level_focus', AMBER, WHITE), ('level_completed', '#2F7D4F', AMBER)):
        add('map', name, 128, 128, "<circle cx='64' cy='64' r='52' fill='%s' stroke='%s' stroke-width='8'/>"
            "<circle cx='64' cy='64' r='60' fill='none' stroke='%s' stroke-opacity='0.35' stroke-width='4'/>" % (fill, stroke, PANEL))
    # A padlock for a level still to be opened: white on the grey disc, with a dark rim so that
    # it reads on the amber focus ring and on the sea alike.
    add('map', 'lock', 128, 128,
        "<path d='M40 60 V42 A24 24 0 0 1 88 42 V60' fill='none' stroke='%s' stroke-width='22' stroke-linecap='round'/>"
        "<path d='M40 60 V42 A24 24 0 0 1 88 42 V60' fill='none' stroke='%s' stroke-width='11' stroke-linecap='round'/>"
        "<rect x='22' y='54' width='84' height='64' rx='12' fill='%s' stroke='%s' stroke-width='6'/>"
        "<circle cx='64' cy='80' r='9' fill='%s'/><rect x='60' y='82' width='8' height='20' rx='3' fill='%s'/>"
        % (PANEL, WHITE, WHITE, PANEL, PANEL, PANEL))
    # The ring round the waypoint in focus when its level is locked: the focus shows by its shape
    # as well as by its colour.
    add('map', 'level_ring', 128, 128,
        "<circle cx='64' cy='64' r='56' fill='none' stroke='%s' stroke-width='12'/>"
        "<circle cx='64' cy='64' r='62' fill='none' stroke='%s' stroke-opacity='0.5' stroke-width='3'/>" % (AMBER, PANEL))
    add('map', 'level_side', 128, 128, "<path d='M64 8 L120 64 L64 120 L8 64 Z' fill='%s' stroke='%s' stroke-width='8' stroke-linejoin='round'/>" % (NAVY, ICE))
    add('map', 'path_on', 64, 24, "<rect x='0' y='8' width='64' height='8' rx='4' fill='%s'/>" % AMBER, [8, 0, 8, 0])
    add('map', 'path_off', 64, 24, "<path d='M4 12 H60' stroke='%s' stroke-opacity='0.6' stroke-width='6' stroke-dasharray='10 8' stroke-linecap='round'/>" % WHITE, [8, 0, 8, 0])
    add('map', 'ship_marker', 96, 96, "<path d='M48 8 L70 40 V84 H26 V40 Z' fill='%s' stroke='%s' stroke-width='5' stroke-linejoin='round'/>" % (ORANGE, WHITE))


# ------------------------------------------------------------------ achievements

def medal(body, ring=AMBER, fill=NAVY):
    return ("<circle cx='128' cy='128' r='118' fill='%s'/><circle cx='128' cy='128' r='106' fill='%s'/>"
            "<circle cx='128' cy='128' r='94' fill='none' stroke='white' stroke-opacity='0.25' stroke-width='4'/>%s" % (ring, fill, body))


def achievements():
    add('achievements', 'earnedwings', 256, 256, medal(
        "<path d='M128 110 Q80 96 30 104 Q60 120 70 126 Q40 128 44 136 Q84 140 112 136 Z' fill='white'/>"
        "<path d='M128 110 Q176 96 226 104 Q196 120 186 126 Q216 128 212 136 Q172 140 144 136 Z' fill='white'/>"
        "<circle cx='128' cy='126' r='20' fill='%s'/><path d='%s' fill='%s'/>" % (ORANGE, star_path(128, 127, 13), WHITE, )))
    add('achievements', 'icebreaker', 256, 256, medal(
        "<path d='M56 170 L96 84 L124 118 L148 70 L200 170 Z' fill='white'/><path d='M60 178 H196 L176 200 H80 Z' fill='%s'/>"
        "<path d='M140 74 L118 128 L140 140 L120 176' fill='none' stroke='%s' stroke-width='8' stroke-linejoin='round'/>" % (ICE, NAVY)))
    add('achievements', 'captainscoffee', 256, 256, medal(
        "<path d='M70 104 H166 V160 Q166 196 130 196 H106 Q70 196 70 160 Z' fill='white'/>"
        "<path d='M166 120 Q200 120 200 142 Q200 166 166 162' fill='none' stroke='white' stroke-width='12'/>"
        "<path d='M98 56 Q86 74 102 90 M128 50 Q116 70 132 90' fill='none' stroke='white' stroke-width='8' stroke-linecap='round'/>"
        "<path d='M92 130 H144' stroke='%s' stroke-width='8'/>" % AMBER))
    add('achievements', 'roundhouse', 256, 256, medal(
        "<path d='M196 128 A68 68 0 1 1 160 68' fill='none' stroke='white' stroke-width='16' stroke-linecap='round'/>"
        "<path d='M150 40 L186 66 L148 90 Z' fill='white'/><circle cx='128' cy='128' r='22' fill='%s'/>" % ORANGE))
    add('achievements', 'keepout', 256, 256, medal(
        "<path d='M128 48 L198 74 V128 Q198 184 128 214 Q58 184 58 128 V74 Z' fill='white'/>"
        "<circle cx='128' cy='130' r='40' fill='none' stroke='%s' stroke-width='14'/><path d='M100 158 L156 102' stroke='%s' stroke-width='14'/>" % (RED, RED)))
    add('achievements', 'race', 256, 256, medal(
        "<path d='M80 48 V214' stroke='white' stroke-width='12'/><rect x='86' y='56' width='104' height='72' fill='white'/>"
        "<path d='M86 56 h26 v18 h-26 Z M138 56 h26 v18 h-26 Z M112 74 h26 v18 h-26 Z M164 74 h26 v18 h-26 Z M86 92 h26 v18 h-26 Z M138 92 h26 v18 h-26 Z M112 110 h26 v18 h-26 Z M164 110 h26 v18 h-26 Z' fill='%s'/>" % PANEL))
    for name, extra in (('tarrowcut', 'M60 190 L110 120 L140 160 L196 80'), ('lighthouserun', None)):
        if extra:
            add('achievements', name, 256, 256, medal("<path d='%s' fill='none' stroke='white' stroke-width='14' stroke-linecap='round' stroke-linejoin='round'/>"
                                                      "<path d='M196 80 L170 84 L192 104 Z' fill='white'/><circle cx='60' cy='190' r='12' fill='%s'/>" % (extra, AMBER)))
        else:
            add('achievements', name, 256, 256, medal(
                "<path d='M112 206 L118 100 H138 L144 206 Z' fill='white'/><path d='M114 130 H142 M116 166 H140' stroke='%s' stroke-width='12'/>"
                "<rect x='110' y='78' width='36' height='24' fill='%s'/><path d='M104 78 L128 58 L152 78 Z' fill='%s'/>"
                "<path d='M146 86 L214 64 V110 Z M110 86 L42 64 V110 Z' fill='%s' fill-opacity='0.5'/>" % (RED, AMBER, RED, AMBER)))
    add('achievements', 'unearned', 256, 256, "<circle cx='128' cy='128' r='118' fill='#3A4552'/><circle cx='128' cy='128' r='106' fill='%s'/>"
        "<text x='128' y='160' text-anchor='middle' font-size='110' fill='#7A8794' %s>?</text>" % (PANEL, FONT))


# ------------------------------------------------------------------ logo

def heli_silhouette(col):
    return ("<g fill='%s'><path d='M40 60 Q40 36 70 34 L120 34 Q134 34 140 44 L210 50 L232 30 L240 30 L232 58 L140 64 Q132 78 104 78 L62 78 Q40 78 40 60 Z'/>"
            "<rect x='20' y='20' width='170' height='6' rx='3'/><rect x='96' y='24' width='8' height='12'/>"
            "<rect x='50' y='88' width='80' height='5' rx='2'/><rect x='62' y='76' width='5' height='14'/><rect x='110' y='76' width='5' height='14'/></g>" % col)


def logo():
    w, h = 1600, 520
    body = ("<defs><linearGradient id='t' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='white'/><stop offset='1' stop-color='#CFE9F2'/></linearGradient></defs>"
            "<g transform='translate(560 20) scale(2.1)'>%s</g>" % heli_silhouette(ORANGE))
    body += ("<text x='800' y='370' text-anchor='middle' font-size='210' textLength='1500' lengthAdjust='spacingAndGlyphs' fill='url(#t)' stroke='%s' stroke-width='10' paint-order='stroke' %s>KESTLE VANTORR</text>"
             % (PANEL, FONT))
    body += "<rect x='330' y='410' width='940' height='10' rx='5' fill='%s'/>" % AMBER
    # The tag line below the rule is a label of the screens, in the player's language.
    add('logo', 'logo', w, h, body)
    icon = ("<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#2B6C8C'/><stop offset='0.62' stop-color='#7FC8DA'/>"
            "<stop offset='0.62' stop-color='%s'/><stop offset='1' stop-color='%s'/></linearGradient></defs>"
            "<rect x='8' y='8' width='240' height='240' rx='48' fill='url(#s)' stroke='%s' stroke-width='8'/>"
            "<path d='M8 160 L60 112 L90 136 L130 96 L180 150 L210 128 L248 160 Z' fill='white' fill-opacity='0.85'/>"
            "<g transform='translate(8 60) scale(0.98)'>%s</g>" % (DEEP, '#0B2A3E', PANEL, heli_silhouette(ORANGE)))
    add('logo', 'icon', 256, 256, icon)
    add('logo', 'splash_studio', 512, 128, "<text x='256' y='84' text-anchor='middle' font-size='64' textLength='480' lengthAdjust='spacingAndGlyphs' fill='%s' %s>VANTORR WORKS</text>" % (WHITE, FONT))


def main():
    for f in (frames, hud, icons, touch, glyphs, sea_chart, achievements, logo):
        f()
    borders = {}
    for atlas, sprites in SPRITES.items():
        d = os.path.join(HERE, atlas)
        os.makedirs(d, exist_ok=True)
        for name, (text, border) in sprites.items():
            with open(os.path.join(d, name + '.svg'), 'w') as fh:
                fh.write(text)
            if border:
                borders.setdefault(atlas, {})[name] = border
    with open(os.path.join(HERE, 'borders.json'), 'w') as fh:
        json.dump({a: borders.get(a, {}) for a in SPRITES}, fh, indent=1, sort_keys=True)


main()
