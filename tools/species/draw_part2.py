#!/usr/bin/env python3
"""Draws the species plates fisch23 to fisch44 as SVG.

Run from the repository root:
    python3 tools/species/draw_part2.py            all plates of this half
    python3 tools/species/draw_part2.py fisch34    one plate
then render the pictures with tools/species/render.sh fischNN.

Each animal is drawn in its own units (snout at the left, about 100 units
long, y downwards) and the plate maps it to pixels so that it fills 88 % of
the picture width and sits centred in the height. The written SVG files use
pixel coordinates and are the committed source of the pictures.
"""
import math
import os
import random
import sys

import scales

HERE = os.path.dirname(os.path.abspath(__file__))


def sizes():
    out = {}
    with open(os.path.join(HERE, "sizes.txt")) as f:
        for line in f:
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            out[parts[0]] = (int(parts[1]), int(parts[2]))
    return out


# ---------------------------------------------------------------- colours

def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def shade(h, f):
    """f < 1 darkens towards black, f > 1 lightens towards white."""
    c = rgb(h)
    if f <= 1:
        return hexc(v * f for v in c)
    t = f - 1
    return hexc(v + (255 - v) * t for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(x + (y - x) * t for x, y in zip(ca, cb))


# ---------------------------------------------------------------- geometry

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def bezier_segments(pts, closed=False):
    """Catmull-Rom through pts, as cubic Bezier segments (p0, c1, c2, p1)."""
    n = len(pts)
    segs = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[(i + 1) % n] if closed else pts[i + 1]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((p1, c1, c2, p2))
    return segs


def sample(pts, count, closed=False):
    """count points spread evenly by arc length along the smooth curve."""
    dense = []
    for p0, c1, c2, p1 in bezier_segments(pts, closed):
        for k in range(24):
            t = k / 24
            a = (1 - t) ** 3
            b = 3 * (1 - t) ** 2 * t
            c = 3 * (1 - t) * t * t
            d = t ** 3
            dense.append((a * p0[0] + b * c1[0] + c * c2[0] + d * p1[0],
                          a * p0[1] + b * c1[1] + c * c2[1] + d * p1[1]))
    dense.append(pts[0] if closed else pts[-1])
    acc = [0.0]
    for a, b in zip(dense, dense[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    total = acc[-1]
    out = []
    j = 0
    for i in range(count):
        s = total * (i / (count - 1) if count > 1 else 0.5)
        while j < len(acc) - 2 and acc[j + 1] < s:
            j += 1
        span = acc[j + 1] - acc[j] or 1
        out.append(lerp(dense[j], dense[j + 1], (s - acc[j]) / span))
    return out


def fmt(v):
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else s.rstrip("0").rstrip(".")


def P(p):
    return fmt(p[0]) + "," + fmt(p[1])


# ---------------------------------------------------------------- plate

class Plate:
    """Collects one picture in four layers: fins behind the body, the body,
    drawings clipped to the body, and everything in front of it."""

    def __init__(self, name, width, height, scale=None, offset=(0, 0)):
        self.name, self.W, self.H = name, width, height
        self.s = scale or 1.0
        self.ox, self.oy = offset
        self.measuring = scale is None
        self.seen = []
        self.defs, self.back, self.body, self.clip, self.front = [], [], [], [], []
        self.ids = 0
        self.body_path = None
        self.body_edge = ""
        self.warp = None            # optional bend of the animal's axis
        self.gill = None            # the gill cover line; scales begin behind it

    # mapping from the animal's units to pixels
    def m(self, p):
        if self.warp:
            p = self.warp(p)
        if self.measuring:
            self.seen.append(p)
        return (self.ox + p[0] * self.s, self.oy + p[1] * self.s)

    def ms(self, pts):
        return [self.m(p) for p in pts]

    def px(self, length):
        return length * self.s

    def uid(self, stem):
        self.ids += 1
        return "%s%d" % (stem, self.ids)

    def curve(self, pts, closed=False):
        q = self.ms(pts)
        d = "M" + P(q[0])
        for _, c1, c2, p1 in bezier_segments(q, closed):
            d += " C" + P(c1) + " " + P(c2) + " " + P(p1)
        return d + (" Z" if closed else "")

    def poly(self, pts, closed=False):
        q = self.ms(pts)
        return "M" + " L".join(P(p) for p in q) + (" Z" if closed else "")

    def gradient(self, stops, y0, y1, x0=None, x1=None):
        gid = self.uid("g")
        a, b = self.m((x0 or 0, y0)), self.m((x1 or 0, y1))
        xa, xb = (a[0], b[0]) if x0 is not None else (0, 0)
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, "" if len(st) < 3 else ' stop-opacity="%s"' % st[2])
            for st in stops for o, c in [st[:2]])
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" '
            'x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, fmt(xa), fmt(a[1]), fmt(xb), fmt(b[1]), s))
        return "url(#%s)" % gid

    # ---- body
    def outline(self, top, bottom, stops, stroke, width=1.2):
        """top and bottom run from the snout to the end of the tail root."""
        pts = list(reversed(top)) + bottom[1:]
        edge = self.curve(pts)
        d = edge + " L" + P(self.m(top[-1])) + " Z"
        self.body_path = d
        ys = [p[1] for p in top + bottom]
        fill = self.gradient(stops, min(ys), max(ys))
        cid = "clipbody"
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        # the tail root is left without an outline so that the tail fin
        # grows out of the body
        self.body.append('<path d="%s" fill="%s"/>' % (d, fill))
        self.body_edge = '<path d="%s" fill="none" stroke="%s" stroke-width="%s" ' \
                         'stroke-linejoin="round"/>' % (edge, stroke, fmt(width))

    def scales(self, size, color="#20303a", opacity=0.22, width=0.7):
        """Scales size units long over the body behind the gill cover."""
        if self.measuring:
            return
        pid = self.uid("sc")
        self.defs.append(scales.pattern(pid, self.px(size), color, opacity, width))

        def behind_gill():
            # laid out when the picture is written: the gill cover is drawn
            # after the scales are asked for
            if not self.gill:
                return scales.layer(pid, self.W, self.H)
            cid = self.uid("gl")
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>'
                             % (cid, self.poly(scales.behind_gill(self.gill, 100), True)))
            return scales.layer(pid, self.W, self.H, cid)
        self.clip.append(behind_gill)

    def onbody(self, svg):
        self.clip.append(svg)

    # ---- parts
    def fin(self, layer, base0, base1, edge, rays, fill, stroke=None, opacity=0.85,
            ray=None, ray_width=0.6, corners=(), bands=()):
        """A soft fin: base0 and base1 on the body, edge the outer margin
        from front to back; rays run from the base to the margin. bands are
        lines drawn on the fin and kept inside it: (points, colour, width,
        opacity, dash)."""
        plain = fill.startswith("#")
        ray = ray or (shade(fill, 0.6) if plain else "#555555")
        stroke = stroke or (shade(fill, 0.7) if plain else ray)
        pts = [base0] + list(edge) + [base1]
        d = self.curve(pts, closed=False) + " Z"
        g = ['<g opacity="%s">' % fmt(opacity),
             '<path d="%s" fill="%s" stroke="%s" stroke-width="0.9" stroke-linejoin="round"/>'
             % (d, fill, stroke)]
        if rays:
            tips = sample(list(edge), rays)
            bases = [lerp(base0, base1, (i + 0.5) / rays) for i in range(rays)]
            rd = ""
            for b, t in zip(bases, tips):
                t2 = lerp(b, t, 0.97)
                rd += "M" + P(self.m(b)) + " L" + P(self.m(t2)) + " "
            g.append('<path d="%s" stroke="%s" stroke-width="%s" fill="none" '
                     'stroke-linecap="round"/>' % (rd, ray, fmt(ray_width)))
        if bands:
            cid = self.uid("fin")
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            g.append('<g clip-path="url(#%s)">' % cid)
            for pts_, colour, width, op, dash in bands:
                g.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s" '
                         'stroke-linecap="round" stroke-dasharray="%s"/>'
                         % (self.curve(pts_), colour, fmt(width), fmt(op), dash))
            g.append("</g>")
        g.append("</g>")
        getattr(self, layer).append("".join(g))

    def spiny(self, layer, base0, base1, tips, fill, spine, opacity=0.85, dip=0.4,
              width=1.1, membrane=None, blotch=None):
        """A spiny fin: one spine from the base to each tip, the membrane
        cut in between; blotch (centre, rx, ry, colour) is a mark on the
        membrane, kept inside it."""
        n = len(tips)
        bases = [lerp(base0, base1, i / (n - 1) * 0.96 + 0.02) for i in range(n)]
        outline = [base0]
        for i, t in enumerate(tips):
            outline.append(t)
            if i < n - 1:
                mid = lerp(t, tips[i + 1], 0.5)
                bm = lerp(bases[i], bases[i + 1], 0.5)
                outline.append(lerp(mid, bm, dip))
        outline.append(base1)
        d = self.poly(outline, closed=True)
        sd = "".join("M%s L%s " % (P(self.m(b)), P(self.m(t))) for b, t in zip(bases, tips))
        mark = ""
        if blotch:
            c, rx, ry, colour = blotch
            cid = self.uid("fin")
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            q = self.m(c)
            mark = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" clip-path="url(#%s)"/>'
                    % (fmt(q[0]), fmt(q[1]), fmt(self.px(rx)), fmt(self.px(ry)), colour, cid))
        getattr(self, layer).append(
            '<g opacity="%s"><path d="%s" fill="%s" stroke="%s" stroke-width="0.7" '
            'stroke-linejoin="round"/>%s<path d="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" fill="none"/></g>'
            % (fmt(opacity), d, fill, membrane or shade(fill, 0.75), mark, sd, spine,
               fmt(width)))

    def line(self, layer, pts, color, width, opacity=1, dash=None, cap="round", closed=False):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        getattr(self, layer).append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s" '
            'stroke-linecap="%s" stroke-linejoin="round"%s/>'
            % (self.curve(pts, closed), color, fmt(width), fmt(opacity), cap, extra))

    def shape(self, layer, pts, fill, opacity=1, stroke=None, width=0.8, smooth=True):
        d = self.curve(pts, closed=True) if smooth else self.poly(pts, closed=True)
        st = ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width)) if stroke else ""
        getattr(self, layer).append('<path d="%s" fill="%s" opacity="%s"%s/>'
                                    % (d, fill, fmt(opacity), st))

    def ellipse(self, layer, c, rx, ry, fill, opacity=1, rot=0, stroke=None, width=0.8):
        q = self.m(c)
        st = ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width)) if stroke else ""
        tr = ' transform="rotate(%s %s)"' % (fmt(rot), P(q).replace(",", " ")) if rot else ""
        getattr(self, layer).append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"%s%s/>'
            % (fmt(q[0]), fmt(q[1]), fmt(self.px(rx)), fmt(self.px(ry)), fill, fmt(opacity), st, tr))

    def eye(self, c, r, iris, ring=None, pupil=0.5, glassy=False):
        q = self.m(c)
        if self.measuring:
            self.m((c[0] - r, c[1] - r))
            self.m((c[0] + r, c[1] + r))
            return
        R = self.px(r)
        gid = self.uid("ir")
        ring = ring or shade(iris, 0.55)
        inner = shade(iris, 1.35)
        self.defs.append('<radialGradient id="%s" cx="0.45" cy="0.4" r="0.65">'
                         '<stop offset="0" stop-color="%s"/><stop offset="0.75" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, inner, iris, ring))
        out = ['<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="0.9"/>'
               % (fmt(q[0]), fmt(q[1]), fmt(R * 1.12), shade(ring, 1.15), shade(ring, 0.7)),
               '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (fmt(q[0]), fmt(q[1]), fmt(R), gid)]
        pr = R * pupil
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                   % (fmt(q[0]), fmt(q[1]), fmt(pr), "#1a1d22" if not glassy else "#262c33"))
        if glassy:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#dfe8ec" opacity="0.35"/>'
                       % (fmt(q[0]), fmt(q[1]), fmt(R)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.95"/>'
                   % (fmt(q[0] - pr * 0.38), fmt(q[1] - pr * 0.42), fmt(max(0.9, pr * 0.3))))
        self.front.append("".join(out))

    # ---- output
    def svg(self):
        bg = ('<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
              '<stop offset="0" stop-color="#fbfcfd"/><stop offset="1" stop-color="#eef3f6"/>'
              '</linearGradient>')
        # layers laid out only now may add definitions of their own
        clip = [c() if callable(c) else c for c in self.clip]
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.W, self.H, self.W, self.H),
               "<defs>", bg] + ["  " + d for d in self.defs] + ["</defs>",
               '<rect width="%d" height="%d" fill="url(#bg)"/>' % (self.W, self.H),
               "<!-- fins behind the body -->"] + self.back + ["<!-- body -->"] + self.body
        if clip:
            out += ['<g clip-path="url(#clipbody)">'] + ["  " + c for c in clip] + ["</g>"]
        out += [self.body_edge]
        out += ["<!-- head, paired fins and markings in front -->"] + self.front + ["</svg>"]
        return "\n".join(out) + "\n"


