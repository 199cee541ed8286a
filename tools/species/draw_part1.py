#!/usr/bin/env python3
"""Writes the species illustrations fisch01 to fisch22 as SVG files.

Run from the repository root:
    python3 tools/species/draw_part1.py             all pictures fisch01..fisch22
    python3 tools/species/draw_part1.py fisch08     one picture
then turn them into the compiled-in JPEGs with
    tools/species/render.sh fisch01 fisch02 ...

The SVG files under tools/species/svg/ are the source that is committed; this
script is only the tool that laid them out. Every animal is described in a
normalised frame: u runs from the snout (0) to the tip of the tail fin (1),
v is the distance from the body axis in the same unit, positive downwards.
The script fits that frame into the picture's pixel size from sizes.txt, head
to the left, at about 89 percent of the picture's width.
"""

import math
import os
import random
import sys

import scales

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg")

# --------------------------------------------------------------------------
# geometry helpers


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def catmull(points, steps=10):
    """Dense polyline through the points along a Catmull-Rom curve."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t +
                                    (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3)
                             for k in range(2)))
    out.append(points[-1])
    return out


def bezier_run(points, fmt):
    """SVG cubic segments (without the initial move) through the points."""
    parts = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        parts.append("C%s %s %s" % (fmt(c1), fmt(c2), fmt(p2)))
    return " ".join(parts)


def along(poly, t):
    """Point at fraction t of the arc length of a polyline."""
    lengths = [math.dist(poly[i], poly[i + 1]) for i in range(len(poly) - 1)]
    total = sum(lengths)
    goal = total * t
    for i, l in enumerate(lengths):
        if goal <= l or i == len(lengths) - 1:
            return lerp(poly[i], poly[i + 1], 0 if l == 0 else min(1, goal / l))
        goal -= l
    return poly[-1]


def polyline_y(poly, u):
    """v of a polyline (ordered by u) at u."""
    for i in range(len(poly) - 1):
        a, b = poly[i], poly[i + 1]
        if (a[0] - u) * (b[0] - u) <= 0 and a[0] != b[0]:
            return a[1] + (b[1] - a[1]) * (u - a[0]) / (b[0] - a[0])
    return min(poly, key=lambda p: abs(p[0] - u))[1]


# --------------------------------------------------------------------------
# drawing model


class Path:
    """A path made of runs; a run is smooth (Catmull-Rom) or straight."""

    def __init__(self, runs, closed=True, extent=True):
        self.runs = runs            # [(points, smooth)]
        self.closed = closed
        self.extent = extent        # counts for the fitting of the picture


class Picture:
    def __init__(self, name, species, width, height):
        self.name, self.species = name, species
        self.width, self.height = width, height
        self.fill_width = 0.89      # share of the picture's width

    # ----- layout of the body
    def body(self, top, bottom, tail_top, tail_bottom):
        """top and bottom run from the snout to the tail root."""
        self.top_pts = top + [tail_top]
        self.bottom_pts = bottom + [tail_bottom]
        self.top_line = catmull(self.top_pts, 16)
        self.bottom_line = catmull(self.bottom_pts, 16)
        self.outline = Path([(self.top_pts, True),
                             (list(reversed(self.bottom_pts)), True)])

    def top_at(self, u):
        return polyline_y(self.top_line, u)

    def bottom_at(self, u):
        return polyline_y(self.bottom_line, u)


class Drawing:
    """Collects the pieces of one picture and writes the SVG text."""

    def __init__(self, pic):
        self.pic = pic
        # fins behind the body, details of the head, fins in front
        self.layers = {"back": [], "head": [], "front": []}
        self.clips = []             # (id, path) of fins that carry markings

    def add(self, layer, comment, path, attrs):
        self.layers[layer].append((comment, path, attrs))


# --------------------------------------------------------------------------
# fish builder


class Fish:
    def __init__(self, name, species, width, height):
        self.pic = Picture(name, species, width, height)
        self.d = Drawing(self.pic)
        self.body_stops = []
        self.outline_colour = "#333"
        self.scale_size = 0
        self.scale_colour = "#000"
        self.scale_opacity = 0.2
        self.warp = None            # optional bend of the body axis
        self.marks = []             # (comment, path, attrs) clipped to body
        self.fin_count = 0
        self.sheen = 0.22
        self.gill_line = None       # scales begin behind it

    def body(self, top, bottom, tail_top, tail_bottom, stops, outline):
        self.pic.body(top, bottom, tail_top, tail_bottom)
        self.body_stops = stops
        self.outline_colour = outline

    def top_at(self, u):
        return self.pic.top_at(u)

    def bottom_at(self, u):
        return self.pic.bottom_at(u)

    # ----- fins
    def fin(self, comment, base, edge, fill, ray, rays=10, opacity=0.85,
            front=False, rim=None, spots=None, lead=None, smooth=True,
            ray_width=0.6, outline=None):
        """A fin from base[0] to base[1] over the outer edge points.

        base points may be ('top', u) or ('bottom', u) to sit on the body
        outline; fins behind the body get their base pushed inwards so that
        no gap shows between fin and body.
        """
        b = []
        for p in base:
            if p[0] == "top":
                b.append((p[1], self.top_at(p[1]) + 0.012))
            elif p[0] == "bottom":
                b.append((p[1], self.bottom_at(p[1]) - 0.012))
            else:
                b.append(p)
        b0, b1 = b
        outer = [b0] + edge + [b1]
        path = Path([(outer, smooth), ([b1, b0], False)])
        self.fin_count += 1
        fid = "%s-fin%d" % (self.pic.name, self.fin_count)
        layer = "front" if front else "back"
        self.d.add(layer, comment, path,
                   {"fill": fill, "fill-opacity": "%.2f" % opacity,
                    "stroke": outline or ray, "stroke-width": "0.8",
                    "stroke-opacity": "0.8", "id": fid})
        # rays: from the base to the edge, spread by arc length
        edge_line = catmull(outer, 8) if smooth else outer
        rays_path = []
        for i in range(rays + 1 if rays else 0):
            t = i / rays
            start = lerp(b0, b1, t)
            tip = along(edge_line, 0.02 + 0.96 * t)
            end = lerp(start, tip, 0.96)
            rays_path.append(Path([([start, end], False)], closed=False,
                                  extent=False))
        if rays_path:
            self.d.add(layer, comment + ": rays", rays_path,
                       {"fill": "none", "stroke": ray,
                        "stroke-width": "%.2f" % ray_width,
                        "stroke-opacity": "0.7", "stroke-linecap": "round"})
        if rim or spots or lead:
            self.d.clips.append((fid + "-clip", path))
            group = []
            if rim:
                colour, width = rim
                group.append(("rim", Path([(outer[1:-1], smooth)],
                                          closed=False, extent=False),
                              {"fill": "none", "stroke": colour,
                               "stroke-width": "%.1f" % width,
                               "stroke-opacity": "0.85"}))
            if lead:
                # white front ray, then a black band behind it
                first_tip = edge[0]
                n = math.dist(b0, b1) or 1
                step = ((b1[0] - b0[0]) / n, (b1[1] - b0[1]) / n)
                for k, (colour, w) in enumerate(lead):
                    off = 0.0035 + 0.006 * k
                    a = (b0[0] + step[0] * off, b0[1] + step[1] * off)
                    t = (first_tip[0] + step[0] * off, first_tip[1] + step[1] * off)
                    group.append(("leading edge", Path(
                        [([a, t], False)], closed=False, extent=False),
                        {"fill": "none", "stroke": colour,
                         "stroke-width": "%.1f" % w,
                         "stroke-linecap": "round"}))
            if spots:
                for (u, v, r, colour) in spots:
                    group.append(("spot", ellipse(u, v, r, r * 0.85),
                                  {"fill": colour, "fill-opacity": "0.85"}))
            self.d.layers[layer].append(("%s: markings" % comment, ("clip", fid + "-clip", group), {}))
        if lead:
            # a white edge vanishes on the light ground: a dark line just
            # outside it shows where it runs
            n = math.dist(b0, b1) or 1
            out = ((b0[0] - b1[0]) / n * 0.0015, (b0[1] - b1[1]) / n * 0.0015)
            self.d.add(layer, comment + ": dark line outside the white edge",
                       Path([([(b0[0] + out[0], b0[1] + out[1]),
                               (edge[0][0] + out[0], edge[0][1] + out[1])], False)],
                            closed=False, extent=False),
                       {"fill": "none", "stroke": "#141414", "stroke-width": "1.3",
                        "stroke-linecap": "round"})

        return path

    # ----- markings (clipped to the body)
    def mark(self, comment, path, attrs):
        self.marks.append((comment, path, attrs))

    def spots(self, comment, spots, colour, halo=None, opacity=0.9):
        paths = [ellipse(u, v, r, r * ry) for (u, v, r, ry) in spots]
        if halo:
            hcol, grow = halo
            halos = [ellipse(u, v, r * grow, r * ry * grow) for (u, v, r, ry) in spots]
            self.mark(comment + ": halos", halos,
                      {"fill": hcol, "fill-opacity": "0.85"})
        self.mark(comment, paths, {"fill": colour,
                                   "fill-opacity": "%.2f" % opacity})

    def head(self, comment, path, attrs):
        self.d.add("head", comment, path, attrs)

    def eye(self, u, v, r, iris, ring=None, pupil=0.5, pear=False):
        self.head("eye: socket", ellipse(u, v, r * 1.18, r * 1.18),
                  {"fill": ring or "#000", "fill-opacity": "0.25"})
        self.head("eye: iris", ellipse(u, v, r, r),
                  {"fill": iris, "stroke": "#222", "stroke-width": "0.8"})
        if pear:
            pr = r * pupil
            pts = [(u - pr * 1.9, v + pr * 0.1), (u - pr * 0.4, v - pr * 0.9),
                   (u + pr * 0.8, v - pr * 0.7), (u + pr, v + pr * 0.2),
                   (u + pr * 0.4, v + pr * 0.9), (u - pr * 0.6, v + pr * 0.8)]
            self.head("eye: pupil", Path([(pts + [pts[0]], True)]),
                      {"fill": "#0b0b0b"})
        else:
            self.head("eye: pupil", ellipse(u, v, r * pupil, r * pupil),
                      {"fill": "#0b0b0b"})
        self.head("eye: highlight",
                  ellipse(u - r * 0.28, v - r * 0.3, r * 0.16, r * 0.14),
                  {"fill": "#ffffff", "fill-opacity": "0.9"})

    def line(self, comment, pts, colour, width, opacity=0.8, layer="head",
             smooth=True, dash=None, extent=False):
        attrs = {"fill": "none", "stroke": colour,
                 "stroke-width": "%.2f" % width,
                 "stroke-opacity": "%.2f" % opacity,
                 "stroke-linecap": "round", "stroke-linejoin": "round"}
        if dash:
            attrs["stroke-dasharray"] = dash
        self.d.add(layer, comment, Path([(pts, smooth)], closed=False,
                                        extent=extent), attrs)

    def shape(self, comment, pts, attrs, layer="head", smooth=True):
        self.d.add(layer, comment, Path([(pts, smooth)]), attrs)

    # ----- output
    def write(self):
        return write_svg(self)


def ellipse(u, v, rx, ry, n=8):
    pts = [(u + rx * math.cos(2 * math.pi * k / n),
            v + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
    pts += pts[:3]
    return Path([(pts, True)], extent=False, closed=True)


# --------------------------------------------------------------------------
# SVG output


def write_svg(fish):
    pic = fish.pic
    d = fish.d
    W, H = pic.width, pic.height

    def warp(p):
        if fish.warp:
            return fish.warp(p)
        return p

    def mapped_runs(path):
        runs = []
        for pts, smooth in path.runs:
            if fish.warp and smooth and path.extent:
                dense = catmull(pts, 6)
                pts = [warp(p) for p in dense]
                runs.append((pts[::2] + ([pts[-1]] if len(pts) % 2 == 0 else []), True))
            elif fish.warp:
                runs.append(([warp(p) for p in pts], smooth))
            else:
                runs.append((pts, smooth))
        return runs

    # extent of the animal: body outline and every fin
    extent = []
    def collect(path):
        if isinstance(path, list):
            for p in path:
                collect(p)
        elif isinstance(path, Path) and path.extent:
            for run, smooth in mapped_runs(path):
                extent.extend(catmull(run, 6) if smooth else run)
    collect(pic.outline)
    for layer in d.layers.values():
        for _, path, _ in layer:
            collect(path)
    xs = [p[0] for p in extent]
    ys = [p[1] for p in extent]
    bw, bh = max(xs) - min(xs), max(ys) - min(ys)
    scale = fish.pic.fill_width * W / bw
    if bh * scale > 0.92 * H:
        scale = 0.92 * H / bh
        print("%s: fitted to the height, %.0f%% of the width"
              % (pic.name, 100 * bw * scale / W), file=sys.stderr)
    ox = (W - bw * scale) / 2 - min(xs) * scale
    oy = (H - bh * scale) / 2 - min(ys) * scale

    def px(p):
        return (ox + p[0] * scale, oy + p[1] * scale)

    def fmt(p):
        q = px(p)
        return "%.1f,%.1f" % q

    def path_d(path):
        if isinstance(path, list):
            return " ".join(path_d(p) for p in path)
        runs = mapped_runs(path)
        out = []
        first = True
        for pts, smooth in runs:
            if first:
                out.append("M" + fmt(pts[0]))
                first = False
            else:
                out.append("L" + fmt(pts[0]))
            if smooth:
                out.append(bezier_run(pts, fmt))
            else:
                out.append(" ".join("L" + fmt(p) for p in pts[1:]))
        if path.closed:
            out.append("Z")
        return " ".join(o for o in out if o)

    def attr_text(attrs):
        return " ".join('%s="%s"' % (k, v) for k, v in attrs.items())

    lines = []
    w = lines.append
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w('<!-- %s: %s, side view, head to the left -->' % (pic.name, pic.species))
    w('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
      'viewBox="0 0 %d %d">' % (W, H, W, H))
    w('  <defs>')
    w('    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">')
    w('      <stop offset="0" stop-color="#fbfcfd"/>')
    w('      <stop offset="1" stop-color="#eef3f6"/>')
    w('    </linearGradient>')
    # body gradient spans the body's own height
    body_top = px(warp((0, min(p[1] for p in pic.top_line))))[1]
    body_bottom = px(warp((0, max(p[1] for p in pic.bottom_line))))[1]
    if fish.warp:
        body_top, body_bottom = 0, H
    w('    <linearGradient id="skin" gradientUnits="userSpaceOnUse" '
      'x1="0" y1="%.1f" x2="0" y2="%.1f">' % (body_top, body_bottom))
    for off, col in fish.body_stops:
        w('      <stop offset="%.2f" stop-color="%s"/>' % (off, col))
    w('    </linearGradient>')
    w('    <clipPath id="body"><path d="%s"/></clipPath>' % path_d(pic.outline))
    if fish.scale_size and fish.gill_line:
        w('    <clipPath id="scaled"><path d="%s"/></clipPath>'
          % path_d(Path([(scales.behind_gill(fish.gill_line, 1), False)], extent=False)))
    for cid, path in d.clips:
        w('    <clipPath id="%s"><path d="%s"/></clipPath>' % (cid, path_d(path)))
    if fish.scale_size:
        w('    ' + scales.pattern("scales", fish.scale_size * scale,
                                   fish.scale_colour, fish.scale_opacity))
    w('    <filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" '
      'width="%d" height="%d"><feGaussianBlur stdDeviation="%.1f"/></filter>'
      % (W, H, 0.035 * scale * 0.25))
    w('    <filter id="blur" filterUnits="userSpaceOnUse" x="0" y="0" '
      'width="%d" height="%d"><feGaussianBlur stdDeviation="1.6"/></filter>'
      % (W, H))
    w('  </defs>')
    w('  <rect width="%d" height="%d" fill="url(#paper)"/>' % (W, H))

    def emit(layer):
        for comment, path, attrs in d.layers[layer]:
            if isinstance(path, tuple) and path[0] == "clip":
                w('  <!-- %s -->' % comment)
                w('  <g clip-path="url(#%s)">' % path[1])
                for c, p, a in path[2]:
                    w('    <path d="%s" %s/>' % (path_d(p), attr_text(a)))
                w('  </g>')
                continue
            w('  <!-- %s -->' % comment)
            w('  <path d="%s" %s/>' % (path_d(path), attr_text(attrs)))

    emit("back")
    w('  <!-- body -->')
    w('  <path d="%s" fill="url(#skin)"/>' % path_d(pic.outline))
    w('  <g clip-path="url(#body)">')
    for comment, path, attrs in fish.marks:
        w('    <!-- %s -->' % comment)
        w('    <path d="%s" %s/>' % (path_d(path), attr_text(attrs)))
    if fish.scale_size:
        w('    <!-- scales -->')
        w('    ' + scales.layer("scales", W, H, "scaled" if fish.gill_line else None))
    if fish.sheen:
        mid = [(u, (fish.top_at(u) * 0.55 + fish.bottom_at(u) * 0.45))
               for u in [0.1, 0.25, 0.4, 0.55, 0.7]]
        w('    <!-- sheen -->')
        w('    <path d="%s" fill="none" stroke="#ffffff" stroke-width="%.1f" '
          'stroke-opacity="%.2f" stroke-linecap="round" filter="url(#soft)"/>'
          % (path_d(Path([(mid, True)], closed=False, extent=False)),
             0.035 * scale, fish.sheen))
    w('  </g>')
    w('  <path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>'
      % (path_d(pic.outline), fish.outline_colour))
    emit("head")
    emit("front")
    w('</svg>')
    text = "\n".join(lines) + "\n"
    with open(os.path.join(SVG_DIR, pic.name + ".svg"), "w") as f:
        f.write(text)
    return text


# --------------------------------------------------------------------------
# picture sizes


def sizes():
    table = {}
    with open(os.path.join(HERE, "sizes.txt")) as f:
        for line in f:
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            table[parts[0]] = (int(parts[1]), int(parts[2]), " ".join(parts[3:]))
    return table


SPECIES = {}


def species(name):
    def register(fn):
        SPECIES[name] = fn
        return fn
    return register


def new_fish(name):
    w, h, label = sizes()[name]
    return Fish(name, label, w, h)


def jitter_spots(seed, count, area, rmin, rmax, inside):
    """Reproducible scattered spots inside the area (u0, u1, v0, v1)."""
    rnd = random.Random(seed)
    spots = []
    tries = 0
    while len(spots) < count and tries < count * 200:
        tries += 1
        u = rnd.uniform(area[0], area[1])
        v = rnd.uniform(area[2], area[3])
        r = rnd.uniform(rmin, rmax)
        if not inside(u, v):
            continue
        if any(math.dist((u, v), (s[0], s[1])) < (r + s[2]) * 1.5 for s in spots):
            continue
        spots.append((u, v, r, rnd.uniform(0.8, 1.0)))
    return spots


def main(argv):
    names = argv or sorted(SPECIES)
    for name in names:
        fish = SPECIES[name](new_fish(name))
        fish.write()
        print("wrote", name)




def trout_shape(f, depth=1.0, root=0.036, stops=None, outline="#3b3320",
                snout=0.0):
    """Body of a trout-like salmonid; depth scales the height, root is the
    half height of the tail root."""
    k = depth
    top = [(0, 0.004 + snout), (0.025, -0.03 * k), (0.075, -0.062 * k),
           (0.16, -0.088 * k), (0.28, -0.103 * k), (0.40, -0.104 * k),
           (0.52, -0.09 * k), (0.64, -0.065 * k), (0.75, -0.044 * k)]
    bottom = [(0, 0.004 + snout), (0.02, 0.032 * k), (0.07, 0.058 * k),
              (0.16, 0.081 * k), (0.30, 0.094 * k), (0.45, 0.09 * k),
              (0.58, 0.074 * k), (0.70, 0.053 * k), (0.77, 0.042 * k)]
    f.body(top, bottom, (0.83, -root), (0.83, root), stops, outline)


def trout_fins(f, fin, ray, depth=1.0, fork=0.0, tail_h=0.12,
               adipose="#8a7a50", adipose_rim=None, dorsal_spots=None,
               tail_spots=None, lower=None, lead=None, anal_far=0.0):
    k = depth
    f.fin("tail fin", [(0.815, -0.045 * k), (0.815, 0.045 * k)],
          [(0.87, -0.08), (0.95, -tail_h + 0.01), (0.993, -tail_h),
           (0.985 - fork, -0.04), (0.978 - fork * 1.4, 0.0),
           (0.985 - fork, 0.04), (0.993, tail_h), (0.95, tail_h - 0.01),
           (0.87, 0.08)],
          fin, ray, rays=18, spots=tail_spots)
    f.fin("dorsal fin", [("top", 0.375), ("top", 0.50)],
          [(0.40, -0.105 * k - 0.09), (0.45, -0.09 * k - 0.085),
           (0.505, -0.09 * k - 0.04), (0.52, -0.09 * k - 0.02)],
          fin, ray, rays=12, spots=dorsal_spots)
    f.fin("adipose fin", [("top", 0.69), ("top", 0.745)],
          [(0.705, -0.058 * k - 0.016), (0.728, -0.052 * k - 0.028),
           (0.748, -0.052 * k - 0.026), (0.757, -0.05 * k - 0.014)],
          adipose, ray, rays=0, rim=adipose_rim, opacity=0.9)
    lower = lower or fin
    f.fin("anal fin", [("bottom", 0.615 + anal_far), ("bottom", 0.69 + anal_far)],
          [(0.63 + anal_far, 0.065 * k + 0.075), (0.67 + anal_far, 0.05 * k + 0.075),
           (0.70 + anal_far, 0.05 * k + 0.045), (0.71 + anal_far, 0.05 * k + 0.025)],
          lower, ray, rays=10, lead=lead)
    f.fin("pelvic fin", [(0.44, 0.083 * k), (0.475, 0.085 * k)],
          [(0.47, 0.083 * k + 0.05), (0.51, 0.083 * k + 0.055),
           (0.52, 0.083 * k + 0.04), (0.505, 0.085 * k + 0.015)],
          lower, ray, rays=8, front=True, lead=lead)
    f.fin("pectoral fin", [(0.185, 0.045 * k), (0.2, 0.065 * k)],
          [(0.215, 0.065 * k + 0.05), (0.27, 0.065 * k + 0.06),
           (0.29, 0.065 * k + 0.04), (0.26, 0.065 * k + 0.015)],
          lower, ray, rays=10, front=True, lead=lead)


def trout_head(f, iris="#c9a24a", mouth_end=0.085, eye=(0.066, -0.026, 0.017),
               k=1.0, outline="#3b3320"):
    f.eye(eye[0], eye[1] * k, eye[2], iris)
    f.gill_line = [(0.165, -0.07 * k), (0.188, -0.02 * k),
                   (0.183, 0.035 * k), (0.158, 0.075 * k)]
    f.line("gill cover", f.gill_line, outline, 1.2)
    f.line("cheek bone", [(0.118, -0.01 * k), (0.13, 0.03 * k),
                          (0.115, 0.06 * k)], outline, 0.8, 0.5)
    f.line("mouth", [(0.002, 0.008), (0.04, 0.018 * k),
                     (mouth_end, 0.028 * k)], "#2a2418", 1.3)
    f.line("upper jaw", [(0.035, 0.012 * k), (mouth_end - 0.002, 0.02 * k),
                         (mouth_end + 0.004, 0.03 * k)], outline, 0.8, 0.6)
    f.head("nostril", ellipse(0.028, -0.014 * k, 0.004, 0.003),
           {"fill": "#1c1c1c", "fill-opacity": "0.6"})


def lateral(f, pts, colour, width=0.9, opacity=0.6):
    f.line("lateral line", pts, colour, width, opacity, layer="head")


def inside_body(f, margin=0.012):
    return lambda u, v: (f.top_at(u) + margin < v < f.bottom_at(u) - margin)


@species("fisch02")
def bachforelle(f):
    trout_shape(f, 1.05, 0.038,
                [(0, "#4a4326"), (0.3, "#7d6e35"), (0.55, "#c2a04a"),
                 (0.8, "#e6d49b"), (1, "#f4ecd2")], "#3b3320")
    f.scale_size = 0.012
    f.scale_opacity = 0.08
    inside = inside_body(f)
    black = jitter_spots(21, 48, (0.08, 0.78, -0.11, 0.035), 0.0045, 0.0075, inside)
    red = jitter_spots(22, 16, (0.2, 0.76, -0.025, 0.045), 0.0065, 0.009, inside)
    red = [s for s in red if all(math.dist(s[:2], b[:2]) > 0.02 for b in black)]
    f.spots("black spots", black, "#1d1710")
    f.spots("red spots", red, "#c8261c", halo=("#f3ead8", 1.7))
    fin, ray = "#8a7a4a", "#4d4127"
    trout_fins(f, fin, ray, 1.05, fork=0.0, tail_h=0.115,
               adipose="#a0743a", adipose_rim=("#d8582a", 2.5),
               dorsal_spots=[(0.42, -0.17, 0.005, "#1d1710"),
                             (0.45, -0.145, 0.0045, "#1d1710"),
                             (0.41, -0.135, 0.004, "#1d1710"),
                             (0.48, -0.16, 0.004, "#1d1710")],
               lower="#c9a050")
    trout_head(f, "#c9a24a", 0.09, k=1.05)
    lateral(f, [(0.19, -0.03), (0.4, -0.016), (0.6, -0.006), (0.82, 0.0)],
            "#3b3320")
    return f




def x_spots(f, comment, spots, colour, width=1.4):
    """Black x-shaped spots of the sea-run salmonids."""
    strokes = []
    for (u, v, r, _) in spots:
        strokes.append(Path([([(u - r, v - r * 0.8), (u + r, v + r * 0.8)], False)],
                            closed=False, extent=False))
        strokes.append(Path([([(u - r * 0.8, v + r * 0.7), (u + r * 0.8, v - r * 0.7)], False)],
                            closed=False, extent=False))
    f.mark(comment, strokes, {"fill": "none", "stroke": colour,
                              "stroke-width": "%.1f" % width,
                              "stroke-linecap": "round",
                              "stroke-opacity": "0.85"})


def stripe(f, comment, pts, colour, width, opacity=0.6, blur=True):
    attrs = {"fill": "none", "stroke": colour, "stroke-width": "%.1f" % width,
             "stroke-opacity": "%.2f" % opacity, "stroke-linecap": "round"}
    if blur:
        attrs["filter"] = "url(#blur)" if blur == "light" else "url(#soft)"
    f.mark(comment, Path([(pts, True)], closed=False, extent=False), attrs)


@species("fisch03")
def meerforelle(f):
    trout_shape(f, 1.0, 0.042,
                [(0, "#3c4f58"), (0.28, "#6f838c"), (0.5, "#c3ccd0"),
                 (0.75, "#e8ecee"), (1, "#f7f8f8")], "#34434a")
    f.scale_size = 0.013
    f.scale_colour = "#304048"
    f.scale_opacity = 0.14
    inside = inside_body(f)
    xs = jitter_spots(31, 30, (0.09, 0.78, -0.1, 0.01), 0.005, 0.0075, inside)
    xs += jitter_spots(32, 6, (0.2, 0.7, 0.01, 0.04), 0.004, 0.006, inside)
    x_spots(f, "x-shaped spots", xs, "#1b2226")
    fin, ray = "#7d8a90", "#3d484e"
    trout_fins(f, fin, ray, 1.0, fork=0.0, tail_h=0.115, adipose="#6f7d84",
               dorsal_spots=[(0.43, -0.16, 0.004, "#1b2226"),
                             (0.46, -0.14, 0.004, "#1b2226")],
               lower="#b9c2c6")
    trout_head(f, "#b9a57a", 0.102)
    lateral(f, [(0.19, -0.03), (0.4, -0.016), (0.6, -0.006), (0.82, 0.0)],
            "#34434a")
    return f


@species("fisch04")
def lachs(f):
    trout_shape(f, 0.95, 0.028,
                [(0, "#2f4a62"), (0.28, "#5f7c92"), (0.5, "#c4cfd8"),
                 (0.75, "#eaeef2"), (1, "#f8f9fa")], "#2c3f50", snout=0.002)
    f.scale_size = 0.013
    f.scale_colour = "#2c3f50"
    f.scale_opacity = 0.15
    inside = inside_body(f)
    xs = jitter_spots(41, 14, (0.1, 0.62, -0.09, -0.025), 0.0045, 0.0065, inside)
    x_spots(f, "few x-shaped spots above the lateral line", xs, "#18222b", 1.3)
    fin, ray = "#6f8192", "#34444f"
    trout_fins(f, fin, ray, 0.95, fork=0.035, tail_h=0.12, adipose="#5c6e7e",
               lower="#c8d0d6")
    trout_head(f, "#c0b38a", 0.068, eye=(0.07, -0.027, 0.016), k=0.95)
    lateral(f, [(0.19, -0.028), (0.4, -0.015), (0.6, -0.005), (0.82, 0.0)],
            "#2c3f50")
    return f


@species("fisch05")
def regenbogenforelle(f):
    trout_shape(f, 1.05, 0.04,
                [(0, "#3d523a"), (0.3, "#71805a"), (0.5, "#c5c2a2"),
                 (0.75, "#eeeae0"), (1, "#f8f6f2")], "#34402c")
    f.scale_size = 0.012
    f.scale_opacity = 0.08
    inside = inside_body(f)
    stripe(f, "pink band along the side",
           [(0.1, 0.0), (0.3, -0.004), (0.55, 0.002), (0.8, 0.004)],
           "#d9587a", 20, 0.75)
    stripe(f, "pink gill cover", [(0.12, 0.0), (0.16, 0.01)], "#e07090", 18, 0.55)
    dots = jitter_spots(51, 150, (0.06, 0.83, -0.12, 0.06), 0.0025, 0.0042,
                        lambda u, v: inside(u, v) and v < 0.02 + (u - 0.2) * 0.08)
    f.spots("small black spots", dots, "#17130f")
    fin, ray = "#8c8a6e", "#4a4838"
    tail = jitter_spots(52, 40, (0.83, 0.99, -0.12, 0.12), 0.0025, 0.004,
                        lambda u, v: abs(v) < 0.03 + (u - 0.815) * 0.55)
    dorsal = jitter_spots(53, 12, (0.38, 0.52, -0.2, -0.1), 0.0025, 0.004,
                          lambda u, v: True)
    trout_fins(f, fin, ray, 1.05, fork=0.015, tail_h=0.12, adipose="#7b7a5e",
               dorsal_spots=[(u, v, r, "#17130f") for (u, v, r, _) in dorsal],
               tail_spots=[(u, v, r, "#17130f") for (u, v, r, _) in tail],
               lower="#d2c0a0")
    f.head("adipose fin spots", [ellipse(0.72, -0.078, 0.003, 0.003),
                                  ellipse(0.735, -0.074, 0.0025, 0.0025)],
           {"fill": "#17130f"})
    trout_head(f, "#c8b070", 0.085, k=1.05)
    lateral(f, [(0.19, -0.03), (0.4, -0.016), (0.6, -0.006), (0.82, 0.0)],
            "#34402c", 0.8, 0.45)
    return f


@species("fisch06")
def bachsaibling(f):
    trout_shape(f, 1.0, 0.036,
                [(0, "#2f3d26"), (0.3, "#55653a"), (0.55, "#8c8748"),
                 (0.75, "#d4843c"), (1, "#e9a064")], "#2a3320")
    f.scale_size = 0
    inside = inside_body(f)
    rnd = random.Random(61)
    worms = []
    for i in range(70):
        u = rnd.uniform(0.05, 0.8)
        v = rnd.uniform(-0.11, -0.03)
        if not inside(u, v):
            continue
        a = rnd.uniform(0, math.pi)
        l = rnd.uniform(0.008, 0.016)
        worms.append(Path([([(u, v), (u + l * math.cos(a) * 0.5, v + l * math.sin(a) * 0.5 + 0.003),
                              (u + l * math.cos(a), v + l * math.sin(a))], True)],
                          closed=False, extent=False))
    f.mark("light worm-like marbling on the back", worms,
           {"fill": "none", "stroke": "#d8cf8a", "stroke-width": "1.6",
            "stroke-opacity": "0.85", "stroke-linecap": "round"})
    light = jitter_spots(62, 45, (0.12, 0.8, -0.04, 0.05), 0.004, 0.006, inside)
    f.spots("light yellowish spots", light, "#e6d890")
    red = jitter_spots(63, 14, (0.2, 0.76, -0.02, 0.035), 0.005, 0.0065,
                       lambda u, v: inside(u, v) and all(math.dist((u, v), l[:2]) > 0.016 for l in light))
    f.spots("red spots with blue halos", red, "#d22b22", halo=("#5d86c8", 1.8))
    fin, ray = "#72703e", "#2e2e1c"
    lead = [("#ffffff", 3.2), ("#141414", 2.2)]
    dorsal = [(0.40 + 0.02 * i, -0.12 - 0.02 * j, 0.006, "#1e2212")
              for i in range(5) for j in range(4) if (i + j) % 2 == 0]
    trout_fins(f, fin, ray, 1.0, fork=0.035, tail_h=0.115, adipose="#5e5e34",
               dorsal_spots=dorsal, lower="#d9582a", lead=lead)
    trout_head(f, "#c9a04a", 0.088)
    lateral(f, [(0.19, -0.028), (0.4, -0.016), (0.6, -0.006), (0.82, 0.0)],
            "#2a3320", 0.8, 0.4)
    return f


@species("fisch07")
def aesche(f):
    top = [(0, 0.012), (0.02, -0.012), (0.06, -0.038), (0.13, -0.066),
           (0.24, -0.088), (0.36, -0.094), (0.5, -0.082), (0.64, -0.058),
           (0.75, -0.04)]
    bottom = [(0, 0.012), (0.02, 0.03), (0.07, 0.05), (0.16, 0.072),
              (0.3, 0.085), (0.45, 0.08), (0.58, 0.065), (0.7, 0.046),
              (0.77, 0.036)]
    f.body(top, bottom, (0.83, -0.03), (0.83, 0.03),
           [(0, "#3e4a4c"), (0.3, "#76817f"), (0.55, "#b6bcb8"),
            (0.8, "#e4e6e2"), (1, "#f5f5f2")], "#343d3f")
    f.scale_size = 0.02
    f.scale_colour = "#2b3436"
    f.scale_opacity = 0.28
    inside = inside_body(f)
    for j, v in enumerate([-0.06, -0.04, -0.02, 0.0, 0.02, 0.04]):
        stripe(f, "dark line along a scale row",
               [(0.12, v * 0.95), (0.4, v), (0.6, v * 0.8), (0.83, v * 0.4)],
               "#3a3540", 1.2, 0.35, blur=False)
    spots = jitter_spots(71, 14, (0.12, 0.42, -0.07, 0.04), 0.0035, 0.005, inside)
    f.spots("black spots on the front of the flank", spots, "#161616")
    stripe(f, "violet shimmer", [(0.15, 0.0), (0.45, 0.005), (0.75, 0.004)],
           "#9a7aa8", 12, 0.3)
    fin, ray = "#6e6a78", "#2f2c36"
    f.fin("tail fin", [(0.815, -0.04), (0.815, 0.04)],
          [(0.87, -0.07), (0.95, -0.11), (0.995, -0.125), (0.955, -0.05),
           (0.925, 0.0), (0.955, 0.05), (0.995, 0.125), (0.95, 0.11),
           (0.87, 0.07)], fin, ray, rays=18)
    dspots = [(0.3 + 0.035 * i + 0.012 * (j % 2), -0.13 - 0.03 * j, 0.006, "#1c1a22")
              for i in range(7) for j in range(3)]
    f.fin("dorsal fin, large like a flag", [("top", 0.28), ("top", 0.555)],
          [(0.29, -0.2), (0.33, -0.23), (0.42, -0.235), (0.52, -0.22),
           (0.59, -0.17), (0.6, -0.12)],
          "#5b6064", ray, rays=20, opacity=0.85, rim=("#b0305a", 6),
          spots=dspots)
    f.fin("adipose fin", [("top", 0.685), ("top", 0.745)],
          [(0.70, -0.066), (0.727, -0.078), (0.75, -0.075), (0.758, -0.06)],
          "#5f6264", ray, rays=0)
    low = "#a07870"
    f.fin("anal fin", [("bottom", 0.61), ("bottom", 0.69)],
          [(0.625, 0.125), (0.67, 0.115), (0.70, 0.085), (0.71, 0.065)],
          low, ray, rays=10)
    f.fin("pelvic fin", [(0.42, 0.076), (0.455, 0.079)],
          [(0.45, 0.125), (0.49, 0.13), (0.5, 0.115), (0.485, 0.09)],
          low, ray, rays=8, front=True)
    f.fin("pectoral fin", [(0.17, 0.045), (0.185, 0.062)],
          [(0.2, 0.11), (0.25, 0.12), (0.27, 0.1), (0.24, 0.075)],
          low, ray, rays=10, front=True)
    f.eye(0.06, -0.006, 0.017, "#c8b070", pear=True)
    f.gill_line = [(0.14, -0.06), (0.16, -0.015), (0.155, 0.035), (0.13, 0.07)]
    f.line("gill cover", f.gill_line, "#343d3f", 1.2)
    f.line("small mouth under the snout", [(0.006, 0.022), (0.02, 0.03),
                                            (0.03, 0.03)], "#222", 1.2)
    f.head("nostril", ellipse(0.026, -0.006, 0.003, 0.0025),
           {"fill": "#1c1c1c", "fill-opacity": "0.6"})
    lateral(f, [(0.16, -0.025), (0.4, -0.012), (0.6, -0.004), (0.82, 0.0)],
            "#343d3f")
    return f


# ----- carp-like fishes and others with one soft dorsal fin


def profile(f, top, bottom, root, ut, stops, outline):
    """Body from explicit profile points; the tail root sits at ut."""
    f.body(top, bottom, (ut, -root), (ut, root), stops, outline)


def dorsal(f, u0, u1, h, edge=0.0, lean=0.03, colour="#777", ray="#333",
           rays=11, rear=0.22, **kw):
    """Dorsal fin; edge > 0 makes the outer edge concave, < 0 convex."""
    front = (u0 + lean, f.top_at(u0) - h)
    back = (u1 + lean * 0.8, f.top_at(u1) - h * rear)
    mid = lerp(front, back, 0.5)
    mid = (mid[0] - edge * h * 0.3, mid[1] + edge * h)
    q1 = lerp(front, mid, 0.5)
    q1 = (q1[0], q1[1] + edge * h * 0.25)
    return f.fin(kw.pop("comment", "dorsal fin"), [("top", u0), ("top", u1)],
                 [(front[0] - 0.004, front[1] + h * 0.08), front, q1, mid, back],
                 colour, ray, rays=rays, **kw)


def anal(f, u0, u1, h, edge=0.0, lean=0.025, colour="#777", ray="#333",
         rays=10, rear=0.25, **kw):
    front = (u0 + lean, f.bottom_at(u0) + h)
    back = (u1 + lean * 0.8, f.bottom_at(u1) + h * rear)
    mid = lerp(front, back, 0.5)
    mid = (mid[0] - edge * h * 0.3, mid[1] - edge * h)
    q1 = lerp(front, mid, 0.5)
    q1 = (q1[0], q1[1] - edge * h * 0.25)
    return f.fin(kw.pop("comment", "anal fin"), [("bottom", u0), ("bottom", u1)],
                 [(front[0] - 0.004, front[1] - h * 0.08), front, q1, mid, back],
                 colour, ray, rays=rays, **kw)


def tail(f, ut, root, h, fork, colour, ray, rays=19, rounded=False, lower=None,
         **kw):
    """Tail fin from the tail root at ut to u = 1; fork is the depth of the
    notch as a share of the fin's length."""
    L = 1.0 - ut
    if rounded:
        edge = [(ut + L * 0.3, -root - h * 0.45), (ut + L * 0.8, -h * 0.92),
                (0.99, -h * 0.55), (0.998 - L * fork, 0.0), (0.99, h * 0.55),
                (ut + L * 0.8, h * 0.92), (ut + L * 0.3, root + h * 0.45)]
    else:
        notch = 1.0 - L * fork
        edge = [(ut + L * 0.35, -root - h * 0.32), (ut + L * 0.8, -h * 0.85),
                (1.0, -h), (notch + L * fork * 0.45, -h * 0.35), (notch, 0.0),
                (notch + L * fork * 0.45, h * 0.35), (1.0, h),
                (ut + L * 0.8, h * 0.85), (ut + L * 0.35, root + h * 0.32)]
    p = f.fin("tail fin", [(ut - 0.012, -root * 0.95), (ut - 0.012, root * 0.95)],
              edge, colour, ray, rays=rays, **kw)
    if lower:
        # the lower lobe carries its own colour in some species
        f.d.clips.append(("tail-lower", p))
        f.d.layers["back"].append(("tail fin: lower lobe", ("clip", "tail-lower", [
            ("lower lobe", Path([([(ut - 0.02, 0.0), (1.01, 0.0), (1.01, h * 1.2),
                                   (ut - 0.02, h * 1.2)], False)], extent=False),
             {"fill": lower, "fill-opacity": "0.55"})]), {}))
    return p


