"""The chart markers of the end-to-end test, read off a screenshot of the X
server: where a point of a chart's picture shows on the screen, and whether a
marker of the expected colour lies there. The pictures' geometry comes from
the build (geometry/charts.h written out as JSON), given to load().
"""
import math

# The charts' geometry as the build writes it from geometry/charts.h (picture
# sizes, centres, radii, angle units and the day arc's columns), given to
# load().
DIAL = MOON_RING = GRID = None
SKY_DIAL = RING = DAY_ARC = None


def load(geometry):
    """Takes the chart geometry from the facts the build wrote."""
    global DIAL, MOON_RING, GRID, SKY_DIAL, RING, DAY_ARC
    DIAL, MOON_RING, GRID = geometry["sky_dial"], geometry["moon_ring"], geometry["day_arc"]
    # The charts: what the report calls them, their accessible names, picture sizes.
    SKY_DIAL = ("sky dial", "Himmelsscheibe mit Sonne und Mond", tuple(DIAL["size"]))
    RING = ("moon-phase ring", "Mondphasen mit Mondalter", tuple(MOON_RING["size"]))
    DAY_ARC = ("day-arc grid", "Tagbogen der Sonne", tuple(GRID["size"]))


# Markers: picture coordinates mapped onto the screen through the control's
# extents. A marker is a disc centred on the corner of its centre pixel; scaled
# down smoothly, its core keeps the exact colour and its rim is blended.
COLOUR_TOLERANCE = 8  # per channel
SEARCH_RADIUS = 6  # screen pixels: more than the largest marker's radius, 4.2
PLACE_TOLERANCE = 1.0  # screen pixels between the core's centre and the expected


def _round(value):  # Qt's qRound and std::round for the positive values here
    return math.floor(value + 0.5)


def to_screen(extents, picture, point):
    """Where a point of the picture shows: the picture is scaled to fit, centred."""
    x, y, w, h = extents
    fit = min(w / picture[0], h / picture[1])
    shown = (_round(picture[0] * fit), _round(picture[1] * fit))
    left, top = x + _round((w - shown[0]) / 2), y + _round((h - shown[1]) / 2)
    return (left + point[0] * shown[0] / picture[0], top + point[1] * shown[1] / picture[1])


def find_marker(shot, centre, colour):
    """Centre of the pixels of this colour around centre, or None."""
    hits = [(px + 0.5, py + 0.5)
            for px in range(int(centre[0]) - SEARCH_RADIUS, int(centre[0]) + SEARCH_RADIUS + 1)
            for py in range(int(centre[1]) - SEARCH_RADIUS, int(centre[1]) + SEARCH_RADIUS + 1)
            if all(abs(a - b) <= COLOUR_TOLERANCE for a, b in zip(shot.rgb(px, py), colour))]
    if not hits:
        return None
    return (sum(h[0] for h in hits) / len(hits), sum(h[1] for h in hits) / len(hits))


def markers(what, chart, points, colour, present=True):
    """Each point has a marker of this colour centred on it, or none has one near."""
    label, control, picture = chart

    def read(app):
        shot, extents = app.desktop.screenshot(), app.extents(control)
        wrong = []
        for point in points:
            centre = to_screen(extents, picture, point)
            found = find_marker(shot, centre, colour)
            if present and found is None:
                wrong.append(f"none near {point} (screen {centre[0]:.1f}, {centre[1]:.1f})")
            elif present and math.dist(found, centre) > PLACE_TOLERANCE:
                wrong.append(f"{point} on screen at {centre[0]:.1f}, {centre[1]:.1f}"
                             f" but found at {found[0]:.1f}, {found[1]:.1f}")
            elif not present and found is not None:
                wrong.append(f"one near {point}, on screen at {found[0]:.1f}, {found[1]:.1f}")
        if not wrong:
            return "as expected"
        return f"{len(wrong)} of {len(points)} wrong: " + "; ".join(wrong[:4])
    colour_name = "#%02x%02x%02x" % colour
    return (f"{what} ({colour_name}) {'in place' if present else 'absent'} on the {label}",
            "as expected", read)


def dial_point(ra, radius):  # sun or moon on the sky dial
    e = ra * DIAL["radians_per_hour"] + DIAL["zero_hour_angle"]
    centre = DIAL["centre"]
    return (int(centre + radius * math.cos(e)), int(centre - radius * math.sin(e)))


def ring_point(age):  # the moon-age marker on the moon-phase ring
    a = age * MOON_RING["radians_per_day"]
    centre, radius = MOON_RING["centre"], MOON_RING["marker_radius"]
    return (int(centre + radius * math.cos(a)), int(centre - radius * math.sin(a)))