def build(name, draw, fill=0.88, vfill=0.9):
    W, H = sizes()[name]
    probe = Plate(name, W, H)
    draw(probe)
    xs = [p[0] for p in probe.seen]
    ys = [p[1] for p in probe.seen]
    s = fill * W / (max(xs) - min(xs))
    s = min(s, vfill * H / (max(ys) - min(ys)))
    ox = W / 2 - s * (max(xs) + min(xs)) / 2
    oy = H / 2 - s * (max(ys) + min(ys)) / 2
    plate = Plate(name, W, H, s, (ox, oy))
    draw(plate)
    with open(os.path.join(HERE, "svg", name + ".svg"), "w") as f:
        f.write(plate.svg())


PLATES = {}


def plate(name, **kw):
    def reg(fn):
        PLATES[name] = (fn, kw)
        return fn
    return reg


# ---------------------------------------------------------------- the plates

def tips_along(base0, base1, heights, lean=0.0, up=True):
    """Spine tips standing on the line base0..base1 (heights in units)."""
    n = len(heights)
    out = []
    for i, h in enumerate(heights):
        b = lerp(base0, base1, i / (n - 1) * 0.96 + 0.02)
        out.append((b[0] + lean * h, b[1] - h if up else b[1] + h))
    return out


def gill_cover(p, pts, color, width=1.1):
    p.gill = pts
    p.line("front", pts, color, width, opacity=0.8)


def lateral_line(p, pts, color, width=0.9, opacity=0.7, dash=None):
    p.line("clip", pts, color, width, opacity=opacity, dash=dash)


@plate("fisch34")
def flussbarsch(p):
    top = [(0, 0), (2.5, -4.5), (8, -10), (16, -15.5), (26, -19), (38, -19.5),
           (50, -17.5), (62, -12.5), (72, -8.2), (80, -6.6)]
    bot = [(0, 0), (1.5, 3.5), (7, 8), (16, 11.5), (28, 14), (42, 14),
           (54, 11.8), (64, 8.5), (73, 6.2), (80, 5.6)]
    # fins behind the body
    p.fin("back", (79, -6.8), (79, 5.8),
          [(84, -9.5), (91, -13.5), (98, -16), (95.5, -6), (94, -0.5), (95.5, 5),
           (98, 14.5), (90, 12), (84, 9)], 18, "#cf6a3c", opacity=0.88, ray="#8a3a1c")
    sp = tips_along((22, -18), (47, -18.6), [6, 11, 13.5, 14, 13.5, 13, 12.5, 12, 11.5,
                                             11, 10.5, 10, 9, 7.5], lean=0.25)
    # the black blotch lies in the membrane between the last spines
    p.spiny("back", (21, -17), (48.5, -17.2), sp, "#9aa06a", "#3b3f22", opacity=0.9,
            blotch=((44.5, -25.5), 5.2, 8, "#111111"))

    p.fin("back", (49.5, -17.5), (66, -11.5),
          [(51, -27.5), (55, -28), (60, -24.5), (64.5, -17.5), (67, -13)], 14, "#a2a36a",
          opacity=0.85, ray="#56582f")
    p.fin("back", (59, 11.5), (68, 8.2),
          [(60, 19), (62.5, 21.5), (66.5, 18.5), (69, 12)], 9, "#e0683a", opacity=0.88,
          ray="#9b3b1c")
    # body
    p.outline(top, bot, [(0, "#3b4a22"), (0.3, "#6f7f35"), (0.62, "#b8bf6a"),
                         (0.82, "#e9e6c6"), (1, "#f6f1dc")], "#39431f", 1.2)
    p.scales(2.6, color="#2a3312", opacity=0.28)
    for x, w, h in ((19, 3, 26), (27, 4.5, 30), (36, 4.5, 30), (45, 4.5, 29), (54, 4, 25),
                    (62, 3.5, 20), (70, 3, 15)):
        p.shape("clip", [(x - w / 2, -22), (x + w / 2, -22), (x + w * 0.35, -22 + h * 0.7),
                         (x + 0.3, -22 + h), (x - w * 0.35, -22 + h * 0.7)],
                "#1f2a12", opacity=0.55)
    lateral_line(p, [(18, -11), (30, -14.5), (45, -14), (60, -9.5), (72, -4.5), (80, -1.5)],
                 "#2e3a18", 0.9, 0.55)
    p.shape("clip", [(0, -1), (6, 3), (14, 8), (22, 11), (12, 14), (0, 6)], "#f0e4b8", 0.35)
    # head
    gill_cover(p, [(15.5, -12.5), (18.5, -6), (19, 1), (17, 8), (13.5, 12)], "#2e3a18")
    p.line("front", [(18.6, -3), (21.5, -1.5), (18.8, 0.5)], "#2e3a18", 0.9, 0.7)
    p.line("front", [(0.2, 0.4), (3, 1.6), (6.2, 1.9)], "#2a2a18", 1.1)
    p.line("front", [(6.2, 1.9), (6.8, 3.5), (5.5, 5.2)], "#2a2a18", 0.9, 0.8)
    p.fin("front", (19.5, 1.5), (20.5, 6.5),
          [(24, -0.5), (30, 1.5), (33, 5), (30, 8.5)], 12, "#d6b26a", opacity=0.8,
          ray="#8a6a30")
    p.fin("front", (22.5, 11.5), (28, 13.6),
          [(25, 18), (29, 22), (33, 22.5), (32, 17)], 8, "#e2622f", opacity=0.9,
          ray="#93351a")
    p.eye((8.8, -4.2), 3.2, "#d9a53a")


def soft(p, layer, base0, base1, hf, hb, lean, bulge, rays, fill, up=True, opacity=0.85,
         ray=None, stroke=None, front_pt=True):
    """A soft-rayed unpaired fin from its base, front and back ray heights
    (hf, hb), backward lean of the rays and the bow of its margin (positive
    outwards, negative for a concave margin)."""
    s = -1 if up else 1
    f = (base0[0] + lean * hf, base0[1] + s * hf)
    b = (base1[0] + lean * hb * 0.8, base1[1] + s * hb)
    mid = lerp(f, b, 0.5)
    dx, dy = b[0] - f[0], b[1] - f[1]
    n = math.hypot(dx, dy) or 1
    nx, ny = dy / n, -dx / n
    if (ny > 0) == up:
        nx, ny = -nx, -ny
    mid = (mid[0] + nx * bulge, mid[1] + ny * bulge)
    edge = []
    if front_pt:
        edge.append(lerp(base0, f, 0.6))
    q1 = lerp(f, b, 0.25)
    q3 = lerp(f, b, 0.75)
    edge += [f, (q1[0] + nx * bulge * 0.7, q1[1] + ny * bulge * 0.7), mid,
             (q3[0] + nx * bulge * 0.7, q3[1] + ny * bulge * 0.7), b]
    p.fin(layer, base0, base1, edge, rays, fill, opacity=opacity, ray=ray, stroke=stroke)


def caudal(p, x, yt, yb, tip_up, tip_dn, notch, rays, fill, opacity=0.85, ray=None, rounded=0.0):
    """Tail fin from the tail root at x between yt and yb to the two lobe
    tips and the fork notch; rounded softens the lobes."""
    n_x, n_y = notch
    edge = [(x + 4, yt - 1.5 - rounded), lerp((x + 4, yt - 2), tip_up, 0.6), tip_up,
            lerp(tip_up, notch, 0.5 + rounded * 0.02), notch,
            lerp(notch, tip_dn, 0.5 - rounded * 0.02), tip_dn, lerp((x + 4, yb + 2), tip_dn, 0.6),
            (x + 4, yb + 1.5 + rounded)]
    if rounded:
        edge[2] = (tip_up[0] - rounded, tip_up[1] + rounded * 0.6)
        edge[6] = (tip_dn[0] - rounded, tip_dn[1] - rounded * 0.6)
    p.fin("back", (x - 1, yt), (x - 1, yb), edge, rays, fill, opacity=opacity, ray=ray)


def fin_gradient(p, base_col, tip_col, a, b):
    """A fill running from the fin's base (a) to its tip (b)."""
    return p.gradient([(0, base_col), (1, tip_col)], a[1], b[1], a[0], b[0])


def barbel(p, pts, color, width):
    p.line("front", pts, color, width, opacity=0.95)


@plate("fisch23")
def guester(p):
    top = [(0, 0), (2, -4.5), (7, -10.5), (14, -17), (24, -22.5), (34, -25.5), (42, -25.2),
           (52, -21), (62, -14.5), (72, -8.8), (80, -6.6)]
    bot = [(0, 0), (1.2, 3), (6, 7.5), (16, 12.5), (28, 17), (38, 18.8), (47, 18),
           (56, 14), (66, 9.5), (74, 6.8), (80, 6)]
    caudal(p, 80, -6.6, 6, (100, -21), (100.5, 19), (91.5, 0), 19, "#a5a9a6", ray="#5c6260")
    soft(p, "back", (39.5, -25.4), (50.5, -22), 16, 4, 0.35, -1.5, 10, "#9a9f9e", ray="#565c5c")
    soft(p, "back", (46.5, 18.2), (69.5, 8.6), 9.5, 3, 0.45, -1.2, 22, "#a9a9a2", up=False,
         ray="#62625a")
    p.outline(top, bot, [(0, "#3e4e57"), (0.25, "#6d7d84"), (0.5, "#c7d0d4"),
                         (0.8, "#e9edee"), (1, "#f6f7f5")], "#3f4a4f", 1.2)
    p.scales(2.5, color="#26323a", opacity=0.3)
    p.shape("clip", [(8, -2), (30, -6), (60, -5), (80, -2), (80, 2), (55, 3), (25, 3)],
            "#ffffff", 0.18)
    lateral_line(p, [(17, -5), (30, 0.5), (45, 2.5), (60, 0.8), (72, -0.2), (80, 0)],
                 "#4a5458", 1.0, 0.6, dash="1.2 1.6")
    gill_cover(p, [(13.5, -13), (16.5, -6), (16.8, 1), (14.5, 7.5), (11.5, 11)], "#4c565b")
    p.line("front", [(0.5, 1.2), (2.4, 2.4), (3.8, 2.6)], "#3a3a36", 1.0)
    fill = fin_gradient(p, "#d05c4a", "#b9b3a8", (33, 17.6), (41, 25))
    p.fin("front", (32.5, 17.5), (36.5, 18.5), [(36, 23), (40, 27), (42, 25), (40.5, 20)], 9,
          fill, opacity=0.88, ray="#7a4a40")
    fill = fin_gradient(p, "#d2604e", "#b8b2a6", (16, 8), (29, 15))
    p.fin("front", (15.5, 7), (16.5, 10.5), [(20, 8.5), (26, 11), (30, 15), (26, 15.5),
                                            (20, 13.5)], 12, fill, opacity=0.88, ray="#7a4a40")
    p.eye((7.5, -4.3), 3.9, "#d8dadb", ring="#8c8f8f", pupil=0.52)


@plate("fisch24")
def brachsen(p):
    top = [(0, 0), (1.5, -3.5), (5, -8), (10, -13.5), (17, -18.8), (26, -21.8), (35, -22.3),
           (44, -20.2), (54, -15), (64, -9.6), (73, -6.2), (80, -5.2)]
    bot = [(0, 0), (1.2, 2.5), (5, 6), (12, 9.5), (22, 12.5), (32, 13.8), (41, 13.6),
           (52, 11), (62, 7.8), (72, 5.4), (80, 4.6)]
    caudal(p, 80, -5.2, 4.6, (99, -17), (101.5, 16.5), (91, -0.5), 19, "#4b5054", ray="#2a2d30")
    soft(p, "back", (36, -22.2), (45, -19.8), 13.5, 3, 0.38, -1.2, 10, "#4a4f53", ray="#222528")
    soft(p, "back", (40.5, 13.7), (70.5, 5.8), 9, 2.8, 0.5, -1.2, 26, "#52575a", up=False,
         ray="#25282b")
    p.outline(top, bot, [(0, "#2b3034"), (0.28, "#4f5451"), (0.55, "#8b8a7b"),
                         (0.82, "#c4c0ab"), (1, "#dedbc9")], "#2a2e31", 1.3)
    p.scales(2.3, color="#1c2024", opacity=0.32)
    lateral_line(p, [(13, -5), (25, -1), (40, 0.5), (55, -0.5), (70, -0.8), (80, -0.3)],
                 "#2d3134", 1.0, 0.6, dash="1.2 1.6")
    gill_cover(p, [(10.5, -11.5), (13.5, -5), (13.8, 1), (12, 6), (9.5, 9)], "#2d3236")
    # small protrusible mouth, opening downwards
    p.shape("front", [(0.3, 0.6), (2.6, 1.2), (3.6, 2.9), (2.2, 4.1), (0.6, 3)], "#6d6a5e",
            0.9, stroke="#2d2d28", width=0.9)
    p.fin("front", (30.5, 13.4), (34, 13.8), [(33.5, 18), (38, 22), (40, 21), (38, 16)], 9,
          "#43474b", opacity=0.85, ray="#1f2225")
    p.fin("front", (13.2, 5.3), (14, 8.5), [(17, 6.5), (23, 9.5), (27, 13), (23, 13.5),
                                           (17, 11.5)], 14, "#5a5f63", opacity=0.75,
          ray="#1f2225")
    p.eye((6.6, -3.6), 2.3, "#c9c4a8", ring="#6b6a5c", pupil=0.55)