def pelvic(f, u, length, colour, ray, rays=8, drop=0.05, **kw):
    v = f.bottom_at(u) - 0.016
    return f.fin(kw.pop("comment", "pelvic fin"),
                 [(u, v), (u + length * 0.3, v + 0.004)],
                 [(u + length * 0.35, v + drop), (u + length * 0.85, v + drop * 1.05),
                  (u + length, v + drop * 0.7), (u + length * 0.75, v + drop * 0.25)],
                 colour, ray, rays=rays, front=True, **kw)


def pectoral(f, u, v, length, colour, ray, rays=11, drop=0.05, **kw):
    return f.fin(kw.pop("comment", "pectoral fin"),
                 [(u, v), (u + length * 0.12, v + 0.018)],
                 [(u + length * 0.3, v + drop), (u + length * 0.8, v + drop * 1.1),
                  (u + length, v + drop * 0.75), (u + length * 0.7, v + drop * 0.3)],
                 colour, ray, rays=rays, front=True, **kw)


def gill(f, u, top, bottom, outline, bulge=0.02):
    mid = (top + bottom) / 2
    pts = [(u - bulge * 0.3, top), (u + bulge * 0.6, top * 0.5 + mid * 0.5),
           (u + bulge * 0.55, bottom * 0.5 + mid * 0.5), (u - bulge * 0.6, bottom)]
    f.gill_line = pts
    f.line("gill cover", pts, outline, 1.2, 0.85)


