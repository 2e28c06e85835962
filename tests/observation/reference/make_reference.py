#!/usr/bin/python3
"""Writes leipzig_altitudes.h: the sun's and the moon's altitude at Leipzig for
moments spread over 1900-2100, computed with ERFA (the IAU SOFA routines,
Debian's python3-erfa), as the independent reference of the accuracy test.

Run once, from anywhere, with Debian's python3 (apt-get install python3-erfa):

    /usr/bin/python3 tests/observation/reference/make_reference.py

The build and the tests never run it; they read the header it writes.

A moment is a civil date and clock time as the window takes them, with the
"MEZ" flag: ticked, the clock shows Central European winter time (UTC+1),
unticked summer time (UTC+2). The reference is the altitude at the instant
the user means: clock time minus one or two hours.

Chain, per moment:
  UT1  = clock time - 1 h or 2 h (UT1 - UTC taken as 0: under 0.9 s since
         1972, and civil time before that was kept on mean solar time)
  TT   = UT1 + Delta T, Delta T from the polynomials of Espenak and Meeus
         (NASA, 2006) for 1900-2150; TDB taken equal to TT
  Earth   eraEpv00 (heliocentric and barycentric position and velocity)
  Moon    eraMoon98 (geocentric, GCRS; Meeus's ELP2000-82 series)
  Earth orientation  eraXys06a (IAU 2006/2000A CIP X, Y and CIO locator s),
         eraEra00 (Earth rotation angle from UT1), eraSp00 (TIO locator s');
         polar motion 0
  Observer  eraApco: WGS84 geodetic longitude and latitude of "Leipzig" from
         the program's city table, height 0 m; refraction constants 0
  Body    light time iterated (position at the moment the light left, seen
         from where the observer is when it arrives), aberration for the
         observer's barycentric velocity (eraAb, annual and diurnal), rotated
         to CIRS with the bias-precession-nutation matrix, then eraAtioq to
         azimuth and zenith distance; the sun's deflection of light is left
         out (under 2" for the moon, meaningless for the sun itself)
Altitude = 90 deg minus eraAtioq's zenith distance: the angle of the disc's
centre above the plane at right angles to the ellipsoid normal, without
refraction. "Topocentric" is the direction from the observer, what is seen
in an airless sky; "geocentric" is the direction from the earth's centre,
measured against the same horizon plane.

Errors of the reference itself: eraMoon98 is within 18" of ELP/MPP02
(compared over 1950-2100); UT1 - UTC and polar motion add under 15"; the
Delta T polynomials follow the measured values to a few seconds up to now
and are a forecast beyond, perhaps two minutes off by 2100, which moves the
moon by up to 1.1' along its path and the sun by 0.1'. All of it is far
below the differences the test measures.
"""

import math
import pathlib
import re
import warnings

import erfa
import numpy as np

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
OUTPUT = HERE / "leipzig_altitudes.h"
CITY = "Leipzig"
ROWS = 400
FIRST_YEAR, LAST_YEAR = 1900, 2100

# Moments where the program's altitudes differ most from this chain's, one
# for each altitude column and "MEZ" flag. Found by running the program's
# calculation against this chain at 200000 moments made as in moments()
# (ROWS = 200000), then around the 20 largest differences of each kind
# within four hours in steps of two minutes, around the largest of those
# within three days in steps of 15 minutes, and last within half an hour in
# steps of one minute; kept so that the table's largest differences are the
# largest the program reaches.
EXTREMES = [
    (1912, 2, 28, 7, 0, 42, False),  # sun
    (1912, 2, 23, 5, 54, 45, True),  # sun
    (1971, 3, 25, 18, 5, 6, False),  # moon, topocentric
    (1954, 4, 2, 17, 31, 15, True),  # moon, topocentric
    (2064, 3, 31, 18, 10, 51, False),  # moon, geocentric
    (1914, 4, 9, 17, 7, 3, True),  # moon, geocentric
]

SECONDS_PER_DAY = 86400.0
LIGHT_DAYS_PER_AU = erfa.DAU / erfa.CMPS / SECONDS_PER_DAY