@plate("fisch26")
def karausche(p):
    top = [(0, 0), (2, -4.2), (6, -10), (12, -16.8), (20, -22.5), (30, -25.6), (40, -26.3),
           (50, -24.4), (59, -19.5), (67, -13), (74, -9), (80, -8)]
    bot = [(0, 0), (1.5, 3.5), (6, 8), (14, 13), (24, 16.6), (36, 18.2), (46, 17.2),
           (56, 14), (65, 10), (73, 8), (80, 7.5)]
    caudal(p, 80, -8, 7.5, (98, -19), (98, 18.5), (92.5, 0), 19, "#9c6f35", ray="#5a3c18",
           rounded=2.5)
    soft(p, "back", (28.5, -25.6), (62.5, -17), 11, 4.5, 0.28, 3.2, 18, "#9a6e34",
         ray="#5a3c18")
    soft(p, "back", (57, 14), (66.5, 9.7), 9.5, 4, 0.4, 1.0, 8, "#a8763a", up=False,
         ray="#5e3e1a")
    p.outline(top, bot, [(0, "#3f3c18"), (0.25, "#6d6224"), (0.5, "#b3912f"),
                         (0.8, "#dcc57a"), (1, "#eee0ac")], "#4a3f14", 1.3)
    p.scales(3.0, color="#3a2e08", opacity=0.32)
    p.ellipse("clip", (77, -0.6), 3.6, 4.2, "#2a2410", opacity=0.75)
    lateral_line(p, [(15, -5), (28, -2.5), (45, -1.5), (60, -1.5), (72, -0.8), (80, -0.5)],
                 "#4a3f14", 1.0, 0.55, dash="1.2 1.8")
    gill_cover(p, [(13, -13.5), (16, -6.5), (16.3, 1), (14.3, 7.5), (11, 11)], "#4a3f14")
    p.line("front", [(0.3, 0.8), (2.3, 1.8), (3.8, 1.9)], "#3b2f10", 1.1)
    p.fin("front", (33.5, 17.8), (37.5, 18), [(37, 23), (41, 26.5), (43.5, 25), (41, 20)], 9,
          "#a5713a", opacity=0.88, ray="#5e3e1a")
    p.fin("front", (15.5, 7.5), (16.5, 10.5), [(19.5, 9), (25, 11.5), (28.5, 15), (24.5, 15.5),
                                              (19.5, 13.5)], 12, "#a87840", opacity=0.85,
          ray="#5e3e1a")
    p.eye((7.3, -4.6), 2.8, "#d9b04a", ring="#7a5a1a")


@plate("fisch27")
def giebel(p):
    top = [(0, 0), (2, -4.5), (7, -10.8), (14, -17), (22, -21.8), (31, -24.2), (40, -23.6),
           (50, -21), (60, -15.8), (70, -10), (80, -7.2)]
    bot = [(0, 0), (1.5, 3.5), (6, 7.5), (14, 12), (26, 16), (38, 17), (48, 16),
           (58, 12.6), (66, 9.2), (74, 7.3), (80, 6.8)]
    caudal(p, 80, -7.2, 6.8, (100, -20), (100.5, 19), (91.5, 0), 19, "#8e9599", ray="#4c5458")
    soft(p, "back", (31, -24.2), (62, -14.8), 15.5, 4, 0.3, -3.2, 18, "#8c9397", ray="#474f53")
    p.line("back", [(31.5, -24), (33.5, -32), (35.8, -39.2)], "#3f464a", 1.6)
    soft(p, "back", (57, 12.8), (65.5, 9), 10.5, 3, 0.45, -1.2, 7, "#959b9d", up=False,
         ray="#4c5458")
    p.outline(top, bot, [(0, "#39434c"), (0.25, "#66727a"), (0.5, "#b8c0c3"),
                         (0.8, "#e3e7e7"), (1, "#f2f3f1")], "#3b454b", 1.3)
    p.scales(3.0, color="#222d34", opacity=0.32)
    lateral_line(p, [(15, -5), (28, -2.5), (45, -1.5), (60, -1), (72, -0.5), (80, -0.3)],
                 "#3e484e", 1.0, 0.6, dash="1.2 1.8")
    gill_cover(p, [(13.5, -13), (16.5, -6.5), (16.8, 1), (14.8, 7.5), (11.5, 10.5)], "#3e484e")
    p.line("front", [(0.3, 0.8), (2.4, 1.8), (3.9, 1.9)], "#2e3438", 1.1)
    p.fin("front", (33, 16.6), (37, 16.9), [(36.5, 22), (40.5, 25.5), (43, 24), (40.5, 19)], 9,
          "#99a0a2", opacity=0.85, ray="#4c5458")
    p.fin("front", (15.5, 7), (16.5, 10), [(19.5, 8.5), (25, 11), (28.5, 14.5), (24.5, 15),
                                          (19.5, 13)], 12, "#9aa1a3", opacity=0.85,
          ray="#4c5458")
    p.eye((7.5, -4.6), 3.0, "#c9c6b0", ring="#6e6f66")


@plate("fisch28")
def wildkarpfen(p):
    # the wild form is long and low, a torpedo whose depth is about a third
    # of its body length, unlike the deep, round Karausche
    top = [(0, 0), (2.5, -4), (8, -8.6), (16, -12), (25, -13.8), (34, -14.5), (45, -14.2),
           (56, -12.6), (66, -9.2), (74, -6.8), (80, -6)]
    bot = [(0, 0), (1.5, 3.4), (7, 7), (16, 9.8), (28, 11.4), (40, 11.8), (52, 10.6),
           (62, 8.4), (70, 6.6), (80, 5.6)]
    caudal(p, 80, -6, 5.6, (100, -16), (100.5, 15), (91.5, 0), 19, "#7a6238", ray="#433318")
    fill = p.gradient([(0, "#6f5a34"), (1, "#8a3f22")], 6, 16)
    soft(p, "back", (34, -14.5), (64, -8.8), 11, 3.5, 0.3, -2.2, 19, "#6e5c38", ray="#3a2c14")
    p.line("back", [(34.5, -14.3), (36.2, -19.5), (37.8, -24.6)], "#3a2c14", 1.6)
    soft(p, "back", (58.5, 9.2), (66.5, 7.1), 9.5, 3, 0.45, -1.2, 7, "#9a5a30", up=False,
         ray="#553015")
    p.outline(top, bot, [(0, "#2f3618"), (0.25, "#5c5a26"), (0.5, "#a48a3c"),
                         (0.8, "#d8c27c"), (1, "#eadcaa")], "#3a3412", 1.3)
    p.scales(3.2, color="#2a2208", opacity=0.45, width=0.8)
    lateral_line(p, [(16, -5), (28, -2.8), (45, -2), (60, -1.5), (72, -0.6), (80, -0.3)],
                 "#3a3412", 1.0, 0.55, dash="1.2 1.8")
    gill_cover(p, [(14.5, -10.5), (17.5, -5), (17.8, 1), (15.5, 6.5), (12, 9.2)], "#3a3412")
    # protrusible mouth with four dark barbels: a short pair on the upper
    # lip and a long pair at the corners of the mouth, the far one of each
    # pair showing behind the near one
    p.shape("front", [(0, 0.2), (2.8, 0.8), (4.4, 2.6), (2.8, 3.6), (0.5, 2.6)], "#d2bc88",
            0.95, stroke="#3b2f10", width=0.9)
    barbel(p, [(1.0, 1.0), (0.2, 3.0), (-0.2, 5.0)], "#3a2a10", 2.0)
    barbel(p, [(4.0, 2.9), (4.6, 6.2), (5.6, 9.0), (7.4, 11.2)], "#3a2a10", 2.4)
    barbel(p, [(1.8, 1.4), (1.6, 3.6), (1.8, 5.4)], "#241806", 2.2)
    barbel(p, [(4.4, 3.1), (6.2, 6.0), (8.4, 8.4), (10.6, 9.6)], "#241806", 2.6)
    p.fin("front", (33.5, 11.6), (37.5, 11.8), [(37, 16.5), (41, 20), (43.5, 18.5), (41, 14)],
          9, fill, opacity=0.85, ray="#553015")
    p.fin("front", (16, 7), (17, 10), [(20, 8.5), (25.5, 11), (29, 14.5), (25, 15),
                                      (20, 13)], 14, "#7d6a40", opacity=0.85, ray="#433318")
    p.eye((8.5, -4.2), 2.4, "#d3a93c", ring="#6a4e14")


@plate("fisch25")
def bitterling(p):
    top = [(0, 0), (2, -4), (6, -9), (12, -14.5), (20, -19), (30, -21.2), (38, -21),
           (48, -18.4), (58, -13.2), (68, -8.6), (76, -6.4), (80, -6)]
    bot = [(0, 0), (1.5, 3), (6, 7), (14, 11), (24, 14.4), (34, 15.5), (44, 14.5),
           (54, 11.6), (64, 8), (72, 6.3), (80, 6)]
    caudal(p, 80, -6, 6, (99, -16), (99.5, 15.5), (91, 0), 19, "#b9a6a0", ray="#6e5a56")
    soft(p, "back", (36.5, -21.1), (56, -14.2), 11, 5, 0.25, 1.2, 11, "#d0866a", ray="#7a3c28")
    soft(p, "back", (44, 14.4), (61, 9), 8.5, 4, 0.35, 0.8, 10, "#d6866a", up=False,
         ray="#7a3c28")
    p.outline(top, bot, [(0, "#4e5a4e"), (0.25, "#7f8a80"), (0.5, "#c8ccd2"),
                         (0.78, "#ecdfe0"), (1, "#f3dcd6")], "#4a5048", 1.2)
    p.scales(2.4, color="#2a3030", opacity=0.26)
    stripe = p.gradient([(0, "#2a9a8e", 0), (0.35, "#2a9a8e", 0.85), (1, "#1f7f86", 1)],
                        0, 0, 38, 80)
    p.shape("clip", [(38, -1.5), (55, -2.6), (70, -2.2), (82, -1.6), (82, 1.6), (70, 2),
                     (55, 2.2), (38, 0.8)], stripe, 1)
    p.shape("clip", [(18, 8), (30, 10), (40, 14), (30, 16), (16, 14)], "#e9a89a", 0.35)
    lateral_line(p, [(14.5, -5.5), (19, -4.6), (23, -4.2)], "#4a5048", 1.0, 0.55,
                 dash="1 1.4")
    gill_cover(p, [(12.5, -12), (15.3, -6), (15.6, 1), (13.6, 6.8), (10.8, 9.5)], "#4a5048")
    p.line("front", [(0.5, 1.2), (2.2, 2.2), (3.3, 2.3)], "#3a2e2c", 1.0)
    p.fin("front", (31.5, 15.2), (35, 15.4), [(34.5, 20), (38.5, 23.5), (41, 22), (38.5, 17)],
          8, "#d8846a", opacity=0.85, ray="#7a3c28")
    p.fin("front", (14.5, 6.5), (15.5, 9.5), [(18.5, 8), (23.5, 10.5), (27, 13.5), (23, 14),
                                             (18.5, 12)], 11, "#c9b0a0", opacity=0.8,
          ray="#6e5a56")
    p.eye((7, -4), 3.0, "#c8b070", ring="#8a4030")


def mottle(p, seed, count, x0, x1, y_of, rx, ry, color, opacity, layer="clip"):
    """Irregular blotches, placed by a fixed seed so that the plate does not
    change between runs; y_of(x) gives the band (ymin, ymax) at x."""
    rnd = random.Random(seed)
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        lo, hi = y_of(x)
        y = rnd.uniform(lo, hi)
        a = rx * rnd.uniform(0.6, 1.3)
        b = ry * rnd.uniform(0.6, 1.3)
        p.ellipse(layer, (x, y), a, b, color, opacity=opacity * rnd.uniform(0.7, 1.0),
                  rot=rnd.uniform(-30, 30))


def spots_on_fin(p, pts, r, color, opacity=0.7):
    for q in pts:
        p.ellipse("back", q, r, r * 0.8, color, opacity=opacity)