def nostril(f, u, v):
    f.head("nostril", ellipse(u, v, 0.0035, 0.0028),
           {"fill": "#1c1c1c", "fill-opacity": "0.55"})


def barbel(f, pts, colour="#8a6a4a", width=1.6, edge="#3a3020"):
    f.line("barbel: edge", pts, edge, width + 1.0, 0.8, layer="front")
    f.line("barbel", pts, colour, width, 1.0, layer="front")


def curved_lateral(f, u0, u1, sag, colour, width=0.9, opacity=0.55, end=None):
    """Lateral line bending down in the middle like the belly line."""
    pts = []
    for i in range(7):
        t = i / 6
        u = u0 + (u1 - u0) * t
        top, bottom = f.top_at(u), f.bottom_at(u)
        centre = top + (bottom - top) * 0.45
        pts.append((u, centre + sag * math.sin(math.pi * t)))
    lateral(f, pts, colour, width, opacity)
    return pts


@species("fisch10")
def rotauge(f):
    ut, root = 0.81, 0.04
    profile(f, [(0, 0.008), (0.02, -0.02), (0.06, -0.055), (0.14, -0.095),
                (0.25, -0.122), (0.36, -0.128), (0.48, -0.112), (0.62, -0.078),
                (0.74, -0.05)],
            [(0, 0.008), (0.02, 0.03), (0.07, 0.062), (0.16, 0.095),
             (0.3, 0.118), (0.42, 0.115), (0.55, 0.095), (0.66, 0.07),
             (0.76, 0.046)], root, ut,
            [(0, "#2f4a4c"), (0.25, "#5d7676"), (0.45, "#bfcaca"),
             (0.75, "#e6ecec"), (1, "#f6f8f8")], "#2c3c3e")
    f.scale_size = 0.03
    f.scale_colour = "#23353a"
    f.scale_opacity = 0.32
    red, grey, ray = "#d65a30", "#8c7068", "#4a3530"
    tail(f, ut, root, 0.13, 0.42, grey, ray)
    dorsal(f, 0.40, 0.51, 0.115, 0.12, colour=grey, ray=ray)
    anal(f, 0.61, 0.71, 0.08, 0.1, colour=red, ray="#8a3018")
    pelvic(f, 0.395, 0.11, red, "#8a3018")
    pectoral(f, 0.18, 0.055, 0.12, "#dca070", "#8a5a38")
    curved_lateral(f, 0.18, ut, 0.02, "#2c3c3e")
    f.eye(0.07, -0.02, 0.022, "#c8301e")
    f.head("eye: red upper iris", ellipse(0.07, -0.031, 0.017, 0.008),
           {"fill": "#e0401e", "fill-opacity": "0.7"})
    f.head("eye: pupil", ellipse(0.07, -0.02, 0.011, 0.011), {"fill": "#0b0b0b"})
    f.head("eye: highlight", ellipse(0.064, -0.026, 0.0035, 0.003), {"fill": "#fff"})
    gill(f, 0.16, f.top_at(0.16) + 0.02, f.bottom_at(0.16) - 0.015, "#2c3c3e", 0.025)
    f.line("mouth", [(0.002, 0.008), (0.018, 0.016), (0.026, 0.018)], "#2a2520", 1.3)
    nostril(f, 0.035, -0.02)
    return f