def city_coordinates(name):
    """Longitude and latitude (degrees) of a city in observation/cities.h."""
    text = (ROOT / "observation" / "cities.h").read_text(encoding="utf-8")
    m = re.search(r'\{"%s",\s*([-0-9.]+),\s*([-0-9.]+)\}' % re.escape(name), text)
    if not m:
        raise SystemExit("no %s in observation/cities.h" % name)
    return m.group(1), m.group(2)


def delta_t(year, month):
    """TT - UT1 in seconds (Espenak and Meeus, 2006), 1900 to 2150."""
    y = year + (month - 0.5) / 12.0
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if y < 2005:
        t = y - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3
                + 0.000651814 * t**4 + 0.00002373599 * t**5)
    if y < 2050:
        t = y - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    u = (y - 1820) / 100
    return -20 + 32 * u**2 - 0.5628 * (2150 - y)


def moments():
    """ROWS moments: one in each equal slice of the days from 1900-01-01 to
    2100-12-31, placed within its slice, at a time of day and with a "MEZ"
    flag, by three Weyl sequences (golden ratio, sqrt 2, sqrt 3), so that
    dates, seasons, hours and flags mix without pattern."""
    first = erfa.cal2jd(FIRST_YEAR, 1, 1)[1]
    last = erfa.cal2jd(LAST_YEAR, 12, 31)[1]
    days = int(last - first) + 1
    golden = (math.sqrt(5) - 1) / 2
    for i in range(ROWS):
        day = first + int((i + (i * golden) % 1.0) * days / ROWS)
        year, month, dom, _ = erfa.jd2cal(2400000.5, day)
        second_of_day = int((0.5 + i * math.sqrt(2)) % 1.0 * SECONDS_PER_DAY)
        mez = (i * math.sqrt(3)) % 1.0 < 0.5
        hour, rest = divmod(second_of_day, 3600)
        minute, second = divmod(rest, 60)
        yield int(year), int(month), int(dom), hour, minute, second, mez


def observed_altitude(direction, astrom):
    """Altitude (degrees) of a BCRS-oriented direction after aberration."""
    natural = direction / np.linalg.norm(direction)
    proper = erfa.ab(natural, astrom["v"], astrom["em"], astrom["bm1"])
    cirs = erfa.rxp(astrom["bpn"], proper)
    ri, di = erfa.c2s(cirs)
    _, zob, _, _, _ = erfa.atioq(ri, di, astrom)
    return 90.0 - math.degrees(zob)


def body_from(observer, tt1, tt2, barycentric):
    """Vector (au) from observer (barycentric, at TT) to the body, at the
    moment its light left: light time iterated three times."""
    tau = 0.0
    for _ in range(3):
        p = barycentric(tt1, tt2 - tau) - observer
        tau = np.linalg.norm(p) * LIGHT_DAYS_PER_AU
    return p


def sun_barycentric(tt1, tt2):
    pvh, pvb = erfa.epv00(tt1, tt2)
    return pvb[0] - pvh[0]


def moon_barycentric(tt1, tt2):
    _, pvb = erfa.epv00(tt1, tt2)
    return pvb[0] + erfa.moon98(tt1, tt2)[0]


def altitudes(moment, elong, phi):
    year, month, day, hour, minute, second, mez = moment
    offset = 1 if mez else 2
    mjd0 = erfa.cal2jd(year, month, day)[1]
    ut1 = (mjd0, (hour - offset + minute / 60.0 + second / 3600.0) / 24.0)
    tt = (mjd0, ut1[1] + delta_t(year, month) / SECONDS_PER_DAY)
    jd0 = 2400000.5
    pvh, pvb = erfa.epv00(jd0 + tt[0], tt[1])
    x, y, s = erfa.xys06a(jd0 + tt[0], tt[1])
    theta = erfa.era00(jd0 + ut1[0], ut1[1])
    sp = erfa.sp00(jd0 + tt[0], tt[1])
    astrom = erfa.apco(jd0 + tt[0], tt[1], pvb, pvh[0], x, y, s, theta, elong, phi, 0.0,
                       0.0, 0.0, sp, 0.0, 0.0)
    observer, geocentre = astrom["eb"], pvb[0]
    t1, t2 = jd0 + tt[0], tt[1]
    sun = observed_altitude(body_from(observer, t1, t2, sun_barycentric), astrom)
    moon = observed_altitude(body_from(observer, t1, t2, moon_barycentric), astrom)
    # The geocentric direction, with the aberration of the geocentre's velocity.
    geo = astrom.copy()
    geo["v"] = pvb[1] * LIGHT_DAYS_PER_AU
    geo["bm1"] = math.sqrt(1.0 - np.dot(geo["v"], geo["v"]))
    moon_geo = observed_altitude(body_from(geocentre, t1, t2, moon_barycentric), geo)
    return sun, moon, moon_geo