@plate("fisch29")
def schmerle(p):
    top = [(0, 1), (1.5, -2.5), (5, -5.4), (12, -7.8), (22, -9.2), (34, -9.7), (46, -9),
           (58, -7.6), (70, -6.2), (82, -5.5)]
    bot = [(0, 1), (1, 3.5), (5, 5.8), (14, 7.5), (26, 8.2), (38, 8), (50, 6.8),
           (62, 5.6), (74, 5), (82, 4.8)]
    # dark bands across the tail fin, inside its edge
    p.fin("back", (81, -5.6), (81, 4.9), [(85, -7.5), (91, -9.2), (95.5, -7.8), (97, -3.5),
                                         (97.3, 0.2), (97, 4), (95.5, 7.8), (91, 9),
                                         (85, 7)], 16, "#b29a6a", ray="#6a5632",
          bands=[([(x, -10), (x + 0.4, 10)], "#3a2e16", 1.6, 0.75, "2 2")
                 for x in (84, 87.5, 91, 94)])
    soft(p, "back", (40, -9.6), (50.5, -8.7), 8.5, 4, 0.3, 1.2, 10, "#b0996a", ray="#6a5632")
    soft(p, "back", (63, 5.6), (69.5, 5.2), 6.5, 3, 0.4, 0.8, 6, "#c2ad80", up=False,
         ray="#6a5632")
    p.outline(top, bot, [(0, "#4e4a2c"), (0.35, "#7d7346"), (0.65, "#b7a877"),
                         (0.85, "#e0d6b4"), (1, "#ece5cc")], "#3e3a22", 1.1)
    mottle(p, 29, 70, 3, 84, lambda x: (-9, 3), 2.6, 1.6, "#3f3920", 0.6)
    mottle(p, 291, 30, 3, 84, lambda x: (-9, 0), 1.2, 0.9, "#2e2a16", 0.6)
    lateral_line(p, [(12, -3), (30, -1.5), (50, -0.8), (70, -0.5), (82, -0.3)], "#e8dfc0",
                 0.9, 0.5)
    for x, y in ((42, -13.5), (45, -14), (48, -12.5), (44, -11), (47, -10.5)):
        p.ellipse("back", (x, y), 0.7, 0.6, "#4a3c20", opacity=0.6)
    gill_cover(p, [(12.5, -6.5), (14, -2), (13.8, 2.5), (12, 6.5)], "#3e3a22")
    barbel(p, [(0.6, 2.4), (-0.6, 4.5), (-1.6, 6)], "#9a8460", 1.1)
    barbel(p, [(1.6, 3.4), (1.4, 5.8), (1.0, 7.4)], "#9a8460", 1.1)
    barbel(p, [(3.3, 4.3), (4.4, 6.6), (4.6, 8.4)], "#9a8460", 1.2)
    p.line("front", [(0.6, 2.4), (2.5, 3.8), (3.8, 4)], "#3a3220", 0.9)
    p.fin("front", (40.5, 7.9), (43.5, 7.7), [(43.5, 11), (47.5, 12.6), (49, 10.5)], 7,
          "#c4ad80", opacity=0.85, ray="#6a5632")
    p.fin("front", (11, 4.8), (12, 7), [(15, 7.4), (20, 9.8), (18.5, 11.2), (14.5, 10)], 9,
          "#c4ad80", opacity=0.85, ray="#6a5632")
    p.eye((5.8, -2.6), 1.5, "#b9a060", ring="#5a4a20")


@plate("fisch30")
def schlammpeitzger(p):
    top = [(0, 0.5), (1.5, -2.2), (5, -4.4), (12, -5.8), (25, -6.4), (40, -6.7), (55, -6.4),
           (68, -5.6), (78, -4.8), (84, -4.5)]
    bot = [(0, 0.5), (1, 2.8), (5, 4.5), (14, 5.8), (30, 6.2), (45, 6), (60, 5.2),
           (72, 4.4), (84, 4)]
    p.fin("back", (83, -4.6), (83, 4.1), [(87, -6), (92.5, -6.2), (96.5, -3.5), (97.5, 0),
                                         (96.5, 3.3), (92.5, 5.8), (87, 5.5)], 14,
          "#8c7650", ray="#4a3a20")
    soft(p, "back", (44, -6.7), (51, -6.4), 6, 3.5, 0.3, 1.0, 8, "#8c7650", ray="#4a3a20")
    soft(p, "back", (62, 5.1), (67, 4.7), 5, 3, 0.35, 0.6, 6, "#9a8458", up=False,
         ray="#4a3a20")
    p.outline(top, bot, [(0, "#3a2c18"), (0.3, "#6a5430"), (0.6, "#b09a62"),
                         (0.85, "#d8c48c"), (1, "#e2d29e")], "#2e2414", 1.1)
    band = [(6, -0.6), (30, -0.5), (60, -0.4), (84, -0.3)]
    p.line("clip", band, "#2a1e10", 5.0, 0.85)
    p.line("clip", [(8, -3.6), (30, -3.9), (60, -3.6), (84, -3.0)], "#2a1e10", 2.0, 0.7)
    p.line("clip", [(14, 3.3), (35, 3.8), (60, 3.2), (84, 2.5)], "#2a1e10", 1.6, 0.55)
    mottle(p, 30, 40, 2, 84, lambda x: (-6, 5), 0.9, 0.6, "#2a1e10", 0.45)
    gill_cover(p, [(11, -4.8), (12.3, -1.5), (12.2, 2), (10.8, 5)], "#2e2414")
    # ten small barbels around the mouth
    for a, b in (((0.2, 1.2), (-1.8, 1.9)), ((0.5, 1.6), (-1.2, 3.3)), ((1.2, 2.2), (0.2, 4.2)),
                 ((2.2, 2.7), (1.8, 4.9)), ((3.2, 3.0), (3.6, 5.2)), ((2.4, 3.4), (2.8, 5.9))):
        barbel(p, [a, lerp(a, b, 0.5), b], "#8a7448", 1.0)
    p.line("front", [(0.2, 1.2), (2, 2.6), (3.4, 3)], "#2e2414", 0.9)
    p.fin("front", (45, 6), (47.5, 5.9), [(47.5, 8.8), (50.5, 9.6), (51.5, 7.5)], 6,
          "#9a8458", opacity=0.85, ray="#4a3a20")
    p.fin("front", (8.5, 3.8), (9.5, 5.4), [(12, 5.6), (15.5, 7.6), (14, 8.8), (11, 8)], 8,
          "#9a8458", opacity=0.85, ray="#4a3a20")
    p.eye((4.8, -2.1), 1.2, "#b09050", ring="#4a3a18")


@plate("fisch31")
def steinbeisser(p):
    top = [(0, 0.5), (1.5, -2.2), (5, -4.6), (12, -6.6), (24, -7.8), (36, -8.2), (48, -7.6),
           (60, -6.2), (72, -5), (82, -4.6)]
    bot = [(0, 0.5), (1, 2.5), (5, 4.2), (14, 5.6), (26, 6.4), (38, 6.4), (50, 5.8),
           (62, 4.8), (74, 4.2), (82, 4)]
    # dark bands across the tail fin, inside its edge
    p.fin("back", (81, -4.7), (81, 4.1), [(85, -6.5), (91, -7.8), (95.5, -6), (96.5, -2),
                                         (96.5, 1.5), (95.5, 5.2), (91, 7.3), (85, 6)], 15,
          "#ddd0a8", ray="#8a7a50", opacity=0.8,
          bands=[([(x, -9), (x + 0.3, 9)], "#3a2e16", 1.6, 0.75, "2 2")
                 for x in (85, 88.5, 92, 95)])
    soft(p, "back", (40, -8.1), (48.5, -7.6), 7.5, 4, 0.3, 1.2, 9, "#ddd0a8", ray="#8a7a50",
         opacity=0.8)
    soft(p, "back", (64, 4.7), (69, 4.4), 5.5, 3, 0.35, 0.7, 6, "#e2d6b2", up=False,
         ray="#8a7a50", opacity=0.8)
    for i in range(4):
        p.line("back", [(41 + i * 1.8, -8.5), (42.5 + i * 2.1, -14)], "#4a3a20", 1.2, 0.45,
               dash="1.2 1.8")
    p.outline(top, bot, [(0, "#8a7a4c"), (0.3, "#c8b88a"), (0.6, "#e8dfc2"),
                         (0.85, "#f4efe0"), (1, "#f6f2e6")], "#6a5a34", 1.1)
    rnd = random.Random(31)
    for i in range(14):
        x = 13 + i * 5.1
        p.ellipse("clip", (x, 0.6 + 0.1 * rnd.uniform(-1, 1)), 1.9, 1.35, "#3a2a16", opacity=0.9)
    for i in range(18):
        x = 10 + i * 4.0
        p.ellipse("clip", (x + rnd.uniform(-0.5, 0.5), -3.6), 0.9, 0.7, "#4a3820", opacity=0.75)
    mottle(p, 310, 45, 6, 82, lambda x: (-8, -5.5), 1.0, 0.6, "#5a4628", 0.6)
    p.ellipse("clip", (80.5, -2.8), 1.2, 1.3, "#2a1e10", opacity=0.85)
    p.line("clip", [(1.5, -1.8), (4.5, -1.5)], "#3a2a16", 1.0, 0.7)
    gill_cover(p, [(11, -5.5), (12.3, -2), (12.2, 2), (10.8, 5)], "#6a5a34")
    # the erectile spine under the eye
    p.line("front", [(4.2, 0.0), (6.0, -0.6), (7.6, -0.6)], "#3a2a16", 1.1)
    p.line("front", [(6.0, -0.6), (7.4, 0.4)], "#3a2a16", 1.0)
    for a, b in (((0.3, 1.2), (-1.4, 2.6)), ((1.0, 1.9), (0.2, 3.9)), ((2.5, 2.6), (2.8, 4.5))):
        barbel(p, [a, lerp(a, b, 0.5), b], "#a08a60", 1.0)
    p.line("front", [(0.3, 1.2), (2.0, 2.4), (3.2, 2.6)], "#3a2a16", 0.9)
    p.fin("front", (41, 6.3), (43.5, 6.2), [(43.5, 9.3), (47, 10.3), (48, 8.2)], 6,
          "#e2d6b2", opacity=0.85, ray="#8a7a50")
    p.fin("front", (9.5, 3.8), (10.5, 5.2), [(13, 5.4), (17, 7.6), (15.5, 8.8), (12, 7.8)], 8,
          "#e2d6b2", opacity=0.85, ray="#8a7a50")
    p.eye((5.2, -2.5), 1.3, "#c0a868", ring="#5a4620")


def arc_bend(x0, rise, x1=100.0):
    """Bends the axis behind x0 upwards in a circular-like arc that rises by
    rise units at x1; points keep their distance from the axis."""
    k = rise / (x1 - x0) ** 2

    def warp(p):
        x, y = p
        if x <= x0:
            return p
        d = x - x0
        slope = -2 * k * d
        n = math.hypot(1, slope)
        return (x - y * slope / n, -k * d * d + y / n)
    return warp


@plate("fisch32", fill=0.92)
def wels(p):
    # the tail rises a little as in a swimming fish, so that the long,
    # heavy animal uses the height of the picture
    p.warp = arc_bend(40, 13)
    top = [(0, 0.5), (0.8, -2.2), (3.5, -4.9), (8, -7.4), (14, -9.8), (20, -11.9),
           (27, -13.3), (34, -13), (44, -11.6), (56, -9.4), (68, -7.2), (80, -5.2),
           (89, -3.8)]
    bot = [(0, 0.5), (-0.5, 2.6), (1.2, 5.2), (6, 7.6), (12, 10.2), (19, 12.2), (26, 13.2),
           (34, 13.2), (44, 12.2), (56, 10.2), (68, 7.8), (80, 5.2), (89, 3.6)]
    dark, olive = "#1f241a", "#3e4632"
    # small rounded tail fin
    p.fin("back", (87.5, -4.2), (87.5, 3.9), [(91, -5.8), (96, -7.2), (100, -5.5),
                                             (101.5, -1.5), (101, 2.5), (98.5, 5.6),
                                             (94, 6.8), (90, 5.8)], 18, "#3a3f31",
          ray="#1a1d15", opacity=0.9)
    # the tiny dorsal fin
    soft(p, "back", (25, -13.3), (29, -13.3), 5, 2.2, 0.35, 0.6, 5, "#3a3f31",
         ray="#1a1d15", opacity=0.9)
    # the very long anal fin, from behind the belly almost to the tail fin
    p.fin("back", (36, 13.1), (88, 3.7),
          [(37.5, 17.2), (45, 18.6), (55, 17.4), (66, 14.6), (77, 11), (85, 7.6),
           (89, 5.4)], 52, "#4a4b3c", ray="#22241a", opacity=0.9)
    p.outline(top, bot, [(0, "#1c2018"), (0.22, "#343b2a"), (0.45, "#5d6346"),
                         (0.65, "#9a9676"), (0.82, "#d2cbb0"), (1, "#e2dcc6")], "#181b13",
              1.3)
    # marbling: dark olive-brown blotches on the back and flanks, a few
    # lighter ones lower down
    mottle(p, 32, 130, 4, 90, lambda x: (-12, 5), 3.4, 1.9, "#161a12", 0.34)
    mottle(p, 322, 60, 8, 90, lambda x: (-6, 6), 2.2, 1.3, "#4a3c26", 0.3)
    mottle(p, 321, 45, 10, 88, lambda x: (2, 9), 2.0, 1.1, "#c6c0a0", 0.25)
    lateral_line(p, [(16, -3), (30, -2), (50, -1), (70, -0.4), (88, 0)], "#d8d2b6",
                 0.9, 0.45)
    # broad flat head: the top of the skull and the wide gape
    p.line("front", [(2, -2.6), (8, -5.8), (15, -8.4)], "#c8c4a8", 1.2, 0.18)
    p.shape("front", [(-0.3, 1.0), (4, 2.1), (9.5, 2.8), (10.5, 3.6), (9.5, 4.6),
                      (4, 4.4), (0.4, 3.2)], "#c8c0a0", 0.35)
    p.line("front", [(0.2, 0.6), (4, 1.6), (8, 2.2), (10.8, 2.6)], "#10120c", 2.0)
    p.line("front", [(10.8, 2.6), (11.6, 3.6), (11, 4.6)], "#10120c", 1.0, 0.7)
    p.line("front", [(0.8, 2.8), (4.5, 4.1), (9, 4.6)], "#2a2c20", 0.8, 0.45)
    gill_cover(p, [(16.5, -8), (18.8, -3), (18.8, 3), (16.5, 9), (13.5, 11.5)], "#14170f",
               1.2)
    # four short barbels on the chin
    for a, b, c in (((2.2, 4.4), (2.9, 7.0), (2.6, 9.2)),
                    ((4.6, 4.8), (5.8, 7.6), (6.0, 9.8)),
                    ((3.2, 4.6), (3.6, 6.4), (3.0, 7.8)),
                    ((5.8, 5.0), (7.0, 6.8), (7.6, 8.2))):
        barbel(p, [a, b, c], "#4a4836", 1.7)
    # the two long barbels of the upper jaw, reaching back beyond the
    # pectoral fins
    barbel(p, [(3.2, 0.6), (7, 1.8), (13, 5.2), (20, 11), (26, 17.5), (29, 24),
               (28.5, 29)], "#16180f", 2.2)
    barbel(p, [(3.0, 0.4), (8, 0.9), (15, 3.3), (23, 8), (31, 14), (37, 21)],
           "#2e3224", 1.8)
    # small pelvic fin and the strong pectoral fin with its spine
    p.fin("front", (42, 12.4), (45, 12.2), [(45.5, 16.2), (49.5, 17.4), (50.5, 14.6)], 8,
          "#4a4b3c", opacity=0.9, ray="#22241a")
    p.fin("front", (17.5, 6.2), (18.5, 9), [(21.5, 9.6), (26.5, 13.2), (25.5, 15.2),
                                           (20.5, 13)], 12, "#4a4b3c", opacity=0.9,
          ray="#22241a")
    p.line("front", [(17.5, 6.2), (21.5, 9.6), (26.5, 13.2)], "#14160f", 1.7)
    p.eye((8.4, -2.6), 1.0, "#a89a60", ring="#3a3420", pupil=0.6)


