// A procedural model of the moon's near side: where the maria lie, how bright
// the ground is and how the relief of craters tilts it.
#pragma once

#include <cstdint>
#include <vector>

#include "vec3.h"

namespace pictures {

// Points are unit vectors in the moon's own frame as seen from the earth:
// x toward the right limb (Mare Crisium), y toward the north pole at the top,
// z toward the observer. SphereDirection(longitude, latitude) gives the point
// of a selenographic longitude (east positive, toward +x) and latitude.
class MoonSurface {
 public:
  MoonSurface();

  // Relative brightness of the ground at p: about 0.9 to 1.0 on the southern
  // highlands, 0.5 on the darkest maria, above 1 on fresh ray craters.
  double Albedo(Vec3 p) const;

  // How much of p is covered by mare basalt, 0 to 1.
  double MareCover(Vec3 p) const;

  // Surface normal at p including the relief of craters and rough ground.
  Vec3 Normal(Vec3 p) const;

  // How much of the sun is seen from p over the relief toward it, 0 to 1:
  // below 1 in the shadows that crater walls and peaks cast when the sun is
  // low. sun is the unit vector toward the sun.
  double SunVisibility(Vec3 p, Vec3 sun) const;

 private:
  struct Mare {
    Vec3 centre, east, north;
    double semiAxisEast, semiAxisNorth;  // sine of the angular semi-axes
    double darkness;                     // fraction of the highland brightness taken away
  };
  struct Crater {
    Vec3 centre, east, north;
    double radius;                    // angular radius, rad
    double cosReach;                  // cosine of the widest angle the crater affects
    double depth;                     // floor depth below the rim, moon radii
    double rim;                       // rim height above the surroundings, moon radii
    double peak;                      // central peak height, moon radii
    double floorPower;                // 2 for a bowl, larger for a flat floor
    double brightness;                // added to the albedo inside and on the rim
    double floorAlbedo;               // dark lava-flooded floor (0 for none)
    double halo;                      // albedo change of the ring just outside the rim
    double rayStrength;               // brightness of the ray streaks at their root
    std::vector<double> rayAzimuths;  // rad, counter-clockwise from east
    std::vector<double> rayWidths;    // angular half-width at the root, rad
    std::vector<double> rayLengths;   // angular e-folding length, rad
    std::vector<double> rayWeights;   // relative brightness of each ray
  };

  void AddMare(double lonDeg, double latDeg, double eastDeg, double northDeg, double darkness);
  void AddCrater(Crater crater, double lonDeg, double latDeg, double radiusDeg);
  void AddRays(Crater& crater, int count, double lengthDeg, double strength, std::uint64_t seed);
  void AddNamedCraters();
  void AddScatteredCraters();
  double MareDarkness(Vec3 p) const;
  double Height(Vec3 p) const;
  double RayBrightness(const Crater& c, double distance, double x, double y, Vec3 p) const;

  std::vector<Mare> maria_;
  std::vector<Crater> craters_;
};

}  // namespace pictures