def upturned_mouth(f, v0, length, angle, outline, jaw, lip="#10181c"):
    """A mouth whose lower jaw is the front tip of the head at (0, v0): the
    cleft runs from there steeply down and back, length long at angle
    degrees below the horizontal, with the lower jaw under it."""
    a = math.radians(angle)
    end = (length * math.cos(a), v0 + length * math.sin(a))
    chin = [(u, f.bottom_at(u) - 0.0015) for u in
            (end[0] + 0.014, end[0] * 0.7, end[0] * 0.4, end[0] * 0.15)]
    f.shape("lower jaw, reaching past the upper one",
            [(0.0, v0), (end[0] * 0.5, v0 + (end[1] - v0) * 0.5), end] + chin,
            {"fill": jaw, "stroke": outline, "stroke-width": "0.9"})
    f.line("mouth cleft", [(0.001, v0 - 0.001), (end[0] * 0.5, v0 + (end[1] - v0) * 0.5),
                           end], lip, 1.7, 0.95)
    f.line("upper jaw", [(0.009, v0 - 0.006), (end[0] * 0.55 + 0.006, v0 + (end[1] - v0) * 0.5
                                                - 0.004), (end[0] + 0.005, end[1] - 0.002)],
           outline, 1.0, 0.75)


@species("fisch15")
def rotfeder(f):
    ut, root = 0.81, 0.038
    # a deep fish with a high, arched back and a steep, upturned mouth; the
    # belly between the pelvic and the anal fin is a sharp keel covered with
    # scales
    profile(f, [(0, -0.022), (0.012, -0.034), (0.03, -0.052), (0.08, -0.09), (0.16, -0.13),
                (0.27, -0.156), (0.38, -0.16), (0.5, -0.134), (0.62, -0.092),
                (0.74, -0.05)],
            [(0, -0.022), (0.003, -0.006), (0.012, 0.01), (0.03, 0.03), (0.08, 0.066),
             (0.18, 0.1),

             (0.3, 0.118), (0.4, 0.124), (0.5, 0.114), (0.6, 0.09), (0.68, 0.066),
             (0.76, 0.044)], root, ut,
            [(0, "#41432a"), (0.25, "#77733c"), (0.45, "#c8b064"),
             (0.75, "#ece0b0"), (1, "#f6f0dc")], "#3a3520")
    f.scale_size = 0.03
    f.scale_colour = "#3a3218"
    f.scale_opacity = 0.32
    red, ray = "#d22a1e", "#7a1a12"
    tail(f, ut, root, 0.14, 0.4, "#c83a26", ray)
    dorsal(f, 0.48, 0.57, 0.11, 0.08, colour="#b04a30", ray=ray,
           comment="dorsal fin, behind the pelvic fins")
    anal(f, 0.6, 0.71, 0.085, 0.1, colour=red, ray=ray)
    pelvic(f, 0.37, 0.11, red, ray)
    pectoral(f, 0.18, 0.06, 0.12, "#e07838", "#8a3a18")
    curved_lateral(f, 0.18, ut, 0.022, "#3a3520")
    # the keel: a row of scales folded over the sharp belly edge
    keel = []
    for i in range(11):
        u = 0.46 + 0.013 * i
        b = f.bottom_at(u)
        keel.append(Path([([(u - 0.004, b - 0.012), (u + 0.004, b - 0.005),
                            (u - 0.002, b + 0.0005)], True)], closed=False, extent=False))
    f.head("scaled keel between pelvic and anal fin", keel,
           {"fill": "none", "stroke": "#3a3218", "stroke-width": "1.1",
            "stroke-opacity": "0.85"})
    f.line("keel edge", [(0.45, f.bottom_at(0.45) - 0.001), (0.53, f.bottom_at(0.53) - 0.001),
                         (0.6, f.bottom_at(0.6) - 0.001)], "#2a2410", 1.6, 0.9)
    f.eye(0.074, -0.036, 0.022, "#e0a22a")
    f.head("eye: red fleck", ellipse(0.074, -0.052, 0.006, 0.004),
           {"fill": "#c83a1e", "fill-opacity": "0.8"})
    gill(f, 0.165, f.top_at(0.165) + 0.02, f.bottom_at(0.165) - 0.015, "#3a3520", 0.025)
    upturned_mouth(f, -0.022, 0.04, 55, "#3a3520", "#e8dcaa", "#1a160c")

    nostril(f, 0.04, -0.048)
    return f