@plate("fisch33", vfill=0.86)
def quappe(p):
    top = [(0, 0.5), (1.5, -2.5), (5, -5), (11, -7), (18, -8.5), (26, -9.2), (36, -9),
           (50, -8), (64, -6.6), (76, -5), (84, -4)]
    bot = [(0, 0.5), (1, 2.8), (5, 5), (12, 7), (22, 8.5), (32, 8.6), (44, 7.8),
           (58, 6.4), (70, 5), (84, 3.6)]
    p.fin("back", (83, -4.1), (83, 3.7), [(86.5, -6), (92.5, -6.6), (97.5, -3.5), (98.5, 0),
                                         (97, 3.5), (92.5, 6), (86.5, 5.6)], 18, "#8a7a4a",
          ray="#463a1e")
    # the long second dorsal and the anal fin are low seams along the body
    soft(p, "back", (24, -9.1), (31, -9.2), 4.2, 3.2, 0.25, 0.8, 9, "#8a7a4a", ray="#463a1e")
    soft(p, "back", (33, -9.1), (82.5, -4.2), 3.4, 3.0, 0.2, 0.4, 46, "#8a7a4a", ray="#463a1e")
    soft(p, "back", (40, 8.0), (82, 3.8), 3.0, 2.8, 0.25, 0.4, 42, "#9a8a58", up=False,
         ray="#463a1e")
    p.outline(top, bot, [(0, "#3e3618"), (0.3, "#6e6230"), (0.6, "#ab9a5c"),
                         (0.85, "#dfd4aa"), (1, "#ece4c4")], "#2e2810", 1.1)
    mottle(p, 33, 85, 2, 84, lambda x: (-9, 5), 2.4, 1.5, "#2e2812", 0.55)
    mottle(p, 331, 30, 4, 84, lambda x: (-7, 3), 1.5, 1, "#d4c48a", 0.35)
    lateral_line(p, [(13, -4), (30, -3), (50, -2.2), (70, -1.2), (84, -0.5)], "#e0d6a8",
                 0.9, 0.45)
    gill_cover(p, [(11.5, -5.5), (13.5, -1.5), (13.3, 3), (11.5, 6.8)], "#2e2810")
    p.line("front", [(0, 1.2), (3, 2.2), (5.6, 2.4)], "#221e0c", 1.1)
    barbel(p, [(1.8, 3.6), (2.5, 6.2), (3.0, 8.8)], "#8a7a48", 1.4)
    barbel(p, [(1.4, -1.9), (0.9, -3.0), (0.9, -3.9)], "#8a7a48", 1.0)
    p.fin("front", (9.5, 6.4), (11.5, 6.9), [(11.5, 9.2), (14.5, 12.8), (15.5, 11.8),
                                            (14, 8.8)], 6, "#a8986a", opacity=0.85,
          ray="#4e4224")
    p.fin("front", (14, 1.5), (15, 4.5), [(18, 1.8), (22.5, 3.4), (23, 6.2), (18.5, 7.2)],
          12, "#9a8a58", opacity=0.85, ray="#463a1e")
    p.eye((6, -3), 1.5, "#b09850", ring="#4a3a14")


@plate("fisch35")
def zander(p):
    top = [(0, 0), (2, -2.6), (7, -5.5), (14, -8.5), (22, -10.8), (32, -12), (44, -11.9),
           (56, -10.4), (66, -8), (74, -6.2), (80, -5.6)]
    bot = [(0, 0), (0.8, 3.4), (5, 5.2), (12, 7.2), (22, 9), (34, 10), (46, 9.4),
           (58, 7.8), (68, 6), (80, 4.8)]
    caudal(p, 80, -5.6, 4.8, (99.5, -14.5), (99.5, 13.5), (93, -0.3), 19, "#a7aa98",
           ray="#5a5d4c")
    sp = tips_along((23, -11), (44.5, -12), [5, 8.5, 10.5, 11, 11, 10.5, 10, 9.5, 8.5, 7.5,
                                              6.5, 5, 3.5], lean=0.2)
    p.spiny("back", (22.5, -10.6), (45, -11.8), sp, "#b3b6a2", "#4a4d3c", dip=0.3)
    soft(p, "back", (46.5, -11.7), (66, -7.9), 9.5, 4.5, 0.3, 0.8, 22, "#b0b39f",
         ray="#5a5d4c")
    for i in range(11):
        for j, f in enumerate((0.35, 0.7)):
            b = lerp((24.5, -11), (43.5, -12), i / 10)
            p.ellipse("back", (b[0] + 0.8 + 0.3 * j, b[1] - f * (9 - abs(i - 4) * 0.6)),
                      0.75, 0.6, "#2e3126", opacity=0.75)
    for i in range(9):
        for f in (0.3, 0.65):
            b = lerp((48, -11.5), (64, -8.2), i / 8)
            p.ellipse("back", (b[0] + 1, b[1] - f * (9 - i * 0.5)), 0.6, 0.5, "#3a3d30",
                      opacity=0.6)
    soft(p, "back", (56, 8), (66.5, 6.1), 7.5, 4, 0.35, 0.8, 11, "#c6c8b8", up=False,
         ray="#6a6d5c")
    p.outline(top, bot, [(0, "#3c4a40"), (0.3, "#6f7e70"), (0.55, "#b5c0b4"),
                         (0.8, "#e8ece4"), (1, "#f4f5f0")], "#36413a", 1.2)
    p.scales(1.6, color="#24302a", opacity=0.25)
    for x, w in ((24, 4), (32, 4.5), (40, 4.5), (48, 4.5), (56, 4), (63, 3.5), (70, 3),
                 (76.5, 2.5)):
        p.shape("clip", [(x - w / 2, -13), (x + w / 2, -13), (x + w * 0.4, -6.5), (x + 0.3, -2),
                         (x - w * 0.4, -6.5)], "#28322a", opacity=0.45)
    lateral_line(p, [(16, -6.5), (30, -8), (45, -7.6), (60, -5), (72, -2.5), (80, -1)],
                 "#2e3a30", 0.9, 0.6)
    gill_cover(p, [(15, -7.5), (17.5, -3.5), (18, 1), (16.5, 5.5), (13.5, 8.2)], "#2e3a30")
    p.line("front", [(17.8, -1.5), (20.2, -0.5), (17.9, 0.8)], "#2e3a30", 0.9, 0.7)
    # large mouth, a little open, reaching back below the eye; long fangs
    # stand among the small teeth of both jaws
    p.shape("front", [(0.2, 0.1), (4, 0.9), (8.5, 1.8), (10.5, 2.1), (8.5, 2.8), (4, 3.3),
                      (0.9, 3.3)], "#3a1e1a", 1, stroke="#1e2420", width=1.0)
    p.line("front", [(10.5, 2.1), (10.2, 3.6), (8.8, 5)], "#1e2420", 0.9, 0.8)
    for x in (5.2, 6.4, 7.6):
        p.shape("front", [(x - 0.4, 1.2 + (x - 4) * 0.18), (x + 0.4, 1.35 + (x - 4) * 0.18),
                          (x, 1.95 + (x - 4) * 0.18)], "#f2f2ea", 1, smooth=False)
    for (x, y0, y1) in ((1.5, 0.3, 3.0), (3.4, 0.65, 3.1)):
        p.shape("front", [(x - 0.55, y0), (x + 0.55, y0 + 0.15), (x + 0.05, y1)], "#fbfbf4", 1,
                stroke="#4a4a40", width=0.6, smooth=False)
    for (x, y0, y1) in ((2.4, 3.35, 0.9), (4.6, 3.3, 1.2)):
        p.shape("front", [(x - 0.55, y0), (x + 0.55, y0 - 0.05), (x + 0.05, y1)], "#fbfbf4", 1,
                stroke="#4a4a40", width=0.6, smooth=False)
    p.fin("front", (17.5, 2.8), (18, 5.5), [(21.5, 3.5), (27, 5.5), (26, 8.5), (21, 8.2)],
          13, "#c3c4b2", opacity=0.8, ray="#6a6d5c")
    p.fin("front", (22.5, 8.8), (26, 9.5), [(26.5, 14), (30.5, 16.5), (32, 14), (30, 11)], 7,
          "#d0d2c2", opacity=0.85, ray="#6a6d5c")
    p.eye((9.3, -3.8), 2.5, "#b9c2b8", ring="#7a867e", pupil=0.5, glassy=True)


@plate("fisch36")
def kaulbarsch(p):
    top = [(0, 0), (2, -3.8), (6, -8.5), (12, -13), (20, -16.5), (30, -18), (42, -17.5),
           (54, -14.5), (64, -10.5), (73, -7.2), (80, -6.2)]
    bot = [(0, 0), (1.5, 3), (6, 6.8), (14, 10), (26, 12.6), (38, 12.8), (50, 11),
           (60, 8.5), (70, 6.2), (80, 5.4)]
    caudal(p, 80, -6.2, 5.4, (99.5, -15.5), (99.5, 14.5), (94, -0.5), 18, "#b0a878",
           ray="#5e5834")
    sp = tips_along((21.5, -16.5), (50, -16), [5, 9, 11.5, 12, 12, 11.5, 11, 10.5, 10,
                                               9.5, 9, 8.5, 8, 7.5], lean=0.18)
    p.spiny("back", (21, -16.2), (50.5, -15.6), sp, "#b9b184", "#4a4426", dip=0.22)
    p.fin("back", (49.5, -15.7), (66.5, -9.6), [(50.6, -23.5), (56, -24), (62, -19.5),
                                               (66.8, -12)], 12, "#b9b184", ray="#5e5834")
    for i in range(14):
        b = lerp((22.5, -16.4), (62, -13.5), i / 13)
        h = 8 if i < 11 else 6
        for f in (0.35, 0.72):
            p.ellipse("back", (b[0] + 1.2, b[1] - f * h), 0.8, 0.65, "#2e2a16", opacity=0.75)
    soft(p, "back", (55, 9.5), (63, 7.4), 7, 3.5, 0.35, 0.8, 8, "#c4bb8c", up=False,
         ray="#5e5834")
    p.outline(top, bot, [(0, "#4a4a26"), (0.3, "#7c7840"), (0.6, "#bdb37a"),
                         (0.82, "#e8e0c2"), (1, "#f3eedc")], "#3e3c1e", 1.2)
    p.scales(2.2, color="#2e2c14", opacity=0.26)
    mottle(p, 36, 80, 6, 80, lambda x: (-18, 4), 0.9, 0.75, "#2a2812", 0.7)
    lateral_line(p, [(16, -9), (30, -12.5), (45, -11.5), (60, -7.5), (72, -3.8), (80, -1.2)],
                 "#3a3618", 0.9, 0.55)
    # mucus pits of the head
    for c in ((5.5, 1.2), (8, 2.2), (10.8, 2.6), (13, 1.8), (4, -8), (6.5, -9.5)):
        p.ellipse("front", c, 0.55, 0.4, "#4a4426", opacity=0.7)
    gill_cover(p, [(15.5, -11), (18.5, -5), (19, 1), (17, 7), (13.5, 10.5)], "#3a3618")
    p.line("front", [(18.8, -2.5), (21.6, -1), (19, 0.8)], "#3a3618", 0.9, 0.7)
    p.line("front", [(0.2, 0.5), (2.8, 1.6), (5, 1.8)], "#2a2812", 1.1)
    p.fin("front", (19.5, 1.5), (20.2, 5), [(23.5, 0.5), (29.5, 2.5), (30, 6), (25, 7.5)],
          12, "#cfc494", opacity=0.8, ray="#6e6640")
    p.fin("front", (24, 11.8), (28, 12.6), [(27.5, 17), (31.5, 20), (33.5, 18.5), (31.5, 14)],
          7, "#d9cfa2", opacity=0.85, ray="#6e6640")
    p.eye((9.5, -4.8), 3.3, "#8b84a8", ring="#5a5478", pupil=0.48, glassy=True)


