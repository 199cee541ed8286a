"""The one way scales are drawn on every scaled species picture.

Both drawing scripts call this, so that a carp's and a roach's scales differ
only in their size, colour and strength, never in how they are drawn: rows of
overlapping scales, each row half a scale lower than the one before, each
scale shown by its free edge, an arc bulging towards the tail. The scales
begin behind the gill cover; the head carries none.
"""


def pattern(pid, size, colour, opacity, width=0.7):
    """An SVG pattern of scales size pixels long, under the id pid."""
    s = size
    h = s * 0.9

    def arc(x, y):
        return "M%.2f,%.2f q%.2f,%.2f 0,%.2f" % (x, y - h / 2, s * 0.6, h / 2, h)

    return ('<pattern id="%s" patternUnits="userSpaceOnUse" width="%.2f" '
            'height="%.2f"><path d="%s %s %s" fill="none" stroke="%s" '
            'stroke-width="%.2f" stroke-opacity="%.2f"/></pattern>'
            % (pid, s, h, arc(0, h / 2), arc(s / 2, 0), arc(s / 2, h), colour,
               width, opacity))


def behind_gill(gill, far):
    """The region behind the gill cover line gill (points from its top to its
    bottom), reaching far beyond the body: the scales are clipped to it."""
    top, bottom = gill[0], gill[-1]
    return ([(top[0], top[1] - far)] + list(gill) +
            [(bottom[0], bottom[1] + far), (top[0] + far * 4, bottom[1] + far),
             (top[0] + far * 4, top[1] - far)])


def layer(pid, width, height, clip=None):
    """The rectangle that lays the pattern over the picture, clipped to the
    clip path clip when one is given."""
    return ('<rect width="%d" height="%d" fill="url(#%s)"%s/>'
            % (width, height, pid, ' clip-path="url(#%s)"' % clip if clip else ""))