def low_pectoral(f, u, length, colour, ray, **kw):
    """Pectoral fin set low behind the gill cover, as in the carp family."""
    return pectoral(f, u, f.bottom_at(u) - 0.03, length, colour, ray, **kw)


@species("fisch11")
def moderlieschen(f):
    ut, root = 0.81, 0.03
    # a small fish with a gently arched back and an upturned mouth
    profile(f, [(0, -0.018), (0.012, -0.028), (0.03, -0.044), (0.06, -0.06),
                (0.14, -0.076), (0.28, -0.088), (0.4, -0.087), (0.52, -0.074),
                (0.64, -0.055), (0.74, -0.038)],
            [(0, -0.018), (0.008, 0.0), (0.024, 0.02), (0.06, 0.044), (0.16, 0.066),
             (0.3, 0.078), (0.44, 0.076), (0.56, 0.064), (0.68, 0.046),
             (0.76, 0.034)], root, ut,
            [(0, "#4d5e4a"), (0.3, "#8a9a86"), (0.5, "#d0d8d2"),
             (0.8, "#eef2ee"), (1, "#f8faf8")], "#3c4a3c")
    f.scale_size = 0.03
    f.scale_colour = "#34443a"
    f.scale_opacity = 0.28
    # the dark bluish band runs along the rear half of the flank to the tail
    band = [(0.34, -0.006), (0.45, -0.006), (0.6, -0.004), (0.72, -0.002), (0.83, 0.0)]
    stripe(f, "dark bluish band on the rear flank", band, "#2e4e74", 9, 0.75)
    stripe(f, "dark bluish band: core", band[1:], "#22385a", 4, 0.7, blur=False)
    fin, ray = "#b8bca8", "#6a7060"
    tail(f, ut, root, 0.115, 0.45, fin, ray, opacity=0.7)
    dorsal(f, 0.47, 0.55, 0.085, 0.05, colour=fin, ray=ray, opacity=0.7)
    anal(f, 0.6, 0.68, 0.065, 0.08, colour=fin, ray=ray, rays=8, opacity=0.7,
         comment="short anal fin")
    pelvic(f, 0.42, 0.1, fin, ray, opacity=0.7)
    low_pectoral(f, 0.17, 0.11, fin, ray, opacity=0.7)
    # the lateral line runs over the first eight to ten scales only
    short = [(0.16 + 0.011 * i, -0.02 + 0.0012 * i) for i in range(10)]
    lateral(f, short, "#1e2a22", 1.3, 0.9)
    f.head("pores of the short lateral line", [ellipse(u, v, 0.0024, 0.0024, 6)
                                               for (u, v) in short[1:]],
           {"fill": "#1e2a22"})
    f.eye(0.064, -0.02, 0.021, "#d6d0b0")
    gill(f, 0.15, f.top_at(0.15) + 0.016, f.bottom_at(0.15) - 0.012, "#3c4a3c", 0.022)
    upturned_mouth(f, -0.018, 0.036, 42, "#3c4a3c", "#e2e8e2", "#1a2018")
    nostril(f, 0.038, -0.036)
    return f


@species("fisch12")
def hasel(f):
    ut, root = 0.81, 0.028
    # a slender fish with a narrow, pointed head; the small mouth sits a
    # little under the tip of the snout
    profile(f, [(0, 0.008), (0.012, -0.008), (0.05, -0.034), (0.14, -0.064),
                (0.28, -0.084), (0.4, -0.086), (0.52, -0.075), (0.64, -0.055),
                (0.74, -0.037)],
            [(0, 0.008), (0.008, 0.02), (0.03, 0.032), (0.08, 0.05), (0.16, 0.068),
             (0.3, 0.08), (0.44, 0.078), (0.56, 0.065), (0.68, 0.046),
             (0.76, 0.033)], root, ut,
            [(0, "#34414e"), (0.28, "#6e7e8c"), (0.5, "#c8d0d6"),
             (0.8, "#eceff2"), (1, "#f8f9fa")], "#2e3a44")
    f.scale_size = 0.024
    f.scale_colour = "#26323c"
    f.scale_opacity = 0.3
    fin, low, ray = "#7c8288", "#d8b878", "#5a5040"
    tail(f, ut, root, 0.12, 0.55, fin, ray)
    dorsal(f, 0.41, 0.51, 0.115, 0.32, lean=0.035, rear=0.2, colour=fin, ray=ray,
           comment="dorsal fin, sickle-shaped")
    anal(f, 0.59, 0.69, 0.09, 0.32, lean=0.03, rear=0.2, colour=low, ray=ray,
         comment="anal fin, sickle-shaped")

    pelvic(f, 0.42, 0.1, low, ray)
    low_pectoral(f, 0.16, 0.11, low, ray)
    curved_lateral(f, 0.16, ut, 0.015, "#2e3a44")
    f.eye(0.058, -0.01, 0.018, "#f0c418", ring="#7a5a00")
    gill(f, 0.145, f.top_at(0.145) + 0.016, f.bottom_at(0.145) - 0.012, "#2e3a44", 0.022)
    f.line("small mouth, a little under the snout", [(0.006, 0.017), (0.014, 0.023),
                                                     (0.025, 0.025)], "#141412", 1.8)
    f.line("chin behind the mouth", [(0.008, 0.021), (0.018, 0.028), (0.03, 0.032)],
           "#2e3a44", 0.8, 0.5)

    nostril(f, 0.028, -0.012)
    return f


@species("fisch13")
def doebel(f):
    ut, root = 0.81, 0.04
    profile(f, [(0, 0.006), (0.015, -0.028), (0.05, -0.058), (0.12, -0.082),
                (0.26, -0.1), (0.4, -0.102), (0.52, -0.09), (0.64, -0.068),
                (0.74, -0.048)],
            [(0, 0.006), (0.012, 0.034), (0.05, 0.062), (0.14, 0.084),
             (0.3, 0.098), (0.44, 0.095), (0.56, 0.08), (0.68, 0.058),
             (0.76, 0.045)], root, ut,
            [(0, "#333c34"), (0.28, "#6a705e"), (0.5, "#b8b49a"),
             (0.78, "#e4e2d4"), (1, "#f4f2ea")], "#2c3028")
    f.scale_size = 0.03
    f.scale_colour = "#1e221c"
    f.scale_opacity = 0.55
    dark, ray = "#4a4c48", "#262624"
    tail(f, ut, root, 0.125, 0.35, dark, ray, rim=("#1a1a1a", 5))
    dorsal(f, 0.43, 0.52, 0.1, 0.04, colour=dark, ray=ray)
    anal(f, 0.6, 0.69, 0.08, -0.18, colour="#d2482a", ray="#7a2414",
         comment="anal fin, convex edge")
    pelvic(f, 0.41, 0.1, "#d4562e", "#7a2414")
    low_pectoral(f, 0.16, 0.12, "#d8863e", "#7a4018")
    curved_lateral(f, 0.16, ut, 0.014, "#2c3028")
    f.eye(0.058, -0.028, 0.018, "#c8b27a")
    gill(f, 0.165, f.top_at(0.165) + 0.018, f.bottom_at(0.165) - 0.012, "#2c3028", 0.026)
    f.line("large mouth", [(0.0, 0.006), (0.025, 0.018), (0.048, 0.024)],
           "#1e1a16", 1.6)
    f.line("upper lip", [(0.012, 0.008), (0.035, 0.016), (0.05, 0.026)], "#2c3028", 0.8, 0.6)
    nostril(f, 0.028, -0.026)
    return f


@species("fisch14")
def elritze(f):
    ut, root = 0.8, 0.036
    profile(f, [(0, 0.01), (0.02, -0.018), (0.06, -0.045), (0.14, -0.068),
                (0.28, -0.08), (0.42, -0.08), (0.54, -0.068), (0.66, -0.052),
                (0.74, -0.042)],
            [(0, 0.01), (0.015, 0.035), (0.06, 0.058), (0.16, 0.075),
             (0.3, 0.08), (0.44, 0.076), (0.56, 0.064), (0.68, 0.048),
             (0.75, 0.04)], root, ut,
            [(0, "#4a4a30"), (0.3, "#7c7a4c"), (0.55, "#b6b07a"),
             (0.8, "#e8e2c4"), (1, "#f4f0e2")], "#3a3824")
    f.scale_size = 0.009
    f.scale_colour = "#2e2c1c"
    f.scale_opacity = 0.09
    stripe(f, "golden line", [(0.15, -0.035), (0.45, -0.03), (0.78, -0.02)],
           "#e2c060", 3, 0.6, blur=False)
    blotches = []
    for i in range(11):
        u = 0.18 + i * 0.057
        c = (f.top_at(u) + f.bottom_at(u)) / 2
        blotches.append((u, c + 0.004, 0.018 - i * 0.0006, 1.1 + 0.15 * (i % 2)))
    rnd = random.Random(142)
    f.spots("dark blotches along the side, uneven and partly merging",
            [(u + rnd.uniform(-0.006, 0.006), v + rnd.uniform(-0.006, 0.004),
              r * rnd.uniform(0.75, 1.05), rnd.uniform(1.3, 1.9))
             for (u, v, r, k) in blotches], "#2e2c1c", opacity=0.6)
    belly = jitter_spots(141, 30, (0.2, 0.78, -0.08, -0.03), 0.003, 0.006,
                         inside_body(f))
    f.spots("dark speckles on the back", belly, "#2a2a1c", opacity=0.5)
    fin, ray = "#c8c090", "#6a6440"
    tail(f, ut, root, 0.11, 0.3, fin, ray, opacity=0.75)
    dorsal(f, 0.47, 0.55, 0.085, -0.05, colour=fin, ray=ray, opacity=0.75)
    anal(f, 0.6, 0.68, 0.065, -0.05, colour=fin, ray=ray, opacity=0.75)
    pelvic(f, 0.44, 0.09, "#d09a70", ray, opacity=0.8)
    low_pectoral(f, 0.17, 0.1, "#d09a70", ray, opacity=0.8)
    f.eye(0.06, -0.018, 0.018, "#d0b070")
    gill(f, 0.15, f.top_at(0.15) + 0.015, f.bottom_at(0.15) - 0.012, "#3a3824", 0.022)
    f.line("small blunt mouth", [(0.002, 0.012), (0.014, 0.02), (0.024, 0.021)],
           "#2a2520", 1.3)
    nostril(f, 0.028, -0.018)
    return f