@plate("fisch37")
def groppe(p):
    top = [(0, 1), (2, -2), (6, -5.2), (12, -7.2), (19, -8.5), (26, -8.8), (36, -8.2),
           (48, -7), (60, -5.6), (72, -4.2), (82, -3.4)]
    bot = [(0, 1), (1, 3.6), (5, 6), (12, 7.6), (20, 8.2), (30, 7.6), (42, 6.4),
           (56, 5), (70, 3.8), (82, 3.2)]
    p.fin("back", (81, -3.5), (81, 3.3), [(85, -5), (91.5, -6.3), (96.5, -3.5), (97.5, 0),
                                         (96.5, 3.5), (91.5, 6.2), (85, 5)], 13, "#8a7350",
          ray="#4a3a22")
    sp = tips_along((24, -8.6), (34, -8.3), [3, 5, 5.5, 5.5, 5, 4.3, 3.4], lean=0.15)
    p.spiny("back", (23.5, -8.4), (34.5, -8.2), sp, "#7a6648", "#3a2c18", dip=0.25,
            width=0.9)
    soft(p, "back", (35.5, -8.2), (70, -4.4), 6.2, 5, 0.25, 0.6, 17, "#8a7350", ray="#4a3a22")
    soft(p, "back", (44, 6.2), (70, 3.9), 5, 4, 0.3, 0.6, 13, "#a08a66", up=False,
         ray="#4a3a22")
    for x in (44, 55, 64):
        p.ellipse("back", (x, -10.6 + (x - 44) * 0.07), 1.8, 1.1, "#3a2c18", opacity=0.45)
    p.outline(top, bot, [(0, "#3e3020"), (0.3, "#6a5638"), (0.6, "#a48e66"),
                         (0.85, "#ddd2b8"), (1, "#ebe4d2")], "#2e2416", 1.2)
    for x, w in ((30, 6), (46, 6), (61, 5), (74, 4.5)):
        p.shape("clip", [(x - w / 2, -10), (x + w / 2, -10), (x + w * 0.3, 0), (x - w * 0.4, 1)],
                "#2e2214", opacity=0.45)
    mottle(p, 37, 70, 2, 82, lambda x: (-9, 4), 1.8, 1.2, "#2e2214", 0.45)
    lateral_line(p, [(18, -2), (35, -1.5), (55, -1), (82, -0.4)], "#e0d4b4", 0.9, 0.5)
    gill_cover(p, [(14, -6.5), (16.5, -2.5), (16.5, 2.5), (14.5, 7)], "#2e2416")
    p.line("front", [(15.8, -3.5), (18.5, -4.6)], "#2e2416", 1.0, 0.8)
    # broad mouth
    p.line("front", [(0, 1.6), (3.5, 2.6), (7.2, 3.0)], "#221a10", 1.2)
    p.fin("front", (19, 8), (21, 8.2), [(22.5, 11.5), (27, 13), (27.5, 11), (24, 9)], 5,
          "#c0ac88", opacity=0.85, ray="#5a4a30")
    # large fan-shaped breast fin
    p.fin("front", (17, -0.5), (17.8, 6.5), [(21, -4), (27, -5), (32.5, -2), (35, 2.5),
                                            (33, 7.5), (27.5, 10.5), (21.5, 10)], 16,
          "#8e7650", opacity=0.85, ray="#4a3a22")
    for r in (0.45, 0.75):
        pts = [lerp((17.4, 3), q, r) for q in [(21, -4), (27, -5), (32.5, -2), (35, 2.5),
                                               (33, 7.5), (27.5, 10.5), (21.5, 10)]]
        p.line("front", pts, "#3a2c18", 1.6, 0.45)
    p.eye((8.3, -4.3), 1.9, "#c0a060", ring="#5a4418")


@plate("fisch38")
def stichling(p):
    top = [(0, 0), (2, -2.8), (7, -6), (14, -9), (22, -11), (32, -11.8), (42, -11),
           (52, -9), (60, -6.5), (68, -3.6), (76, -2.3), (82, -2)]
    bot = [(0, 0), (1.5, 2.4), (6, 5), (14, 8), (24, 10.4), (34, 10.8), (44, 10),
           (52, 8), (60, 5.5), (68, 3), (76, 2), (82, 1.8)]
    p.fin("back", (81, -2.2), (81, 2), [(84.5, -3.5), (91, -6.8), (95.5, -5), (96.5, 0),
                                       (95.5, 5), (91, 6.8), (84.5, 3.5)], 12, "#b8b9a4",
          ray="#5e6050")
    soft(p, "back", (42.5, -11), (60, -6.5), 8.5, 4, 0.3, 0.8, 11, "#b4b6a0", ray="#5e6050")
    soft(p, "back", (50.5, 8.6), (63, 4.5), 7, 3.5, 0.35, 0.8, 9, "#c2c3b0", up=False,
         ray="#5e6050")
    # three free spines in front of the soft dorsal fin, each with a small membrane
    for (x, y), h in (((23, -11.1), 10), ((31.5, -11.8), 10.5), ((40.5, -11.2), 3.5)):
        tip = (x + h * 0.25, y - h)
        p.shape("back", [(x + 0.3, y), tip, (x + h * 0.2, y - h * 0.35), (x + 2.2, y + 0.2)],
                "#c8c4a8", 0.7, smooth=False)
        p.line("back", [(x, y + 0.4), tip], "#4a4630", 1.6, cap="round")
    p.line("back", [(50.2, 8.4), (51.5, 11.5)], "#4a4630", 1.4)
    p.outline(top, bot, [(0, "#3c5040"), (0.3, "#6f8a78"), (0.52, "#c2ccc4"),
                         (0.68, "#e8e4da"), (1, "#d8523a")], "#34443a", 1.2)
    red = p.gradient([(0, "#e05a3c", 0), (0.4, "#e05a3c", 0.75), (1, "#d24a30", 0.9)], 2, 12)
    p.shape("clip", [(1, 2), (8, 3.5), (18, 5), (32, 6), (44, 7), (50, 12), (20, 13), (2, 6)],
            red, 1)
    # bony plates along the side
    for i in range(26):
        x = 17 + i * 2.0
        hh = 8.2 - abs(i - 9) * 0.22
        p.line("clip", [(x, -hh * 0.85), (x + 0.7, 0), (x, hh * 0.75)], "#3e4c42", 0.7, 0.4)
    p.line("clip", [(66, 0), (82, 0)], "#3e4c42", 1.4, 0.5)
    lateral_line(p, [(15, -5), (30, -6.5), (45, -5.5), (60, -3), (72, -0.8)], "#2e3a32",
                 0.8, 0.5)
    gill_cover(p, [(13, -7.5), (15.5, -3.5), (15.8, 1.5), (14, 6), (11, 8)], "#34443a")
    p.line("front", [(0, -0.3), (2, 0.6), (3.6, 0.9)], "#22281e", 1.1)
    # pelvic spine with the small soft fin behind it
    p.fin("front", (27, 10.6), (29, 10.7), [(31, 13), (34, 14), (33, 12)], 3, "#c2c3b0",
          opacity=0.8, ray="#5e6050")
    p.line("front", [(26.5, 10.4), (32, 13.5), (37.5, 16)], "#4a4630", 1.8)
    p.fin("front", (16, 0.5), (16.5, 4), [(19.5, 0.3), (24.5, 1.5), (26, 4.5), (21, 6.5)], 10,
          "#c8c9b6", opacity=0.75, ray="#5e6050")
    p.eye((7.6, -3), 2.6, "#4a8ab8", ring="#2a4e6a")


@plate("fisch39")
def zwergstichling(p):
    top = [(0, 0), (2, -2.4), (7, -5), (14, -7.2), (22, -8.5), (32, -8.8), (44, -8.2),
           (54, -7), (62, -4.8), (70, -2.4), (78, -1.6), (83, -1.5)]
    bot = [(0, 0), (1.5, 2), (6, 4.2), (14, 6.4), (24, 7.8), (34, 8), (44, 7.4), (54, 6),
           (62, 4), (70, 2), (78, 1.3), (83, 1.3)]
    p.fin("back", (82, -1.6), (82, 1.4), [(85.5, -2.6), (91, -5), (95.5, -3.2), (96.5, 0),
                                         (95.5, 3.2), (91, 5), (85.5, 2.6)], 12, "#a8aa8a",
          ray="#585a40")
    soft(p, "back", (52.5, -7.2), (64.5, -4.1), 6.2, 3, 0.3, 0.6, 10, "#a8aa8a", ray="#585a40")
    soft(p, "back", (51.5, 6.1), (63.5, 3.6), 5.5, 3, 0.35, 0.6, 9, "#b4b698", up=False,
         ray="#585a40")
    # nine small spines, slanting alternately, each with a little membrane
    for i in range(9):
        x = 22 + i * 3.4
        y = -8.5 - 0.35 * math.sin(i / 8 * math.pi) - (0.2 if x < 32 else -0.05 * (x - 32) * 0.9)
        lean = 0.5 if i % 2 else 0.15
        tip = (x + lean * 3.2, y - 3.2)
        p.shape("back", [(x + 0.2, y + 0.3), tip, (x + 1.5, y - 0.9), (x + 2.2, y + 0.3)],
                "#c0c0a0", 0.7, smooth=False)
        p.line("back", [(x, y + 0.5), tip], "#3e4028", 1.2)
    p.line("back", [(51, 6.0), (52, 8.2)], "#3e4028", 1.2)
    p.outline(top, bot, [(0, "#3a4a28"), (0.3, "#6a7a48"), (0.55, "#b8bc98"),
                         (0.8, "#e6e6d6"), (1, "#f0efe4")], "#34402a", 1.1)
    for x, w in ((20, 3), (28, 3.5), (36, 3.5), (44, 3.5), (52, 3), (60, 2.5), (68, 2.2)):
        p.shape("clip", [(x - w / 2, -9.5), (x + w / 2, -9.5), (x + w * 0.45, -3), (x + 0.3, 1.5),
                         (x - w * 0.45, -3)], "#2a3418", opacity=0.4)
    mottle(p, 39, 30, 10, 80, lambda x: (-7, 2), 1.0, 0.7, "#2a3418", 0.35)
    p.line("clip", [(66, 0), (83, 0)], "#3e4c30", 1.2, 0.5)
    lateral_line(p, [(14, -3.5), (30, -4.5), (45, -3.8), (60, -2), (72, -0.5)], "#2e3a22",
                 0.8, 0.45)
    gill_cover(p, [(12.5, -5.8), (14.8, -2.5), (15, 1.5), (13.3, 5), (10.5, 6.5)], "#34402a")
    p.line("front", [(0, -0.3), (2, 0.5), (3.4, 0.8)], "#22281a", 1.0)
    p.fin("front", (28, 7.9), (30, 8), [(32, 10), (34.5, 10.8), (34, 9)], 3, "#b4b698",
          opacity=0.8, ray="#585a40")
    p.line("front", [(27.5, 7.8), (31.5, 9.8), (34.5, 11.2)], "#3e4028", 1.4)
    p.fin("front", (15.5, 0.5), (16, 3.5), [(18.8, 0.5), (23.5, 1.5), (24.5, 4), (20, 5.5)], 10,
          "#c0c2a6", opacity=0.75, ray="#585a40")
    p.eye((7.2, -2.4), 2.2, "#b8a860", ring="#5a4a18")