def main():
    # eraEpv00 warns from 2100.0 (J2000 + 100 Julian years) on, which the last
    # moments pass by days; DE406 puts its errors at twice the 1900-2100 ones
    # only by 2200, so they stay at about 13 km (0.02").
    warnings.filterwarnings("ignore", message='ERFA function "epv00"', category=erfa.ErfaWarning)
    longitude, latitude = city_coordinates(CITY)
    elong, phi = math.radians(float(longitude)), math.radians(float(latitude))
    rows = []
    for m in list(moments()) + EXTREMES:
        sun, moon, moon_geo = altitudes(m, elong, phi)
        year, month, day, hour, minute, second, mez = m
        rows.append("    {%d, %d, %d, %d, %d, %d, %s, %.6f, %.6f, %.6f}," %
                    (year, month, day, hour, minute, second, "true" if mez else "false",
                     sun, moon, moon_geo))
    head = f"""\
// Generated by make_reference.py in this folder; do not edit, run it again.
//
// The sun's and the moon's altitude at Leipzig for {ROWS} moments spread over
// {FIRST_YEAR}-{LAST_YEAR}: one in each equal slice of those years, at scattered
// times of day and seasons, with "MEZ" ticked (clock time UTC+1) or not
// (UTC+2); then {len(EXTREMES)} moments where the program's altitudes differ most
// from these (found by a search over 200000 moments, see EXTREMES in the
// script). Dates and clock times as the window takes them.
//
// Source: ERFA {erfa.version.erfa_version} (SOFA {erfa.version.sofa_version}) through pyerfa {erfa.__version__},
// Debian's python3-erfa. Routines: eraEpv00 (earth), eraMoon98 (moon),
// eraXys06a, eraEra00, eraSp00 (earth orientation, IAU 2006/2000A), eraApco,
// eraAb, eraAtioq (observer, aberration, horizon).
// Time: UT1 = clock time - 1 h ("MEZ" ticked) or - 2 h, with UT1 - UTC taken
// as 0; TT = UT1 + Delta T from the polynomials of Espenak and Meeus (2006);
// TDB = TT. Light time is iterated, aberration annual and diurnal.
// Observer: WGS84 geodetic longitude {longitude} deg E, latitude {latitude} deg N
// (the program's "{CITY}"), height 0 m, polar motion 0.
// Altitude: degrees of the centre of the disc above the plane at right
// angles to the ellipsoid normal, apparent, no refraction. "sun" and "moon"
// are topocentric (the direction from the observer); "moonGeocentric" is the
// direction from the earth's centre, above the same horizon. The sun's
// geocentric altitude differs from its topocentric one by under 9".
// The reference is good to 0.3' (eraMoon98 is within 18" of ELP/MPP02) up
// to now; Delta T beyond is a forecast, perhaps two minutes off by 2100,
// which moves the moon by up to 1.1' along its path and the sun by 0.1'.
#pragma once

#include <array>

namespace reference {{

struct LeipzigAltitude {{
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
  bool winterTime;               // clock time is Central European winter time (UTC+1)
  double sun;             // topocentric altitude, degrees
  double moon;            // topocentric altitude, degrees
  double moonGeocentric;  // geocentric altitude, degrees
}};

// Observer of the table, degrees: the program's "{CITY}" when it was made.
inline constexpr double kLongitude = {longitude};
inline constexpr double kLatitude = {latitude};

// clang-format off
inline constexpr std::array<LeipzigAltitude, {len(rows)}> kLeipzigAltitudes{{{{
"""
    tail = """\
}};
// clang-format on

}  // namespace reference
"""
    OUTPUT.write_text(head + "\n".join(rows) + "\n" + tail, encoding="utf-8")
    print("wrote %d rows to %s" % (len(rows), OUTPUT))


if __name__ == "__main__":
    main()