@species("fisch16")
def schleie(f):
    ut, root = 0.8, 0.058
    profile(f, [(0, 0.008), (0.02, -0.024), (0.06, -0.058), (0.14, -0.092),
                (0.26, -0.112), (0.38, -0.115), (0.5, -0.1), (0.62, -0.08),
                (0.72, -0.066)],
            [(0, 0.008), (0.015, 0.032), (0.06, 0.062), (0.16, 0.092),
             (0.3, 0.108), (0.44, 0.105), (0.56, 0.09), (0.66, 0.074),
             (0.74, 0.064)], root, ut,
            [(0, "#2a3418"), (0.28, "#56602a"), (0.52, "#8e8a38"),
             (0.78, "#c4b45a"), (1, "#ddcf88")], "#262c14")
    f.scale_size = 0.007
    f.scale_colour = "#1e2410"
    f.scale_opacity = 0.07
    f.sheen = 0.12
    fin, ray = "#3c4224", "#1e2210"
    tail(f, ut, root, 0.12, 0.05, fin, ray, rounded=True, opacity=0.88)
    dorsal(f, 0.42, 0.53, 0.1, -0.22, lean=0.02, colour=fin, ray=ray, rear=0.3,
           opacity=0.88, comment="dorsal fin, rounded")
    anal(f, 0.6, 0.69, 0.08, -0.22, lean=0.02, colour=fin, ray=ray, rear=0.3,
         opacity=0.88, comment="anal fin, rounded")
    pelvic(f, 0.4, 0.12, fin, ray, drop=0.065, opacity=0.88)
    low_pectoral(f, 0.16, 0.11, fin, ray, drop=0.055, opacity=0.88)
    curved_lateral(f, 0.16, ut, 0.012, "#262c14", 0.8, 0.4)
    f.eye(0.066, -0.03, 0.013, "#d2421e", pupil=0.55)
    gill(f, 0.16, f.top_at(0.16) + 0.02, f.bottom_at(0.16) - 0.014, "#262c14", 0.024)
    f.line("mouth", [(0.0, 0.01), (0.016, 0.02), (0.03, 0.024)], "#1e1a10", 1.5)
    barbel(f, [(0.029, 0.023), (0.033, 0.034), (0.039, 0.046), (0.048, 0.053)],
           "#c4b46a", 2.4)
    nostril(f, 0.032, -0.024)
    return f


@species("fisch17")
def nase(f):
    ut, root = 0.81, 0.032
    # the blunt nose bulges well in front of the mouth, which lies set back
    # on the underside of the head
    profile(f, [(0, 0.016), (0.003, 0.0), (0.012, -0.018), (0.04, -0.042),
                (0.14, -0.078), (0.28, -0.098), (0.4, -0.1), (0.52, -0.086),
                (0.64, -0.062), (0.74, -0.042)],
            [(0, 0.014), (0.004, 0.031), (0.013, 0.04), (0.03, 0.044),
             (0.076, 0.055), (0.16, 0.079), (0.3, 0.092), (0.44, 0.088),
             (0.56, 0.072), (0.68, 0.052), (0.76, 0.038)], root, ut,
            [(0, "#39464e"), (0.28, "#6e7c84"), (0.5, "#c6ccd0"),
             (0.8, "#eceef0"), (1, "#f8f8f8")], "#2e383e")
    f.scale_size = 0.022
    f.scale_colour = "#28323a"
    f.scale_opacity = 0.3
    fin, low, ray = "#747c80", "#de6a3e", "#3a2a22"
    tail(f, ut, root, 0.125, 0.5, fin, ray, lower="#d8643a")
    dorsal(f, 0.41, 0.5, 0.105, 0.12, colour=fin, ray=ray)
    anal(f, 0.61, 0.69, 0.075, 0.1, colour=low, ray="#8a3418")
    pelvic(f, 0.42, 0.1, low, "#8a3418")
    low_pectoral(f, 0.16, 0.115, low, "#8a3418")
    curved_lateral(f, 0.15, ut, 0.015, "#2e383e")
    f.eye(0.066, -0.016, 0.018, "#d4c89c")
    gill(f, 0.15, f.top_at(0.15) + 0.016, f.bottom_at(0.15) - 0.012, "#2e383e", 0.022)
    f.shape("dark bulge of the nose", [(0.0, 0.014), (0.003, 0.0), (0.012, -0.016),
                                       (0.022, -0.004), (0.024, 0.018), (0.016, 0.036),
                                       (0.005, 0.031)],
            {"fill": "#36424a", "fill-opacity": "0.45"})
    f.line("rear edge of the nose", [(0.014, -0.016), (0.024, 0.0), (0.025, 0.022),
                                     (0.02, 0.038)], "#2e383e", 0.9, 0.5)
    # the mouth straight across the underside, set back behind the nose; its
    # lower lip is a dark horny cutting edge
    f.shape("dark horny lower lip", [(0.029, 0.0435), (0.077, 0.0545), (0.076, 0.061),
                                     (0.031, 0.0515), (0.028, 0.048)],
            {"fill": "#161614", "stroke": "#0c0c0c", "stroke-width": "0.6"}, smooth=False)
    f.line("straight mouth cleft", [(0.029, 0.0425), (0.078, 0.0545)], "#050505", 1.4,
           0.95, smooth=False)

    nostril(f, 0.03, -0.018)
    return f


@species("fisch18")
def gruendling(f):
    ut, root = 0.8, 0.03
    profile(f, [(0, 0.012), (0.02, -0.012), (0.06, -0.036), (0.14, -0.058),
                (0.28, -0.072), (0.4, -0.072), (0.52, -0.06), (0.64, -0.045),
                (0.73, -0.036)],
            [(0, 0.012), (0.012, 0.03), (0.05, 0.05), (0.16, 0.07),
             (0.3, 0.076), (0.44, 0.07), (0.56, 0.055), (0.68, 0.04),
             (0.75, 0.033)], root, ut,
            [(0, "#4c4a36"), (0.3, "#857e5e"), (0.52, "#c0b898"),
             (0.8, "#ebe6d8"), (1, "#f6f4ee")], "#38362a")
    f.scale_size = 0.022
    f.scale_colour = "#2c2a20"
    f.scale_opacity = 0.3
    blotches = []
    for i in range(9):
        u = 0.2 + i * 0.068
        c = (f.top_at(u) + f.bottom_at(u)) / 2
        blotches.append((u, c, 0.013 - 0.0004 * i, 0.8))
    f.spots("row of dark blotches along the lateral line", blotches,
            "#2c2a20", opacity=0.65)
    specks = jitter_spots(181, 40, (0.1, 0.78, -0.07, -0.015), 0.002, 0.004,
                          inside_body(f))
    f.spots("dark speckles on the back", specks, "#2c2a20", opacity=0.5)
    fin, ray = "#c4b890", "#5a5038"
    tspots = [(0.82 + 0.03 * i, v * (0.5 + 0.5 * i / 5), 0.004, "#3a3424")
              for i in range(6) for v in (-0.07, -0.035, 0.035, 0.07)]
    dspots = [(0.42 + 0.02 * i, -0.1 - 0.018 * j, 0.004, "#3a3424")
              for i in range(4) for j in range(3)]
    tail(f, ut, root, 0.11, 0.4, fin, ray, spots=tspots, opacity=0.8)
    dorsal(f, 0.4, 0.48, 0.085, 0.05, colour=fin, ray=ray, spots=dspots, opacity=0.8)
    anal(f, 0.6, 0.67, 0.06, 0.05, colour=fin, ray=ray, opacity=0.8)
    pelvic(f, 0.42, 0.09, fin, ray, opacity=0.8)
    low_pectoral(f, 0.15, 0.11, fin, ray, opacity=0.8)
    curved_lateral(f, 0.15, ut, 0.008, "#38362a", 0.9, 0.6)
    f.eye(0.068, -0.016, 0.017, "#cdb57a")
    gill(f, 0.15, f.top_at(0.15) + 0.014, f.bottom_at(0.15) - 0.01, "#38362a", 0.022)
    f.line("mouth under the snout", [(0.01, 0.032), (0.02, 0.04), (0.032, 0.042)],
           "#2a2520", 1.3)
    barbel(f, [(0.03, 0.041), (0.036, 0.056), (0.044, 0.066)], "#9a8660", 1.6)
    nostril(f, 0.034, -0.014)
    return f


@species("fisch19")
def rapfen(f):
    ut, root = 0.82, 0.032
    # a long head with a large, upturned mouth: the cleft rises obliquely to
    # the front from under the eye, and the lower jaw ends in a knob that
    # fits a notch of the upper jaw
    profile(f, [(0, -0.021), (0.005, -0.03), (0.011, -0.028), (0.018, -0.034),
                (0.04, -0.047), (0.08, -0.063), (0.16, -0.086), (0.3, -0.106),
                (0.42, -0.104), (0.54, -0.088), (0.66, -0.064), (0.75, -0.044)],
            [(0, -0.021), (0.003, -0.008), (0.012, 0.008), (0.03, 0.028), (0.07, 0.05),
             (0.16, 0.074), (0.3, 0.088), (0.44, 0.086), (0.56, 0.072), (0.68, 0.052),
             (0.77, 0.037)], root, ut,
            [(0, "#2e4246"), (0.28, "#627a7e"), (0.5, "#c2cacc"),
             (0.8, "#eaeeee"), (1, "#f8f9f9")], "#28363a")
    f.scale_size = 0.022
    f.scale_colour = "#22303a"
    f.scale_opacity = 0.28
    dark, low, ray = "#4e585c", "#c8806a", "#2e2a28"
    tail(f, ut, root, 0.13, 0.55, dark, ray)
    dorsal(f, 0.44, 0.52, 0.11, 0.2, colour=dark, ray=ray)
    anal(f, 0.6, 0.72, 0.08, 0.28, colour=low, ray="#6a3a2a", rays=13,
         comment="anal fin, concave edge")
    pelvic(f, 0.44, 0.1, low, "#6a3a2a")
    low_pectoral(f, 0.17, 0.12, "#c8b0a0", "#6a4a3a")
    curved_lateral(f, 0.17, ut, 0.016, "#28363a")
    f.eye(0.09, -0.036, 0.016, "#d0c49a")
    gill(f, 0.17, f.top_at(0.17) + 0.018, f.bottom_at(0.17) - 0.012, "#28363a", 0.026)
    f.shape("lower jaw", [(0.0, -0.021), (0.012, -0.022), (0.04, -0.007), (0.07, 0.007),
                          (0.094, 0.017), (0.099, 0.027)] +
            [(u, f.bottom_at(u) - 0.002) for u in (0.088, 0.06, 0.03, 0.012, 0.004)],
            {"fill": "#d6dfe0", "stroke": "#28363a", "stroke-width": "0.9"})
    f.shape("knob at the tip of the lower jaw", [(-0.001, -0.02), (0.0, -0.03),
                                                 (0.006, -0.036), (0.013, -0.033),
                                                 (0.015, -0.025), (0.008, -0.019)],
            {"fill": "#6e7e84", "stroke": "#1a2426", "stroke-width": "1.0"})
    f.line("notch of the upper jaw, round the knob",
           [(0.013, -0.038), (0.017, -0.031), (0.017, -0.025)], "#1a2426", 1.1, 0.9)

    f.line("mouth cleft, reaching back under the eye",
           [(0.012, -0.024), (0.04, -0.009), (0.07, 0.005), (0.094, 0.015)],
           "#0c1010", 1.8, 0.95)
    f.line("upper jaw bone", [(0.02, -0.03), (0.05, -0.016), (0.08, -0.002), (0.098, 0.01),
                              (0.096, 0.016)], "#28363a", 1.0, 0.7)
    nostril(f, 0.058, -0.044)
    return f