@plate("fisch42")
def kabeljau(p):
    top = [(0, 0.5), (2, -3), (7, -7), (14, -10.5), (22, -12.5), (32, -13.2), (44, -12.2),
           (56, -10), (66, -7.5), (74, -5), (80, -4.2)]
    bot = [(0, 0.5), (1, 3.6), (6, 7), (14, 9.6), (24, 11), (36, 11), (48, 9.8), (58, 7.6),
           (68, 5.2), (80, 3.5)]
    p.fin("back", (79, -4.3), (79, 3.6), [(83, -5.5), (89.5, -9.5), (95.5, -10.5), (95, -5),
                                         (94.3, 0), (95, 4.5), (95.5, 9.5), (89.5, 8.8),
                                         (83, 5)], 20, "#7e7a52", ray="#45422a")
    soft(p, "back", (22, -12.6), (34, -13.1), 10.5, 3, 0.25, 2.5, 14, "#7e7a52", ray="#45422a")
    soft(p, "back", (36, -13), (56, -10), 9, 3, 0.25, 1.8, 19, "#7e7a52", ray="#45422a")
    soft(p, "back", (58.5, -9.4), (73, -5.3), 8, 3, 0.25, 1.5, 18, "#7e7a52", ray="#45422a")
    soft(p, "back", (38, 10.8), (56, 8.2), 7.5, 3, 0.3, 1.5, 19, "#b0aa82", up=False,
         ray="#5a5634")
    soft(p, "back", (58.5, 7.3), (72, 4.8), 6.5, 3, 0.3, 1.2, 16, "#b0aa82", up=False,
         ray="#5a5634")
    p.outline(top, bot, [(0, "#4a4a28"), (0.3, "#7a7640"), (0.55, "#b2ab78"),
                         (0.78, "#e6e2cc"), (1, "#f4f2e8")], "#3a3a20", 1.2)
    p.scales(1.5, color="#2e2e14", opacity=0.18)
    mottle(p, 42, 170, 3, 80, lambda x: (-13, 2.5 - abs(x - 40) * 0.03), 0.75, 0.6,
           "#4a3c1c", 0.55)
    lateral_line(p, [(14, -7), (28, -8.8), (42, -8.2), (52, -5.5), (62, -2.5), (72, -1),
                     (80, -0.5)], "#f2efdc", 1.3, 0.85)
    gill_cover(p, [(15, -9), (18, -3.5), (18, 2), (16, 7), (12.5, 9.5)], "#3a3a20")
    # upper jaw overhangs the lower one; one barbel on the chin
    p.line("front", [(0.2, 1.4), (4.5, 2.6), (9.2, 3.0)], "#24220f", 1.2)
    p.line("front", [(9.2, 3.0), (9, 4.2), (7.8, 5)], "#24220f", 0.9, 0.8)
    barbel(p, [(3.6, 5.2), (4.3, 7.5), (4.6, 9.6)], "#8a8460", 1.5)
    p.fin("front", (12, 8.6), (14.2, 9.4), [(14.5, 13), (17, 15.6), (18.5, 14.5), (17.5, 11)],
          7, "#c2bc94", opacity=0.85, ray="#5a5634")
    p.fin("front", (19.5, 0.5), (20.2, 4), [(23.5, -0.5), (29.5, 1.5), (30, 5), (24.5, 7)], 14,
          "#8e8a5e", opacity=0.8, ray="#45422a")
    p.eye((8.6, -4.4), 2.4, "#a8a070", ring="#4e4a28")


@plate("fisch43")
def makrele(p):
    top = [(0, 0), (2.5, -2.4), (8, -5.2), (16, -8), (26, -10), (36, -10.6), (46, -10),
           (56, -8), (64, -5.6), (72, -3), (78, -1.8), (83, -1.4)]
    bot = [(0, 0), (1.5, 2.2), (6, 4.5), (14, 7), (24, 8.8), (34, 9.4), (44, 8.8), (54, 7),
           (62, 4.8), (70, 2.6), (78, 1.4), (83, 1.2)]
    caudal(p, 82, -1.5, 1.3, (100, -12.5), (100, 12), (89.5, 0), 20, "#5e8486", ray="#2a4446")
    sp = tips_along((26.5, -10.2), (39.5, -10.4), [6.5, 8.2, 8.2, 7.6, 7, 6.2, 5.2, 4.2, 3.2,
                                                   2.2], lean=0.3)
    p.spiny("back", (26, -10), (40.5, -10.3), sp, "#6a8c8e", "#2a4446", dip=0.2, width=0.9)
    soft(p, "back", (52, -8.5), (57.5, -7.6), 6, 1.8, 0.5, -0.8, 9, "#6a8c8e", ray="#2a4446")
    soft(p, "back", (54, 6.9), (59.5, 5.8), 5, 1.8, 0.5, -0.6, 8, "#b8c8c8", up=False,
         ray="#5a6e70")
    # five small finlets above and below in front of the tail
    for i in range(5):
        x = 61 + i * 3.6
        yt = -6.4 + i * 1.15
        yb = 5.6 - i * 1.0
        p.shape("back", [(x, yt + 0.3), (x + 1.2, yt - 1.6), (x + 3.2, yt - 1.0), (x + 2.6, yt + 0.8)],
                "#4e7274", 0.85, smooth=False)
        p.shape("back", [(x, yb - 0.3), (x + 1.2, yb + 1.6), (x + 3.2, yb + 1.0), (x + 2.6, yb - 0.8)],
                "#9ab0b0", 0.85, smooth=False)
    p.outline(top, bot, [(0, "#14474e"), (0.25, "#2c7a7c"), (0.45, "#8fb8b4"),
                         (0.62, "#dfe8e6"), (1, "#f6f7f4")], "#163e44", 1.2)
    # wavy dark bars on the back
    for i in range(24):
        x = 14 + i * 2.85
        h = 11 if x < 60 else 11 - (x - 60) * 0.32
        pts = []
        for k in range(7):
            t = k / 6
            pts.append((x + 1.0 * math.sin(t * math.pi * 2.2 + i) + t * 1.8, -h + t * (h - 1.5)))
        p.line("clip", pts, "#0e2628", 1.3, 0.8)
    p.shape("clip", [(10, 2), (40, 3), (70, 1.8), (82, 0.8), (82, 2), (40, 6), (10, 5)],
            "#e8d8b0", 0.25)
    lateral_line(p, [(14, -4), (30, -5), (50, -3.8), (68, -1.2), (82, 0)], "#7a9a9a", 0.8, 0.5)
    gill_cover(p, [(13.5, -5), (16, -1.5), (16, 2.5), (14, 6), (11, 7.5)], "#2a4e52")
    p.line("front", [(0, 0.3), (3.5, 1.4), (6.5, 1.8)], "#1a2a2a", 1.1)
    p.fin("front", (18.5, -1.6), (19.2, 0.8), [(22.5, -2.8), (28, -2.4), (29, -0.5),
                                              (24, 1.4)], 12, "#507274", opacity=0.85,
          ray="#2a4446")
    p.fin("front", (24, 8.5), (26, 8.9), [(27, 12), (30, 13), (30.5, 10.5)], 5, "#c0d0d0",
          opacity=0.85, ray="#5a6e70")
    p.eye((8.2, -2.5), 2.4, "#c8ccc0", ring="#5a6466", pupil=0.55)


def mirror(pts):
    return [(x, -y) for x, y in pts]


def capsule(p, layer, a, b, wa, wb, fill, stroke, width=0.9, opacity=1):
    """A limb segment from a to b, wa and wb wide at its ends, rounded."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1
    ux, uy = dx / n, dy / n
    nx, ny = -uy, ux
    pts = []
    for k in range(7):
        t = math.pi / 2 + math.pi * k / 6
        pts.append((a[0] + (ux * math.cos(t) * 0.5 + nx * math.sin(t) * 0.5) * wa,
                    a[1] + (uy * math.cos(t) * 0.5 + ny * math.sin(t) * 0.5) * wa))
    for k in range(7):
        t = -math.pi / 2 + math.pi * k / 6
        pts.append((b[0] + (ux * math.cos(t) * 0.5 + nx * math.sin(t) * 0.5) * wb,
                    b[1] + (uy * math.cos(t) * 0.5 + ny * math.sin(t) * 0.5) * wb))
    p.shape(layer, pts, fill, opacity, stroke=stroke, width=width)


def chela(p, base, tip, width, sgn, fill, dark, under, noble, seed):
    """A claw seen from above: the broad palm runs into the fixed finger on
    the outer side; the movable finger hinges on the inner side; a narrow gap
    lies between the two fingers, which meet at their tips."""
    L = math.dist(base, tip)
    ux, uy = (tip[0] - base[0]) / L, (tip[1] - base[1]) / L
    nx, ny = -uy, ux
    if nx * 0 + ny * sgn < 0:      # normal towards the outer side
        nx, ny = -nx, -ny
    w = width

    def q(s_, t_):
        return (base[0] + ux * s_ * L + nx * t_ * w, base[1] + uy * s_ * L + ny * t_ * w)

    # palm and fixed finger in one piece
    hand = [q(0.0, -0.3), q(0.03, 0.12), q(0.1, 0.38), q(0.24, 0.5), q(0.42, 0.5),
            q(0.58, 0.42), q(0.74, 0.3), q(0.88, 0.16), q(0.97, 0.05), q(1.0, 0.0),
            q(0.95, 0.01), q(0.85, 0.06), q(0.72, 0.09), q(0.6, 0.08), q(0.53, 0.04),
            q(0.49, -0.1), q(0.48, -0.3), q(0.4, -0.44), q(0.22, -0.48), q(0.08, -0.43)]
    p.shape("front", hand, fill, 1, stroke=dark, width=1.2)
    # movable finger, hinged at the inner front corner of the palm
    finger = [q(0.45, -0.44), q(0.55, -0.42), q(0.68, -0.33), q(0.8, -0.22), q(0.91, -0.1),
              q(0.975, -0.03), q(0.92, -0.075), q(0.82, -0.11), q(0.7, -0.12), q(0.59, -0.1),
              q(0.53, -0.07), q(0.48, -0.13), q(0.45, -0.3)]
    if noble:
        # the red underside shows where the finger meets the palm
        p.shape("front", [q(0.42, -0.47), q(0.5, -0.49), q(0.56, -0.36), q(0.55, -0.06),
                          q(0.5, 0.0), q(0.46, -0.2)], under, 0.95)
    p.shape("front", finger, fill, 1, stroke=dark, width=1.1)
    # teeth along the cutting edges
    for s_ in (0.6, 0.66, 0.72, 0.78, 0.84):
        p.ellipse("front", q(s_, 0.085 - (s_ - 0.6) * 0.15), 0.35, 0.35, shade(fill, 1.5),
                  opacity=0.8)
        p.ellipse("front", q(s_ + 0.03, -0.105 + (s_ - 0.6) * 0.1), 0.3, 0.3,
                  shade(fill, 1.5), opacity=0.8)
    # granulated surface of the palm and the fingers
    rnd = random.Random(seed)
    for _ in range(46 if noble else 30):
        s_ = rnd.uniform(0.05, 0.9)
        lim = 0.44 if s_ < 0.45 else 0.45 - (s_ - 0.45) * 0.8
        t_ = rnd.uniform(-lim * 0.9, lim * 0.9)
        if s_ > 0.48 and -0.16 < t_ < 0.12:
            continue
        r = rnd.uniform(0.25, 0.45) * (w / 10)
        p.ellipse("front", q(s_, t_), r, r, shade(fill, 1.45), opacity=0.7)
        p.ellipse("front", q(s_ + 0.008, t_ - 0.01), r * 0.7, r * 0.7, shade(fill, 0.7),
                  opacity=0.35)
    p.line("front", [q(0.08, 0.3), q(0.25, 0.38), q(0.45, 0.34), q(0.7, 0.2)],
           shade(fill, 1.5), 1.0, 0.35)
    if noble:
        # red along the inner edge of the palm, seen from above at the joints
        p.line("front", [q(0.05, -0.33), q(0.2, -0.44), q(0.38, -0.44)], under, 1.8, 0.85)
    else:
        # orange finger tips behind a dark band
        p.shape("front", [q(0.77, 0.28), q(0.84, 0.21), q(0.85, 0.06), q(0.77, 0.09)],
                "#1c1e20", 0.92, smooth=False)
        p.shape("front", [q(0.84, 0.21), q(0.92, 0.12), q(0.97, 0.05), q(1.0, 0.0),
                          q(0.95, 0.01), q(0.85, 0.06)], under, 1, stroke=shade(under, 0.7),
                width=0.6)
        p.shape("front", [q(0.75, -0.27), q(0.82, -0.21), q(0.83, -0.11), q(0.75, -0.12)],
                "#1c1e20", 0.92, smooth=False)
        p.shape("front", [q(0.82, -0.21), q(0.91, -0.1), q(0.975, -0.03), q(0.92, -0.075),
                          q(0.83, -0.11)], under, 1, stroke=shade(under, 0.7), width=0.6)


def crayfish(p, body, dark, claw_fill, claw_under, noble):
    """A crayfish seen from above, claws to the left; the two halves of the
    animal are drawn as mirror images about the y = 0 axis."""
    for sgn in (1, -1):
        f = (lambda pts: pts) if sgn > 0 else mirror
        # antennae: from the head forward between the claws, past their tips
        # and sweeping back outside them
        p.line("front", f([(22.5, 3.6), (12, 4.1), (0, 4.6), (-10, 5.2), (-18, 6.8),
                           (-23.5, 11), (-26, 18), (-26, 26)]), dark, 1.3)


        # antennules, two short branches each
        p.line("back", f([(17.5, 1.2), (13, 1.8), (9, 2.6)]), dark, 0.9)
        p.line("back", f([(17.5, 1.4), (12.5, 3.2), (8.5, 4.6)]), dark, 0.9)
        # antennal scale beside the rostrum
        p.shape("back", f([(23, 4.2), (19, 5.6), (15.5, 6.2), (17, 4.6), (20.5, 3.6)]),
                shade(body, 1.1), 1, stroke=dark, width=0.8)
        # four walking legs, each of three jointed segments
        for i, (x, dx, dy) in enumerate(((40, 3, 12), (44.5, 6, 13), (49, 9.5, 12.5),
                                        (53, 12.5, 11))):
            hip = (x, sgn * 7)
            knee = (x + dx * 0.25, sgn * (8.5 + dy * 0.6))
            ankle = (x + dx * 0.65, sgn * (8.5 + dy * 0.92))
            foot = (x + dx * 1.05, sgn * (8.5 + dy * 1.08))
            wl = 2.2 - i * 0.1
            capsule(p, "back", hip, knee, wl, wl * 0.9, body, dark, 0.8)
            capsule(p, "back", knee, ankle, wl * 0.85, wl * 0.7, body, dark, 0.8)
            capsule(p, "back", ankle, foot, wl * 0.65, wl * 0.25, body, dark, 0.8)
        # claw arm: merus and carpus, then the claw itself
        if noble:
            base, tip, width = (20, 16.5), (-11, 9.5), 12.5
            merus, carpus = ((33, 7.5), (27.5, 14.5)), ((27.5, 14.5), (21.5, 16.5))
            wm, wc = 5.2, 6.0
        else:
            base, tip, width = (19.5, 15.5), (-5, 9), 8.4
            merus, carpus = ((33, 7.5), (27.5, 14)), ((27.5, 14), (21, 15.5))
            wm, wc = 4.0, 4.6
        capsule(p, "back", f([merus[0]])[0], f([merus[1]])[0], wm * 0.8, wm, claw_fill, dark, 1.0)
        capsule(p, "back", f([carpus[0]])[0], f([carpus[1]])[0], wc * 0.9, wc, claw_fill, dark,
                1.0)
        # small spines on the carpus
        for a_, b_ in (((24, 13.2), (22.5, 11.8)), ((26.2, 12.6), (25, 11.2))):
            p.line("back", f([a_, b_]), dark, 1.1, 0.9)
        if noble:
            # red of the underside showing in the joints of the arm
            p.ellipse("back", f([(21.2, 16.6)])[0], 0.9, 3.0, claw_under, opacity=0.9,
                      rot=-sgn * 15)
            p.ellipse("back", f([(27.5, 14.5)])[0], 0.8, 2.4, claw_under, opacity=0.85,
                      rot=sgn * 50)
        chela(p, f([base])[0], f([tip])[0], width, sgn, claw_fill, dark, claw_under, noble,
              400 + (1 if noble else 2) * 10 + (sgn > 0))
        # eyes on short stalks
        p.ellipse("front", f([(22.5, 3.2)])[0], 1.5, 1.3, "#141414")
        p.ellipse("front", f([(22.2, 2.9)])[0], 0.4, 0.35, "#d8d8d0", opacity=0.8)
    # tail fan: telson in the middle, two pairs of uropods
    for sgn in (1, -1):
        f = (lambda pts: pts) if sgn > 0 else mirror
        outer = f([(86.5, 3.5), (89, 8.5), (93.5, 11), (98, 10), (99.5, 6.5), (98, 4),
                   (92, 2.8)])
        p.shape("back", outer, shade(body, 1.1), 1, stroke=dark, width=1.0)
        p.line("back", f([(95.5, 4), (96, 7.5), (95, 10.3)]), dark, 0.8, 0.7)
        for y in (5, 7.5):
            p.line("back", f([(88, 3.8 + (y - 5) * 0.3), (98.5, y + 0.5)]), dark, 0.6, 0.5)
        inner = f([(87, 1.5), (90, 4.5), (95.5, 6.2), (99, 4.5), (99.5, 2), (94, 1.2)])
        p.shape("back", inner, shade(body, 1.15), 1, stroke=dark, width=1.0)
        p.line("back", f([(88.5, 2.2), (98.5, 3.6)]), dark, 0.6, 0.5)
    telson = [(86, -3), (92, -4.5), (96, -5), (100.5, -3.5), (101.5, 0), (100.5, 3.5),
              (96, 5), (92, 4.5), (86, 3)]
    p.shape("back", telson, shade(body, 1.2), 1, stroke=dark, width=1.0)
    p.line("back", [(95.5, -4.8), (95.8, 0), (95.5, 4.8)], dark, 0.8, 0.7)
    p.line("back", [(87, 0), (100, 0)], dark, 0.6, 0.4)
    # abdomen: six segments with the side plates (pleura)
    for i in range(6):
        x0 = 57 + i * 5
        w0 = 8.6 - i * 0.55
        w1 = 8.6 - (i + 1) * 0.55
        pl = 1.6 - i * 0.12
        for sgn in (1, -1):
            p.shape("front", [(x0 + 0.6, sgn * w0 * 0.92), (x0 + 0.4, sgn * (w0 + pl)),
                              (x0 + 3.2, sgn * (w0 + pl * 1.05)), (x0 + 5.2, sgn * (w1 + 0.3)),
                              (x0 + 5.0, sgn * w1 * 0.9)], shade(body, 0.95), 1,
                    stroke=dark, width=0.9)
        seg = [(x0, -w0), (x0 + 5.6, -w1), (x0 + 5.8, 0), (x0 + 5.6, w1), (x0, w0), (x0 - 0.4, 0)]
        fill = p.gradient([(0, shade(body, 0.78)), (0.5, shade(body, 1.15)),
                           (1, shade(body, 0.78))], -w0, w0)
        p.shape("front", seg, fill, 1, stroke=dark, width=1.0)
        p.line("front", [(x0 + 0.6, -w0 * 0.85), (x0 + 1.2, 0), (x0 + 0.6, w0 * 0.85)],
               shade(body, 1.3), 0.8, 0.45)
        if not noble:
            # rust-red transverse spots, a pair on each segment
            for sg in (-1, 1):
                p.shape("front", [(x0 + 1.6, sg * w0 * 0.2), (x0 + 3.8, sg * w0 * 0.24),
                                  (x0 + 4.0, sg * w0 * 0.62), (x0 + 1.8, sg * w0 * 0.66)],
                        "#a8401c", 0.85)
    # carapace
    cara = [(23, 0), (25, -2.6), (28.5, -5), (34, -7.4), (42, -9.2), (50, -9.6), (56.5, -8.6),
            (58, 0), (56.5, 8.6), (50, 9.6), (42, 9.2), (34, 7.4), (28.5, 5), (25, 2.6)]
    fill = p.gradient([(0, shade(body, 0.68)), (0.5, shade(body, 1.15)),
                       (1, shade(body, 0.68))], -9.6, 9.6)
    p.shape("front", cara, fill, 1, stroke=dark, width=1.3)
    mottle(p, 40 if noble else 41, 60, 26, 56, lambda x: (-7, 7), 0.6, 0.45,
           shade(dark, 1.1), 0.35, layer="front")
    # rostrum with its keel and the spines at its sides
    p.shape("front", [(13.5, 0), (17.5, -1.1), (20.5, -1.5), (21, -2.3), (24, -2.6),
                      (28, -2), (28, 2), (24, 2.6), (21, 2.3), (20.5, 1.5), (17.5, 1.1)],
            shade(body, 0.92), 1, stroke=dark, width=0.9, smooth=False)
    p.line("front", [(15, 0), (27, 0)], dark, 0.8, 0.7)
    # ridges behind the eyes
    ridges = ((27.5, 32), (33, 36.5)) if noble else ((28, 33),)
    for a_, b_ in ridges:
        for sg in (-1, 1):
            p.line("front", [(a_, sg * 2.6), (b_, sg * 3.1)], shade(dark, 1.3), 1.5, 0.85)
    # cervical groove across the carapace, the grooves of the heart region
    # behind it
    p.line("front", [(38, -9.1), (40.5, -5.5), (42.5, -2), (43, 0), (42.5, 2), (40.5, 5.5),
                     (38, 9.1)], dark, 1.4, 0.9)
    ar = 3.4 if noble else 2.2
    for sg in (-1, 1):
        p.line("front", [(43.2, sg * ar * 1.2), (48, sg * ar), (53, sg * ar * 0.95),
                         (57.5, sg * ar * 1.05)], dark, 0.9, 0.6)
    p.line("front", [(30, -6), (34, -4.5), (37, -4.8)], dark, 0.7, 0.4)
    p.line("front", [(30, 6), (34, 4.5), (37, 4.8)], dark, 0.7, 0.4)
    if not noble:
        # the sharp spines on the sides of the carapace
        for sg in (-1, 1):
            for x in (35.5, 37.2, 44, 45.8):
                yb = 7.6 if x < 40 else 9.2
                p.shape("front", [(x - 0.8, sg * (yb - 0.3)), (x + 0.3, sg * (yb + 1.8)),
                                  (x + 0.9, sg * (yb - 0.2))], dark, 1, smooth=False)


@plate("fisch40", fill=0.9)
def edelkrebs(p):
    crayfish(p, "#5a4330", "#2a1c12", "#4e3a28", "#c8322a", True)


@plate("fisch41", fill=0.86)
def kamberkrebs(p):
    crayfish(p, "#7a6a48", "#3a3020", "#7a6a4a", "#e88a2a", False)


@plate("fisch44", fill=0.88)
def flunder(p):
    # A right-eyed flounder seen from its eyed side with the head to the left:
    # the dorsal fin edge is therefore the lower one.
    top = [(0, 0), (2.5, -5.5), (8, -12.5), (18, -18.8), (30, -21.6), (42, -21.5),
           (54, -18.8), (64, -13.5), (72, -8), (78, -4.6)]
    bot = [(0, 0), (1.5, 4.5), (6, 11), (16, 17.8), (28, 21.4), (42, 21.8), (54, 19),
           (64, 13.8), (72, 8), (78, 4.6)]
    p.fin("back", (77, -4.8), (77, 4.8), [(81, -6.5), (90, -9.5), (96, -6), (97.5, 0),
                                         (96, 6), (90, 9.5), (81, 6.5)], 18, "#6e6446",
          ray="#3a3422")
    p.fin("back", (3, 6.5), (76, 5.6), [(3, 11), (9, 17.5), (20, 24.6), (34, 28), (48, 27),
                                       (60, 21.6), (70, 14.2), (76.5, 8.5)], 60, "#716848",
          ray="#3a3422")
    p.fin("back", (18, -18.5), (76, -5.6), [(20, -23.8), (32, -27.6), (46, -27), (58, -21.5),
                                           (68, -14.5), (76.5, -8.5)], 44, "#716848",
          ray="#3a3422")
    p.outline(top, bot, [(0, "#5e5436"), (0.5, "#746a48"), (1, "#5a5034")], "#2e2816", 1.3)
    p.scales(1.4, color="#2a2410", opacity=0.14)
    mottle(p, 44, 45, 8, 76, lambda x: (-17, 17), 2.2, 1.6, "#3a3220", 0.35)
    mottle(p, 441, 26, 10, 74, lambda x: (-16, 16), 1.4, 1.2, "#c8a060", 0.45)
    # rough bony tubercles along the fin bases and the lateral line
    for pts in ([(16, -17.5), (30, -20.3), (44, -20.2), (56, -16.8), (66, -11.2), (74, -6)],
                [(8, 10.5), (18, 16.4), (30, 20), (44, 20.2), (56, 16.6), (66, 11.2), (74, 6)]):
        for q in sample(pts, 30):
            p.ellipse("clip", q, 0.28, 0.28, "#d8cca0", opacity=0.5)
    lateral_line(p, [(16, -1), (22, 1.8), (30, 2.4), (50, 1.6), (78, 0)], "#2a2412", 1.0,
                 0.6)
    for q in sample([(22, 1.8), (30, 2.4), (50, 1.6), (77, 0)], 22):
        p.ellipse("clip", q, 0.26, 0.26, "#d8cca0", opacity=0.5)
    gill_cover(p, [(12.5, -13), (16.8, -6), (17.6, 1), (16, 8.5), (11.5, 14)], "#2e2816")
    p.line("front", [(0, 0.2), (1.6, 1.8), (3.6, 2.2)], "#221c0e", 1.2)
    p.fin("front", (17.3, 2.6), (17.2, 6), [(21, 4.5), (26.5, 6.5), (27, 8.5), (21.5, 8.4)],
          10, "#7a7050", opacity=0.85, ray="#3a3422")
    p.eye((7.6, 3.6), 1.9, "#c8a850", ring="#4a3a14")
    p.eye((10, -1.4), 1.9, "#c8a850", ring="#4a3a14")


# @@PLATES@@


def main(argv):
    names = argv or sorted(PLATES)
    for n in names:
        fn, kw = PLATES[n]
        build(n, fn, **kw)
        print("wrote", n)


if __name__ == "__main__":
    main(sys.argv[1:])