@species("fisch20")
def barbe(f):
    ut, root = 0.81, 0.03
    profile(f, [(0, 0.01), (0.02, -0.01), (0.07, -0.038), (0.16, -0.066),
                (0.3, -0.088), (0.4, -0.09), (0.52, -0.076), (0.64, -0.055),
                (0.74, -0.038)],
            [(0, 0.01), (0.01, 0.022), (0.04, 0.036), (0.1, 0.05), (0.2, 0.06),
             (0.34, 0.066), (0.48, 0.064), (0.6, 0.054), (0.7, 0.042),
             (0.77, 0.034)], root, ut,
            [(0, "#444a2c"), (0.3, "#7c7a44"), (0.55, "#b8a468"),
             (0.8, "#e6dcbc"), (1, "#f4efe0")], "#363820")
    f.scale_size = 0.018
    f.scale_colour = "#2a2c18"
    f.scale_opacity = 0.28
    fin, low, ray = "#8a7a58", "#cc7a48", "#5a3a22"
    tail(f, ut, root, 0.12, 0.45, fin, ray, lower="#c8683a")
    dorsal(f, 0.38, 0.46, 0.12, 0.22, colour=fin, ray=ray, rays=9)
    # the last unbranched ray of the dorsal fin is strong and serrated
    t0 = f.top_at(0.38)
    f.line("strong serrated dorsal ray", [(0.38, t0 + 0.006), (0.394, t0 - 0.06),
                                          (0.41, t0 - 0.118)],
           "#3a2a1a", 1.8, 0.85, layer="back")
    f.line("serration", [(0.388, t0 - 0.03), (0.394, t0 - 0.06), (0.403, t0 - 0.09)],
           "#3a2a1a", 3.0, 0.55, layer="back", dash="1 2.5")
    anal(f, 0.64, 0.7, 0.085, 0.02, lean=0.03, colour=low, ray=ray)
    pelvic(f, 0.42, 0.1, low, ray)
    low_pectoral(f, 0.15, 0.12, low, ray)
    curved_lateral(f, 0.15, ut, 0.005, "#363820")
    f.eye(0.085, -0.026, 0.014, "#c8a860")
    gill(f, 0.17, f.top_at(0.17) + 0.016, f.bottom_at(0.17) - 0.01, "#363820", 0.026)
    # long snout over a mouth with thick lips and four barbels
    f.shape("thick lips", [(0.018, 0.03), (0.03, 0.042), (0.05, 0.046),
                           (0.056, 0.04), (0.04, 0.034), (0.022, 0.028)],
            {"fill": "#c89a78", "stroke": "#5a3a22", "stroke-width": "0.8"})
    barbel(f, [(0.012, 0.024), (0.012, 0.04), (0.018, 0.056)], "#b08a60", 1.8)
    barbel(f, [(0.02, 0.028), (0.024, 0.045), (0.03, 0.058)], "#b08a60", 1.6)
    barbel(f, [(0.05, 0.044), (0.056, 0.06), (0.066, 0.07)], "#b08a60", 1.8)
    barbel(f, [(0.054, 0.042), (0.064, 0.055), (0.076, 0.062)], "#b08a60", 1.6)
    nostril(f, 0.05, -0.024)
    return f


@species("fisch21")
def ukelei(f):
    ut, root = 0.8, 0.024
    # a slim fish with a flat, almost straight back; the lower jaw is the
    # front tip of the head and the mouth rises steeply behind it
    profile(f, [(0, -0.028), (0.004, -0.031), (0.012, -0.033), (0.03, -0.044), (0.06, -0.052),
                (0.14, -0.058), (0.28, -0.061), (0.42, -0.06), (0.54, -0.055),
                (0.66, -0.045), (0.74, -0.034)],
            [(0, -0.028), (0.0015, -0.016), (0.007, -0.002), (0.02, 0.014), (0.045, 0.032),
             (0.08, 0.048),

             (0.16, 0.064),
             (0.3, 0.074), (0.44, 0.07), (0.56, 0.058), (0.68, 0.04),
             (0.76, 0.03)], root, ut,
            [(0, "#34545e"), (0.22, "#7a9aa4"), (0.42, "#d2dce0"),
             (0.75, "#f0f4f6"), (1, "#fafcfc")], "#2c4048")
    f.scale_size = 0.02
    f.scale_colour = "#2c4048"
    f.scale_opacity = 0.22
    f.sheen = 0.4
    fin, ray = "#a8b0b4", "#56606a"
    tail(f, ut, root, 0.115, 0.6, fin, ray, opacity=0.8)
    dorsal(f, 0.5, 0.57, 0.075, 0.12, colour=fin, ray=ray, rays=9, opacity=0.8)
    anal(f, 0.56, 0.73, 0.065, 0.22, colour=fin, ray=ray, rays=18, opacity=0.8,
         comment="long anal fin")
    pelvic(f, 0.42, 0.085, fin, ray, opacity=0.8)
    low_pectoral(f, 0.16, 0.11, fin, ray, opacity=0.8)
    curved_lateral(f, 0.15, ut, 0.022, "#2c4048", 0.9, 0.55)
    f.eye(0.064, -0.016, 0.021, "#d8dcd0")
    gill(f, 0.15, f.top_at(0.15) + 0.012, f.bottom_at(0.15) - 0.012, "#2c4048", 0.022)
    upturned_mouth(f, -0.028, 0.034, 50, "#2c4048", "#cdd8dc")
    nostril(f, 0.038, -0.034)
    return f


@species("fisch22")
def schneider(f):
    ut, root = 0.8, 0.03
    profile(f, [(0, 0.0), (0.02, -0.022), (0.06, -0.048), (0.14, -0.074),
                (0.28, -0.092), (0.4, -0.094), (0.52, -0.082), (0.64, -0.06),
                (0.74, -0.04)],
            [(0, 0.0), (0.012, 0.022), (0.05, 0.05), (0.16, 0.08),
             (0.3, 0.095), (0.44, 0.09), (0.56, 0.074), (0.68, 0.052),
             (0.76, 0.036)], root, ut,
            [(0, "#31504c"), (0.25, "#6e8c88"), (0.45, "#cad4d2"),
             (0.78, "#eef2f2"), (1, "#f9fafa")], "#2a403e")
    f.scale_size = 0.024
    f.scale_colour = "#2a403e"
    f.scale_opacity = 0.25
    line = [(0.15, -0.012), (0.3, 0.004), (0.45, 0.01), (0.6, 0.008), (0.72, 0.004),
            (ut, 0.0)]
    stripe(f, "dark band along the side", [(u, v - 0.012) for (u, v) in line],
           "#3a4a50", 10, 0.45)
    for off in (-0.006, 0.006):
        stripe(f, "dark pigment along the lateral line",
               [(u, v + off) for (u, v) in line], "#1e2628", 1.8, 0.85, blur=False)
    fin, low, ray = "#9aa4a4", "#e07a50", "#4a5050"
    tail(f, ut, root, 0.12, 0.55, fin, ray, opacity=0.8)
    dorsal(f, 0.47, 0.55, 0.09, 0.1, colour=fin, ray=ray, opacity=0.8)
    anal(f, 0.58, 0.71, 0.07, 0.18, colour=fin, ray=ray, rays=15, opacity=0.8)
    pelvic(f, 0.41, 0.09, low, "#8a4028", opacity=0.85)
    low_pectoral(f, 0.16, 0.11, low, "#8a4028", opacity=0.85)
    lateral(f, line, "#f0f0ea", 0.8, 0.8)
    f.eye(0.062, -0.016, 0.02, "#d8d2b0")
    gill(f, 0.15, f.top_at(0.15) + 0.014, f.bottom_at(0.15) - 0.012, "#2a403e", 0.022)
    f.line("mouth", [(0.0, 0.0), (0.012, -0.004), (0.022, -0.004)], "#1e2428", 1.3)
    f.line("lower jaw", [(0.0, 0.002), (0.014, 0.012), (0.03, 0.016)], "#2a403e", 0.8, 0.6)
    nostril(f, 0.03, -0.02)
    return f


@species("fisch08")
def hecht(f):
    ut, root = 0.83, 0.028
    profile(f, [(0, -0.002), (0.006, -0.008), (0.03, -0.013), (0.07, -0.022),
                (0.11, -0.036), (0.18, -0.05), (0.3, -0.062), (0.45, -0.067),
                (0.56, -0.067), (0.66, -0.06), (0.76, -0.042)],
            [(0, 0.006), (0.008, 0.012), (0.03, 0.017), (0.08, 0.03), (0.16, 0.048),
             (0.3, 0.062), (0.45, 0.067), (0.58, 0.063), (0.68, 0.054),
             (0.78, 0.037)], root, ut,
            [(0, "#2c3a20"), (0.3, "#5e6e34"), (0.55, "#9aa25e"),
             (0.78, "#dcdab8"), (1, "#f2f0e4")], "#28301c")
    f.scale_size = 0.012
    f.scale_colour = "#1e2614"
    f.scale_opacity = 0.14
    inside = inside_body(f, 0.01)
    rnd = random.Random(81)
    beans = []
    for col in range(26):
        u0 = 0.2 + col * 0.024
        for row in range(6):
            u = u0 + row * 0.006 + rnd.uniform(-0.004, 0.004)
            v = -0.045 + row * 0.016 + rnd.uniform(-0.004, 0.004)
            if inside(u, v) and rnd.random() < 0.78:
                beans.append((u, v, rnd.uniform(0.006, 0.009), rnd.uniform(0.45, 0.6)))
    f.spots("light bean-shaped spots in oblique rows", beans, "#d8d49a", opacity=0.75)
    fin, ray = "#a8703e", "#4a2e18"
    marks = lambda u0, u1, v0, v1: [(u0 + (u1 - u0) * i / 5, v0 + (v1 - v0) * j / 3, 0.005, "#3a2414")
                                    for i in range(6) for j in range(4) if (i + j) % 2]
    tail(f, ut, root, 0.09, 0.3, fin, ray, spots=marks(0.85, 0.97, -0.07, 0.07))
    dorsal(f, 0.645, 0.755, 0.065, -0.15, lean=0.02, rear=0.35, colour=fin, ray=ray,
           rays=14, spots=marks(0.66, 0.77, -0.11, -0.06),
           comment="dorsal fin, far back above the anal fin")
    anal(f, 0.665, 0.765, 0.06, -0.15, lean=0.02, rear=0.35, colour=fin, ray=ray,
         rays=12, spots=marks(0.68, 0.78, 0.07, 0.1))
    pelvic(f, 0.48, 0.085, "#b8804a", ray, drop=0.04)
    low_pectoral(f, 0.18, 0.09, "#b8804a", ray, drop=0.04)
    lateral(f, [(0.2, -0.015), (0.45, -0.01), (0.65, -0.006), (0.82, 0.0)],
            "#28301c", 0.9, 0.4)
    f.eye(0.112, -0.028, 0.0125, "#d8b63a")
    gill(f, 0.2, f.top_at(0.2) + 0.014, f.bottom_at(0.2) - 0.008, "#28301c", 0.03)
    f.line("cheek bone", [(0.15, -0.005), (0.158, 0.018), (0.145, 0.036)], "#28301c", 0.8, 0.5)
    # the flat duck-bill snout with its long mouth cleft
    f.line("mouth", [(0.002, 0.004), (0.05, 0.011), (0.105, 0.018)], "#1a1a10", 1.5)
    f.line("edge of the snout", [(0.004, -0.003), (0.05, -0.014), (0.09, -0.02)],
           "#28301c", 0.8, 0.45)
    nostril(f, 0.075, -0.022)
    return f


def seam_fin(f, comment, u0, u1, height, tip_u, colour, ray, rays=True):
    """A fin seam from u0 along the back around the tail tip to u1 on the
    belly; height(u) gives its height; without rays the seam is smooth."""
    edge = []
    steps = 24
    for i in range(steps + 1):
        u = u0 + (tip_u - 0.02 - u0) * i / steps
        edge.append((u, f.top_at(u) - height(u)))
    edge.append((tip_u, 0.0))
    for i in range(steps + 1):
        u = tip_u - 0.02 - (tip_u - 0.02 - u1) * i / steps
        edge.append((u, f.bottom_at(u) + height(u)))
    # close the seam along the body axis, hidden by the body even where the
    # body is bent
    axis = [(u1 - (u1 - u0) * i / 8, 0.0) for i in range(9)]
    f.fin(comment, [("top", u0), (u0, 0.0)], edge[1:] + axis[:-1], colour, ray,
          rays=0, opacity=0.85)
    if not rays:
        return
    ticks = []
    for i in range(70):
        u = u0 + (tip_u - 0.015 - u0) * i / 69
        ticks.append(Path([([(u, f.top_at(u)), (u + 0.004, f.top_at(u) - height(u) * 0.92)], False)],
                          closed=False, extent=False))
        if u > u1:
            ticks.append(Path([([(u, f.bottom_at(u)), (u + 0.004, f.bottom_at(u) + height(u) * 0.92)], False)],
                              closed=False, extent=False))
    f.d.add("back", comment + ": rays", ticks,
            {"fill": "none", "stroke": ray, "stroke-width": "0.5", "stroke-opacity": "0.35"})


def spine(points):
    """Lays the body axis along a smooth curve through the points: u is the
    share of the curve's length from its first point, v the distance from
    the curve, positive to the belly side (right of the direction of travel).
    The body keeps its true length and depth however strongly the curve
    winds."""
    dense = catmull(points, 24)
    acc = [0.0]
    for a, b in zip(dense, dense[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    total = acc[-1]
    acc = [x / total for x in acc]

    def frame(u):
        # point and unit tangent at u, straight on beyond both ends
        if u <= 0:
            i = 0
        elif u >= 1:
            i = len(dense) - 2
        else:
            i = next(k for k in range(len(acc) - 1) if acc[k + 1] >= u)
        a, b = dense[i], dense[i + 1]
        span = (acc[i + 1] - acc[i]) or 1e-9
        t = (u - acc[i]) / span
        p = lerp(a, b, t)
        d = math.dist(a, b) or 1e-9
        return p, ((b[0] - a[0]) / d, (b[1] - a[1]) / d)

    def warp(q):
        u, v = q
        (x, y), (tx, ty) = frame(u)
        # positions along the curve are in units of its own length
        return (x / total - ty * v, y / total + tx * v)
    return warp


def shade_bands(f, u0, u1, bands, steps=60):
    """Soft bands along a bent body; each band is (share of the depth from
    the back, colour, width in px, opacity)."""
    us = [u0 + (u1 - u0) * i / steps for i in range(steps + 1)]
    for share, colour, width, opacity in bands:
        pts = [(u, f.top_at(u) + (f.bottom_at(u) - f.top_at(u)) * share) for u in us]
        stripe(f, "shading", pts, colour, width, opacity, "light")


@species("fisch09")
def aal(f):
    # one long, gentle S that uses the height of the picture: the head lies
    # straight and level so that its features read clearly
    f.warp = spine([(0.0, 0.14), (0.1, 0.15), (0.2, 0.2), (0.3, 0.31), (0.4, 0.4),
                    (0.5, 0.425), (0.58, 0.37), (0.65, 0.25), (0.72, 0.14), (0.8, 0.085),
                    (0.88, 0.1), (0.94, 0.16), (0.98, 0.22)])
    # the lower jaw reaches a little further forward than the upper one
    top = [(0.007, -0.0015), (0.014, -0.009), (0.03, -0.0165), (0.06, -0.022), (0.1, -0.025),
           (0.16, -0.0275), (0.3, -0.03), (0.45, -0.03), (0.6, -0.027), (0.74, -0.0215),
           (0.86, -0.0145), (0.93, -0.0085)]
    bottom = [(0.0, 0.005), (0.008, 0.0105), (0.025, 0.0155), (0.06, 0.0205), (0.12, 0.0245),
              (0.25, 0.0275), (0.42, 0.0275), (0.58, 0.0245), (0.74, 0.019), (0.86, 0.0125),
              (0.93, 0.0072)]
    f.body(top, bottom, (0.985, -0.0025), (0.985, 0.0025),
           [(0, "#76703a"), (1, "#76703a")], "#2a2614")
    f.sheen = 0
    shade_bands(f, 0.0, 0.99, [(0.1, "#2e2b15", 10, 0.95), (0.28, "#48441f", 9, 0.75),
                               (0.48, "#716a32", 9, 0.5), (0.68, "#b2a254", 9, 0.7),
                               (0.88, "#e4d68c", 9, 0.95)])
    fin, ray = "#8c8350", "#3a3418"
    seam_fin(f, "one fin seam: dorsal fin from well behind the head, around the tail"
             " and forward under the belly as the anal fin",
             0.31, 0.42, lambda u: 0.004 + 0.011 * min(1, (u - 0.3) / 0.5), 0.999, fin, ray)
    f.shape("vent", [(0.413, 0.021), (0.417, 0.0235), (0.421, 0.021), (0.417, 0.019)],
            {"fill": "#3a3018", "fill-opacity": "0.7"})
    # head: small eye above the gape, a long mouth with the lower jaw ahead,
    # the small gill slit right in front of the pectoral fin
    f.line("upper lip", [(0.006, 0.0005), (0.02, 0.002), (0.034, 0.0035), (0.043, 0.0055)],
           "#3a3418", 0.9, 0.6)
    f.line("mouth", [(0.002, 0.004), (0.016, 0.0045), (0.03, 0.0055), (0.044, 0.0072)],
           "#161209", 1.6, 0.95)
    f.line("chin", [(0.003, 0.0075), (0.015, 0.0105), (0.03, 0.012)], "#3a3418", 0.8, 0.45)
    f.line("gill slit", [(0.124, 0.001), (0.1225, 0.006), (0.1235, 0.011)], "#14100a", 1.8)
    f.line("gill region", [(0.105, -0.012), (0.112, -0.004), (0.113, 0.005), (0.108, 0.014)],
           "#2a2614", 0.8, 0.35)
    f.fin("pectoral fin, small and rounded", [(0.127, -0.003), (0.128, 0.0085)],
          [(0.133, -0.0085), (0.143, -0.011), (0.154, -0.008), (0.16, -0.0015),
           (0.157, 0.005), (0.146, 0.0095), (0.136, 0.010)],
          "#a59448", "#4a4018", rays=10, front=True, opacity=0.9)
    f.eye(0.031, -0.0068, 0.0048, "#d4b450", pupil=0.56)
    nostril(f, 0.011, -0.005)
    f.head("front nostril tube", ellipse(0.0055, -0.0015, 0.0018, 0.0014),
           {"fill": "#2a2614", "fill-opacity": "0.5"})
    lateral(f, [(0.13 + 0.84 * i / 60, -0.001 + 0.001 * i / 60) for i in range(61)],
            "#2a2614", 0.8, 0.3)
    return f


def tilted_ellipse(u, v, rx, ry, angle, n=12):
    """Ellipse turned by angle (radians, clockwise on the picture)."""
    c, s = math.cos(angle), math.sin(angle)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((u + x * c - y * s, v + x * s + y * c))
    pts += pts[:3]
    return Path([(pts, True)], extent=False, closed=True)


@species("fisch01")
def neunauge(f):
    f.warp = spine([(0.0, 0.0), (0.2, 0.004), (0.45, 0.012), (0.7, 0.002), (0.88, -0.004),
                    (1.0, 0.006)])
    # the snout slopes down to the upper rim of the sucking disc, which
    # opens forwards and downwards under the head
    top = [(0.016, -0.018), (0.026, -0.029), (0.04, -0.039), (0.07, -0.046), (0.13, -0.051),

           (0.25, -0.054), (0.45, -0.054), (0.62, -0.049), (0.78, -0.039), (0.9, -0.026)]
    bottom = [(0.04, 0.04), (0.06, 0.045), (0.11, 0.049), (0.3, 0.053), (0.5, 0.052),
              (0.7, 0.045), (0.84, 0.034), (0.92, 0.023)]
    f.body(top, bottom, (0.975, -0.007), (0.975, 0.007),
           [(0, "#85806a"), (1, "#85806a")], "#34322a")
    f.sheen = 0
    shade_bands(f, 0.0, 0.98, [(0.1, "#3c3c34", 8, 0.95), (0.3, "#5e5c4c", 7, 0.7),
                               (0.55, "#a8a590", 7, 0.55), (0.75, "#d6d3c2", 7, 0.8),
                               (0.92, "#f0ede2", 7, 0.95)])
    fin, ray = "#a39c7c", "#4a4634"
    # the fins are smooth folds of skin without rays
    f.fin("first dorsal fin", [("top", 0.55), ("top", 0.665)],
          [(0.565, -0.07), (0.595, -0.077), (0.635, -0.072), (0.66, -0.06), (0.672, -0.048)],
          fin, ray, rays=0, opacity=0.82)
    seam_fin(f, "second dorsal fin, running into the smooth tail fin and the low fold"
             " under it", 0.69, 0.87,
             lambda u: 0.012 + 0.015 * math.sin(min(1, (u - 0.69) / 0.12) * math.pi / 2)
             - 0.007 * max(0, u - 0.85) / 0.15,
             0.999, fin, ray, rays=False)
    # the large round sucking disc without jaws: a fringed rim round a dark
    # funnel with rings of yellowish horny teeth
    tilt = 0.35
    cu, cv, rx, ry = 0.03, 0.01, 0.031, 0.035
    c, sn = math.cos(tilt), math.sin(tilt)

    def on_disc(k, count, sx, sy, phase=0.0):
        a = 2 * math.pi * k / count + phase
        x, y = sx * math.cos(a), sy * math.sin(a)
        return cu + x * c - y * sn, cv + x * sn + y * c
    f.head("oral disc: fringed lip", tilted_ellipse(cu, cv, rx, ry, tilt, 16),
           {"fill": "#c9ab96", "stroke": "#5a4436", "stroke-width": "1"})
    f.head("oral disc: funnel", tilted_ellipse(cu + 0.001, cv, rx * 0.62, ry * 0.7, tilt, 16),
           {"fill": "#3a2018", "stroke": "#7a5a48", "stroke-width": "0.6"})

    f.head("oral disc: papillae of the rim",
           [ellipse(*on_disc(k, 24, rx, ry), 0.0013, 0.0013, 6) for k in range(24)],
           {"fill": "#e6d2be", "fill-opacity": "0.9"})
    f.head("oral disc: rings of horny teeth",
           [ellipse(*on_disc(k, 16, rx * 0.56, ry * 0.58, 0.2), 0.0022, 0.0022, 6)
            for k in range(16)] +
           [ellipse(*on_disc(k, 9, rx * 0.32, ry * 0.33, 0.5), 0.0022, 0.0022, 6)
            for k in range(9)] + [ellipse(cu + 0.001, cv, 0.003, 0.0026, 6)],
           {"fill": "#f0e2a0", "stroke": "#5a4a24", "stroke-width": "0.4"})
    f.eye(0.072, -0.016, 0.012, "#c9c29a", pupil=0.55)
    f.head("single nostril on top of the head: light rim",
           ellipse(0.052, -0.036, 0.0065, 0.0045), {"fill": "#e2dfcc"})
    f.head("single nostril on top of the head", ellipse(0.052, -0.036, 0.0042, 0.0028),
           {"fill": "#10100c"})
    # seven separate round gill openings in a row behind the eye
    for i in range(7):
        u = 0.108 + i * 0.0215
        v = -0.004 + i * 0.0004

        f.head("gill opening %d, light rim" % (i + 1), ellipse(u, v, 0.0084, 0.0084, 12),
               {"fill": "#ebe6d2", "fill-opacity": "0.9", "stroke": "#5e5c4c",
                "stroke-width": "0.5"})
        f.head("gill opening %d" % (i + 1), ellipse(u, v, 0.006, 0.006, 12),
               {"fill": "#1e1a12"})
    return f


if __name__ == "__main__":
    main(sys.argv[1:])
